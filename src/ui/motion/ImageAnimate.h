#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

// Shows the sprites of `spriteList` in turn, one every `timeChange` seconds, on the image
// element and on the sprite renderer of its object (either may be missing). The first sprite
// shows `timeChange` after Play; at most one sprite advances per frame and the timer keeps the
// remainder. Lane receptors, dialogue portraits and the letter slots use it.
class ImageAnimate : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> spriteList;
  float timeChange = 0;
  bool isLoop = true;
  bool autoPlay = true;
  float frameTimer = 0;
  std::int32_t frameIndex = 0;
  bool isPlaying = false;

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;

  void Play();
  void Stop();

 private:
  void FindDisplays();
  void ShowFrame(std::int32_t index);

  engine::Ref<engine::Image> image_;
  engine::Ref<engine::SpriteRenderer> renderer_;
  bool displaysFound_ = false;
};

}  // namespace game
