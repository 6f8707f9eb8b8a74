#include "src/ui/motion/OnTapSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Messages.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Fields.h"

namespace game {

void OnTapSprite::fields(engine::Fields& f) { f("onTap", onTap)("messageObject", messageObject); }

void OnTapSprite::onPointerDown(engine::PointerEventData& /*event*/) { Tap(); }

void OnTapSprite::Tap() {
  engine::logInfo("Sprite Clicked {}", gameObject().name());
  // The handlers may hide or destroy this object; keep what is needed first.
  const engine::Ref<OnTapSprite> self(this);
  const engine::Ref<engine::GameObject> target = messageObject;
  engine::UiActions::of(world()).invokeAll(onTap, engine::UiArg::none());
  if (!self || !target) return;
  engine::sendMessage(*target, "OnLetterTapped",
                      engine::MessageArg(static_cast<engine::Object*>(this)));
}

void registerOnTapSprite(engine::ComponentRegistry& registry) {
  registry.add<OnTapSprite>("OnTapSprite");
}

}  // namespace game
