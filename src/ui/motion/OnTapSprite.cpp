/*
 * Turns a press on this object's own collider into three notifications in a fixed order: code
 * listeners, calls bound in the scene, then the message to the receiver object.
 */
#include "src/ui/motion/OnTapSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Messages.h"
#include "engine/physics/PointerEventData.h"
#include "engine/serialize/Fields.h"

namespace game {

void OnTapSprite::fields(engine::Fields& f) {
  f("onTap", onTapCalls)("messageObject", messageObject);
}

void OnTapSprite::onPointerDown(engine::PointerEventData& event) {
  // Only a press picked on this object's collider; UI presses are not taps on the sprite.
  const engine::Collider* hit = event.collider.get();
  if (hit == nullptr || &hit->gameObject() != &gameObject()) return;
  engine::logInfo("Sprite Clicked {}", gameObject().name());
  // A listener may destroy this component, so the reference is checked after each round of
  // handlers before any member is read again.
  engine::Ref<OnTapSprite> alive(this);
  onTap.raise();
  if (alive && !onTapCalls.empty())
    engine::UiActions::of(world()).invokeAll(onTapCalls, engine::UiArg::none());
  if (!alive) return;
  // The receiver is optional; an unset or vanished one just ends the relay here.
  if (engine::GameObject* receiver = messageObject.get())
    engine::sendMessage(*receiver, kMessage,
                        engine::MessageArg(static_cast<engine::Object*>(this)));
}

}  // namespace game
