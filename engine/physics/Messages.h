#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// The one optional argument of a named message: nothing, a number, a text or an object.
struct MessageArg {
  std::variant<std::monostate, int, float, std::string> value;
  Ref<Object> object;

  MessageArg() = default;
  MessageArg(int v) : value(v) {}                       // NOLINT: reads like the call it stands for
  MessageArg(float v) : value(v) {}                     // NOLINT
  MessageArg(std::string v) : value(std::move(v)) {}    // NOLINT
  MessageArg(const char* v) : value(std::string(v)) {}  // NOLINT
  MessageArg(Object* v) : object(v) {}                  // NOLINT

  template <typename T>
  T* objectAs() const {
    return dynamic_cast<T*>(object.get());
  }
};

// Components opt in to named messages by deriving from this as well as from Component and
// answering the names they handle with true.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual bool receiveMessage(std::string_view name, const MessageArg& arg) = 0;
};

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// Offers the message to every enabled component of an active object, in component order.
// Returns how many handled it; with RequireReceiver, none handling it is logged as an error.
int sendMessage(GameObject& object, std::string_view name, const MessageArg& arg = {},
                SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

}  // namespace engine
