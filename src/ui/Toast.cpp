/*
 * Raises a text from its start position and then hands its object back to a cache. showToast
 * stores the owner and the callback and starts the tween, whose end calls OnComplete. A toast
 * shown again during its rise drops that rise and begins anew.
 */
#include "src/ui/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "src/ui/ToastManager.h"

namespace game {

void Toast::fields(engine::Fields& f) {
  f("startPosition", startPosition)("maxTextWidth", maxTextWidth);
}

void Toast::showToast(ICacheOwner* cacheOwner, const std::string& text,
                      std::function<void()> onDone) {
  // Held as a component Ref, so an owner destroyed during the rise reads as null; an owner that is
  // not a Component gets nothing handed back.
  cacheOwner_ = dynamic_cast<engine::Component*>(cacheOwner);
  // A call during a rise replaces the earlier callback, which then does not run.
  onDone_ = std::move(onDone);
  infoText = text;
  text_ = getComponent<engine::Text>();
  if (!text_) text_ = getComponentInChildren<engine::Text>(true);

  engine::Transform& rect = transform();
  rect.setAnchoredPosition({0, startPosition});
  if (text_) text_->setText(infoText);

  auto& tweens = world().system<engine::TweenSystem>();
  engine::GameObject& object = gameObject();
  // Tweens and the delayed fit die with the object, so a toast whose scene unloads mid-rise
  // neither completes nor calls back.
  engine::Ref<Toast> self = this;
  tweens
      .delayedCall(
          2 * time().fixedDeltaTime,
          [self] {
            if (self) self->FitBackgroundToText();
          },
          true)
      .setTarget(object);
  rect.setAsLastSibling();
  tweens.killTweensOf(rect);  // an earlier rise of this toast, without completing it
  tweens.anchoredMoveY(rect, startPosition + kRise, kRiseSeconds)
      .setEase(engine::Ease::OutQuad)
      .onComplete([self] {
        if (self) self->OnComplete();
      });
}

void Toast::OnComplete() {
  gameObject().setActive(false);
  // Taken out before the owner and the callback run: either may show this toast again, and
  // clearing afterwards would wipe the new callback.
  std::function<void()> done = std::move(onDone_);
  onDone_ = nullptr;
  if (auto* owner = dynamic_cast<ICacheOwner*>(cacheOwner_.get()))
    owner->backToCache(&gameObject());
  if (done) done();
}

void Toast::FitBackgroundToText() {
  if (!text_) return;
  const engine::Vector2 size = text_->preferredSize(maxTextWidth);
  text_->transform().setSizeDelta(size);
  // kPadding is the total added along an axis, not the margin on each side.
  transform().setSizeDelta({size.x + kPadding, size.y + kPadding});
}

}  // namespace game
