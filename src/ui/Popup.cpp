/*
 * Moves a panel between two marker positions and records the side in isShowing. Hiding leaves the
 * object active, so the delayed show in ReShow can still run on it.
 */
#include "src/ui/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Fields.h"

namespace game {

void Popup::fields(engine::Fields& f) { f("hidePos", hidePos)("showPos", showPos)("popup", popup); }

void Popup::start() {
  init();
  if (!popup) popup = &gameObject();
}

engine::Transform& Popup::rect() {
  // Fetched on first use as well as in init, since a move may be asked for before start has run.
  if (!rect_) rect_ = &transform();
  return *rect_;
}

void Popup::init() {
  rect_ = &transform();
  isShowing = false;
}

void Popup::showPopup() {
  if (popup && !popup->activeSelf()) popup->setActive(true);
  MoveToShowPos();
  isShowing = true;
}

void Popup::MoveToShowPos() {
  if (showPos) rect().setAnchoredPosition(showPos->anchoredPosition());
}

// Without a hidePos the panel stays where it is, yet isShow() turns false.
void Popup::hidePopup() {
  if (hidePos) rect().setAnchoredPosition(hidePos->anchoredPosition());
  isShowing = false;
}

void Popup::ReShow() { startRoutine(ReShowCor()); }

engine::Routine Popup::ReShowCor() {
  hidePopup();
  co_await engine::WaitForSeconds{kReShowSeconds};
  showPopup();
}

void Popup::MoveGuiElement(float x, float y) {
  rect().setAnchoredPosition({x, y});
  rect().localPosition.z = 0;
}

}  // namespace game
