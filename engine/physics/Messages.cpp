/*
 * Offers a named message to an object's components and counts those that accept it. An inactive
 * object is skipped, which leaves the count at zero and so still logs an error when a receiver is
 * required.
 */
#include "engine/physics/Messages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int sendMessage(GameObject& object, std::string_view name, const MessageArg& arg,
                SendMessageOptions options) {
  int handled = 0;
  if (object.activeInHierarchy()) {
    // A handler may destroy the object; the emptied handle then ends the loop.
    Ref<GameObject> alive(&object);
    // By index: a handler may add components to this object.
    for (size_t i = 0; alive && i < object.components().size(); ++i) {
      Component* c = object.components()[i].get();
      if (!c->isActiveAndEnabled() || c->isDestroyed()) continue;
      if (auto* receiver = dynamic_cast<MessageReceiver*>(c))
        if (receiver->receiveMessage(name, arg)) ++handled;
    }
  }
  if (handled == 0 && options == SendMessageOptions::RequireReceiver)
    logError("SendMessage {} has no receiver on {}", name, object.name());
  return handled;
}

}  // namespace engine
