#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A panel shown and hidden by moving it between two marker rectangles of the layout.
class Popup : public engine::Component {
 public:
  static constexpr float kReShowSeconds = 0.2f;

  engine::Ref<engine::Transform> hidePos;
  engine::Ref<engine::Transform> showPos;
  engine::Ref<engine::GameObject> popup;  // the own object unless the layout names another
  bool isShowing = false;

  void init();
  void showPopup();
  void hidePopup();
  bool isShow() const { return isShowing; }
  // Hides, and shows again 0.2 s later.
  void ReShow();
  void MoveGuiElement(float x, float y);

  void start() override;
  void fields(engine::Fields& f) override;

 private:
  engine::Transform& rect();
  void MoveToShowPos();
  engine::Routine ReShowCor();

  engine::Ref<engine::Transform> rect_;
};

}  // namespace game
