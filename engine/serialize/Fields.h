#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;

// What loading needs from the surrounding file: objects by path, resources by path, and the
// tables an instantiate uses to carry references and resources over to the clone.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual GameObject* objectAt(const std::string& path) = 0;
  virtual std::shared_ptr<void> resource(std::type_index type, const std::string& path) = 0;
  virtual void error(const std::string& field, const std::string& reason) = 0;

  // Save side: references and resources are parked in tables and come back on load.
  std::vector<Object*> savedObjects;
  std::vector<std::shared_ptr<void>> savedResources;
  // Load side of an instantiate: originals inside the copied tree map to their copies.
  virtual Object* remap(Object* original) { return original; }
};

template <typename T, typename = void>
struct FieldIO;

// The visitor a component's fields(Fields&) declares its fields to.
class Fields {
 public:
  enum class Mode { Load, Save };
  Fields(Mode mode, Json& node, FieldContext& context)
      : mode_(mode), node_(node), context_(context) {}

  Mode mode() const { return mode_; }
  FieldContext& context() { return context_; }

  template <typename T>
  Fields& operator()(const char* name, T& value) {
    if (mode_ == Mode::Save) {
      node_[name] = FieldIO<T>::save(value, context_);
      return *this;
    }
    auto it = node_.find(name);
    if (it == node_.end()) return *this;
    std::string reason;
    T parsed = value;
    if (FieldIO<T>::load(*it, parsed, context_, reason))
      value = std::move(parsed);
    else
      context_.error(name, reason);
    return *this;
  }

 private:
  Mode mode_;
  Json& node_;
  FieldContext& context_;
};

namespace detail {
inline bool wrongType(std::string& reason, const char* expected, const Json& got) {
  reason = std::string("expected ") + expected + ", got " + got.type_name();
  return false;
}
bool loadFloats(const Json& j, float* out, size_t n, std::string& reason);
}  // namespace detail

template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool load(const Json& j, T& v, FieldContext&, std::string& reason) {
    if (!j.is_number()) return detail::wrongType(reason, "a number", j);
    v = j.get<T>();
    return true;
  }
  static Json save(const T& v, FieldContext&) { return v; }
};

template <>
struct FieldIO<bool> {
  static bool load(const Json& j, bool& v, FieldContext&, std::string& reason) {
    if (j.is_boolean()) {
      v = j.get<bool>();
      return true;
    }
    if (j.is_number_integer()) {
      v = j.get<int>() != 0;
      return true;
    }
    return detail::wrongType(reason, "a bool", j);
  }
  static Json save(const bool& v, FieldContext&) { return v; }
};

template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool load(const Json& j, T& v, FieldContext&, std::string& reason) {
    if (!j.is_number_integer()) return detail::wrongType(reason, "an enum number", j);
    v = static_cast<T>(j.get<int>());
    return true;
  }
  static Json save(const T& v, FieldContext&) { return static_cast<int>(v); }
};

template <>
struct FieldIO<std::string> {
  static bool load(const Json& j, std::string& v, FieldContext&, std::string& reason) {
    if (!j.is_string()) return detail::wrongType(reason, "a string", j);
    v = j.get<std::string>();
    return true;
  }
  static Json save(const std::string& v, FieldContext&) { return v; }
};

template <>
struct FieldIO<Color> {
  static bool load(const Json& j, Color& v, FieldContext&, std::string& reason);
  static Json save(const Color& v, FieldContext&);
};

