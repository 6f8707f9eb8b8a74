#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"

namespace engine {

// The value an event hands to the operations bound to it in content.
struct UiArg {
  enum class Kind { None, Bool, Float, String };
  Kind kind = Kind::None;
  bool boolValue = false;
  float floatValue = 0;
  std::string stringValue;

  static UiArg none() { return {}; }
  static UiArg of(bool v) { return {Kind::Bool, v, v ? 1.0f : 0.0f, {}}; }
  static UiArg of(float v) { return {Kind::Float, v != 0, v, {}}; }
  static UiArg of(std::string v) { return {Kind::String, !v.empty(), 0, std::move(v)}; }
};

// One operation bound to a UI event in a scene file:
//   { "target": "@Path#Type", "method": "searchSong", "arg": "3" }
// `arg`, when given, is passed instead of the event's own value.
struct UiCall {
  Ref<Component> target;
  std::string method;
  std::string arg;

  void fields(Fields& f) { f("target", target)("method", method)("arg", arg); }
};

// Operations that content may bind to UI events, by component type and name. A type registers
// each once: `UiActions::of(world).add<ListSongController>("searchSong",
// &ListSongController::searchSong)`.
class UiActions : public WorldSystem {
 public:
  explicit UiActions(World&) {}
  static UiActions& of(World& world) { return world.system<UiActions>(); }

  template <typename T>
  void add(std::string name, void (T::*method)()) {
    addErased(std::move(name), isA<T>, [method](Component& c, const UiArg&) {
      auto* t = dynamic_cast<T*>(&c);
      if (t != nullptr) (t->*method)();
      return t != nullptr;
    });
  }
  template <typename T, typename A>
  requires(std::is_same_v<A, bool> || std::is_same_v<A, int> ||
           std::is_same_v<A, float>) void add(std::string name, void (T::*method)(A)) {
    addErased(std::move(name), isA<T>, [method](Component& c, const UiArg& arg) {
      auto* t = dynamic_cast<T*>(&c);
      if (t == nullptr) return false;
      if constexpr (std::is_same_v<A, bool>)
        (t->*method)(arg.boolValue);
      else
        (t->*method)(static_cast<A>(arg.floatValue));
      return true;
    });
  }
  template <typename T>
  void add(std::string name, void (T::*method)(const std::string&)) {
    addErased(std::move(name), isA<T>, [method](Component& c, const UiArg& arg) {
      auto* t = dynamic_cast<T*>(&c);
      if (t != nullptr) (t->*method)(arg.stringValue);
      return t != nullptr;
    });
  }

  // Whether a call of `method` on `target` would find an operation, without running it; what a
  // check of content bindings asks.
  bool resolves(const Component& target, const std::string& method) const;
  // False (logged) when the target has no operation of that name.
  bool invoke(Component& target, const std::string& method, const UiArg& arg);
  // Runs each call; a call whose target is gone is skipped with a log line.
  void invokeAll(const std::vector<UiCall>& calls, const UiArg& eventValue);

 private:
  using Erased = std::function<bool(Component&, const UiArg&)>;
  using Accepts = bool (*)(const Component&);
  template <typename T>
  static bool isA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  void addErased(std::string name, Accepts accepts, Erased fn);
  struct Entry {
    std::string name;
    Accepts accepts;
    Erased fn;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
