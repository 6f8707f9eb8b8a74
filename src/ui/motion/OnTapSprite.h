#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiCall.h"

namespace game {

// Relays a press on the object's 2D or 3D collider: a log line, `onTap`, and, when
// `messageObject` is set, the message "OnLetterTapped" to it with this component as the
// argument, so the receiver can read the text on the tapped object.
class OnTapSprite : public engine::Component {
 public:
  static constexpr const char* kMessage = "OnLetterTapped";

  engine::Event<> onTap;
  std::vector<engine::UiCall> onTapCalls;  // field "onTap"
  engine::Ref<engine::GameObject> messageObject;

  void fields(engine::Fields& f) override;
  void onPointerDown(engine::PointerEventData& event) override;
};

}  // namespace game