template <>
struct FieldIO<Vector2> {
  static bool load(const Json& j, Vector2& v, FieldContext&, std::string& reason) {
    return detail::loadFloats(j, &v.x, 2, reason);
  }
  static Json save(const Vector2& v, FieldContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldIO<Vector3> {
  static bool load(const Json& j, Vector3& v, FieldContext&, std::string& reason) {
    return detail::loadFloats(j, &v.x, 3, reason);
  }
  static Json save(const Vector3& v, FieldContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <typename T>
struct FieldIO<std::vector<T>> {
  static bool load(const Json& j, std::vector<T>& v, FieldContext& ctx, std::string& reason) {
    if (!j.is_array()) return detail::wrongType(reason, "a list", j);
    std::vector<T> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T item{};
      std::string inner;
      if (!FieldIO<T>::load(j[i], item, ctx, inner)) {
        reason = "item " + std::to_string(i) + ": " + inner;
        return false;
      }
      out.push_back(std::move(item));
    }
    v = std::move(out);
    return true;
  }
  static Json save(const std::vector<T>& v, FieldContext& ctx) {
    Json out = Json::array();
    for (const auto& item : v) out.push_back(FieldIO<T>::save(item, ctx));
    return out;
  }
};

// References: "@Root/Child" names an object of the same file, "@Root/Child#Type" a component.
namespace detail {
Object* resolveReference(const Json& j, FieldContext& ctx, std::string& reason,
                         std::string* componentType);
Component* componentByTypeName(GameObject& object, const std::string& typeName);
}  // namespace detail

template <typename T>
struct FieldIO<Ref<T>> {
  static bool load(const Json& j, Ref<T>& v, FieldContext& ctx, std::string& reason) {
    if (j.is_null()) {
      v = nullptr;
      return true;
    }
    std::string typeName;
    Object* target = detail::resolveReference(j, ctx, reason, &typeName);
    if (target == nullptr) return false;
    if constexpr (std::is_same_v<T, GameObject>) {
      if (auto* o = dynamic_cast<GameObject*>(target)) {
        v = o;
        return true;
      }
      if (auto* c = dynamic_cast<Component*>(target)) {
        v = &c->gameObject();
        return true;
      }
    } else {
      T* typed = nullptr;
      if (auto* o = dynamic_cast<GameObject*>(target)) {
        Component* named = typeName.empty() ? nullptr : detail::componentByTypeName(*o, typeName);
        typed = named ? dynamic_cast<T*>(named) : o->getComponent<T>();
      } else {
        typed = dynamic_cast<T*>(target);
      }
      if (typed != nullptr) {
        v = typed;
        return true;
      }
    }
    reason = "reference " + (j.is_string() ? j.get<std::string>() : j.dump()) +
             " is not of the field's type";
    return false;
  }
  static Json save(const Ref<T>& v, FieldContext& ctx) {
    if (!v) return nullptr;
    ctx.savedObjects.push_back(v.get());
    return Json{{"$ref", ctx.savedObjects.size() - 1}};
  }
};

// Resources: "res:path" loads through the resource layer by type.
template <typename T>
struct FieldIO<std::shared_ptr<T>> {
  static bool load(const Json& j, std::shared_ptr<T>& v, FieldContext& ctx, std::string& reason) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (j.is_object() && j.contains("$res")) {
      size_t i = j["$res"].get<size_t>();
      if (i >= ctx.savedResources.size()) return detail::wrongType(reason, "a resource", j);
      v = std::static_pointer_cast<T>(ctx.savedResources[i]);
      return true;
    }
    if (!j.is_string()) return detail::wrongType(reason, "a resource path", j);
    std::string path = j.get<std::string>();
    if (path.rfind("res:", 0) == 0) path = path.substr(4);
    auto loaded = ctx.resource(typeid(T), path);
    if (!loaded) {
      reason = "resource '" + path + "' could not be loaded";
      return false;
    }
    v = std::static_pointer_cast<T>(loaded);
    return true;
  }
  static Json save(const std::shared_ptr<T>& v, FieldContext& ctx) {
    if (!v) return nullptr;
    ctx.savedResources.push_back(v);
    return Json{{"$res", ctx.savedResources.size() - 1}};
  }
};

// Plain structs with their own fields(Fields&) are JSON objects.
template <typename T>
concept FieldStruct = !std::is_base_of_v<Object, T> && requires(T & t, Fields& f) {
  t.fields(f);
};

template <FieldStruct T>
struct FieldIO<T> {
  static bool load(const Json& j, T& v, FieldContext& ctx, std::string& reason) {
    if (!j.is_object()) return detail::wrongType(reason, "an object", j);
    Json copy = j;
    Fields f(Fields::Mode::Load, copy, ctx);
    v.fields(f);
    return true;
  }
  static Json save(const T& v, FieldContext& ctx) {
    Json out = Json::object();
    Fields f(Fields::Mode::Save, out, ctx);
    const_cast<T&>(v).fields(f);
    return out;
  }
};

}  // namespace engine
