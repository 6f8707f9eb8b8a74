// The animator controller, animation clip and still video clip loaders, all on the same text.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/video/VideoClip.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::anim(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const std::string_view text = fuzzsupport::text(data, size);
  engine::AnimatorController::parse(text, "fuzz", {});
  engine::parseAnimationClip(text, "fuzz", {});
  engine::VideoClip::parse(text, "fuzz");
}
