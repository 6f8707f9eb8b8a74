/*
 * Lets one fields(Fields&) function serve as both loader and saver: the same declarations run in
 * either mode. Fields finds each name in a JSON node and hands the value to the FieldIO chosen by
 * its C++ type, which recurses into lists and plain structs and asks the FieldContext for
 * references and resources. Saving parks objects and resources in the context's tables and writes
 * their indexes, so such JSON loads only with a context that holds the same tables.
 */
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Most files include this header through Component.h users, so it names the JSON type only;
// the few that read documents include <nlohmann/json.hpp> themselves.
using Json = nlohmann::json;

// What loading needs from the surrounding file: objects by path, resources by path, and the
// tables an instantiate uses to carry references and resources over to the clone.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // Null means no such object, and the reference is then reported as dangling.
  virtual GameObject* objectAt(const std::string& path) = 0;
  // Null means the load failed. Otherwise the pointer must address an object of exactly the
  // requested type, because FieldIO casts it back without a check.
  virtual std::shared_ptr<void> resource(std::type_index type, const std::string& path) = 0;
  // Called for a refused field; loading then goes on with the next one.
  virtual void error(const std::string& field, const std::string& reason) = 0;

  // Save side: references and resources are parked in tables and come back on load.
  std::vector<Object*> savedObjects;
  // These share ownership, so a parked resource lives at least as long as the table; savedObjects
  // holds plain pointers and keeps nothing alive.
  std::vector<std::shared_ptr<void>> savedResources;
  // Load side of an instantiate: originals inside the copied tree map to their copies.
  virtual Object* remap(Object* original) { return original; }
};

// Declared without a body, so a field type that no specialisation covers fails to compile. The
// second parameter gives enable_if a place to select whole families of types.
template <typename T, typename = void>
struct FieldIO;

// The JSON operations the templates below need, kept out of line.
namespace detail {
const Json* member(const Json& node, const char* name);  // null when absent
Json& memberSlot(Json& node, const char* name);
bool isNull(const Json& j);
bool isList(const Json& j);
bool isObject(const Json& j);
bool isInteger(const Json& j);
std::size_t listSize(const Json& j);
const Json& listItem(const Json& j, std::size_t i);
void makeList(Json& out);
Json& appendItem(Json& list);
void makeObject(Json& out);
void setNull(Json& out);
bool wrongType(std::string& reason, const char* expected, const Json& got);

// Numbers outside [min, max] are refused: converting them would be undefined.
bool loadInteger(const Json& j, long long min, long long max, long long& out, std::string& reason);
// Accepts finite values from -max to max.
bool loadNumber(const Json& j, double max, double& out, std::string& reason);
void saveInteger(Json& out, long long v);
void saveUnsigned(Json& out, unsigned long long v);
void saveNumber(Json& out, double v);

// References: "@Root/Child" names an object of the same file, "@Root/Child#Type" a component.
Object* resolveReference(const Json& j, FieldContext& ctx, std::string& reason,
                         std::string* componentType);
Component* componentByTypeName(GameObject& object, const std::string& typeName);
std::string describeReference(const Json& j);
void saveReference(Json& out, std::size_t index);
// Resources: "res:path" loads through the resource layer by type; null loads as empty.
bool loadResource(const Json& j, std::type_index type, FieldContext& ctx,
                  std::shared_ptr<void>& out, std::string& reason);
void saveResource(Json& out, std::size_t index);
}  // namespace detail

// The visitor a component's fields(Fields&) declares its fields to.
class Fields {
 public:
  enum class Mode { Load, Save };
  // Both pointers get the same node; the mode decides which one is used.
  Fields(Mode mode, Json& node, FieldContext& context)
      : mode_(mode), load_(&node), save_(&node), context_(context) {}
  // Loads from a node that stays untouched.
  Fields(const Json& node, FieldContext& context)
      : mode_(Mode::Load), load_(&node), save_(nullptr), context_(context) {}

  Mode mode() const { return mode_; }
  FieldContext& context() { return context_; }

  // Handles one declared field and returns the visitor, so declarations can be chained: f("a",
  // a)("b", b).
  template <typename T>
  Fields& operator()(const char* name, T& value) {
    if (mode_ == Mode::Save) {
      FieldIO<T>::save(value, detail::memberSlot(*save_, name), context_);
      return *this;
    }
    const Json* found = detail::member(*load_, name);
    // An absent name is no error: the value set by the component itself stands as the default.
    if (found == nullptr) return *this;
    std::string reason;
    // Parsing works on a copy, so a load that fails halfway, such as [1, "x"] for a Vector2,
    // leaves the field as it was. Starting from the current value also lets structs and short
    // vectors keep the parts the JSON omits.
    T parsed = value;
    if (FieldIO<T>::load(*found, parsed, context_, reason))
      value = std::move(parsed);
    else
      context_.error(name, reason);
    return *this;
  }

 private:
  Mode mode_;
  const Json* load_;
  // Null when built from a const node; that constructor fixes the mode to Load, which does not
  // touch it.
  Json* save_;
  FieldContext& context_;
};

template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool load(const Json& j, T& v, FieldContext&, std::string& reason) {
    constexpr long long kMin = static_cast<long long>(std::numeric_limits<T>::min());
    // digits counts value bits. A 64-bit unsigned type has 64 and its maximum does not fit a long
    // long, so the bound stops at the largest long long; an 8-bit unsigned type gets 0 to 255.
    constexpr long long kMax = std::numeric_limits<T>::digits > 63
                                   ? std::numeric_limits<long long>::max()
                                   : static_cast<long long>(std::numeric_limits<T>::max());
    long long n = 0;
    if (!detail::loadInteger(j, kMin, kMax, n, reason)) return false;
    v = static_cast<T>(n);
    return true;
  }
  static void save(const T& v, Json& out, FieldContext&) {
    // Unsigned values take their own path because a large 64-bit one would turn negative as a long
    // long.
    if constexpr (std::is_unsigned_v<T>)
      detail::saveUnsigned(out, v);
    else
      detail::saveInteger(out, v);
  }
};

template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool load(const Json& j, T& v, FieldContext&, std::string& reason) {
    double d = 0;
    // The type's own maximum is the limit, so the narrowing cast below stays within range.
    if (!detail::loadNumber(j, static_cast<double>(std::numeric_limits<T>::max()), d, reason))
      return false;
    v = static_cast<T>(d);
    return true;
  }
  static void save(const T& v, Json& out, FieldContext&) { detail::saveNumber(out, v); }
};

template <>
struct FieldIO<bool> {
  static bool load(const Json& j, bool& v, FieldContext&, std::string& reason);
  static void save(const bool& v, Json& out, FieldContext&);
};

// Enums are stored by number, so renumbering the enumerators changes what existing files mean.
template <typename T>
struct FieldIO<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool load(const Json& j, T& v, FieldContext&, std::string& reason) {
    // loadInteger alone would truncate 1.5 to 1; an enum has to be written as a whole number.
    if (!detail::isInteger(j)) return detail::wrongType(reason, "an enum number", j);
    long long n = 0;
    if (!detail::loadInteger(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n,
                             reason))
      return false;
    v = static_cast<T>(n);
    return true;
  }
  static void save(const T& v, Json& out, FieldContext&) {
    detail::saveInteger(out, static_cast<int>(v));
  }
};

template <>
struct FieldIO<std::string> {
  static bool load(const Json& j, std::string& v, FieldContext&, std::string& reason);
  static void save(const std::string& v, Json& out, FieldContext&);
};

// Loads from an HTML colour string or a list of numbers, and saves as a list of four.
template <>
struct FieldIO<Color> {
  static bool load(const Json& j, Color& v, FieldContext&, std::string& reason);
  static void save(const Color& v, Json& out, FieldContext&);
};

template <>
struct FieldIO<Vector2> {
  static bool load(const Json& j, Vector2& v, FieldContext&, std::string& reason);
  static void save(const Vector2& v, Json& out, FieldContext&);
};

template <>
struct FieldIO<Vector3> {
  static bool load(const Json& j, Vector3& v, FieldContext&, std::string& reason);
  static void save(const Vector3& v, Json& out, FieldContext&);
};

// Loading is all or nothing: the list is built aside and replaces v only when every item has
// loaded.
template <typename T>
struct FieldIO<std::vector<T>> {
  static bool load(const Json& j, std::vector<T>& v, FieldContext& ctx, std::string& reason) {
    if (!detail::isList(j)) return detail::wrongType(reason, "a list", j);
    const std::size_t n = detail::listSize(j);
    std::vector<T> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Each item starts from its default, not from the old list's item at that index, so members
      // omitted in the JSON get default values.
      T item{};
      std::string inner;
      if (!FieldIO<T>::load(detail::listItem(j, i), item, ctx, inner)) {
        // Reasons nest for lists of lists, as in "item 2: item 0: expected a number, got string".
        reason = "item " + std::to_string(i) + ": " + inner;
        return false;
      }
      out.push_back(std::move(item));
    }
    v = std::move(out);
    return true;
  }
  static void save(const std::vector<T>& v, Json& out, FieldContext& ctx) {
    // Made a list before any item is added, so an empty vector saves as [] and not as null, which
    // load refuses.
    detail::makeList(out);
    for (const auto& item : v) FieldIO<T>::save(item, detail::appendItem(out), ctx);
  }
};

template <typename T>
struct FieldIO<Ref<T>> {
  static bool load(const Json& j, Ref<T>& v, FieldContext& ctx, std::string& reason) {
    if (detail::isNull(j)) {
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
      // A reference to a component also fits a GameObject field and stands for the object that
      // carries it.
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
        // The reference already led to a component; the cast gives null when it is of another
        // type, and the error below reports that.
        typed = dynamic_cast<T*>(target);
      }
      if (typed != nullptr) {
        v = typed;
        return true;
      }
    }
    reason = "reference " + detail::describeReference(j) + " is not of the field's type";
    return false;
  }
  static void save(const Ref<T>& v, Json& out, FieldContext& ctx) {
    // An empty reference is written as null, which load turns back into an empty one.
    if (!v) return detail::setNull(out);
    // The entry just added is the last, so the first reference saved gets index 0. An object
    // referred to twice takes two entries.
    ctx.savedObjects.push_back(v.get());
    detail::saveReference(out, ctx.savedObjects.size() - 1);
  }
};

template <typename T>
struct FieldIO<std::shared_ptr<T>> {
  static bool load(const Json& j, std::shared_ptr<T>& v, FieldContext& ctx, std::string& reason) {
    std::shared_ptr<void> loaded;
    if (!detail::loadResource(j, typeid(T), ctx, loaded, reason)) return false;
    // The cast is unchecked and relies on typeid(T), passed above, having selected the resource. A
    // parked one has to be read back into a field of the type it was saved from.
    v = std::static_pointer_cast<T>(loaded);
    return true;
  }
  static void save(const std::shared_ptr<T>& v, Json& out, FieldContext& ctx) {
    if (!v) return detail::setNull(out);
    ctx.savedResources.push_back(v);
    detail::saveResource(out, ctx.savedResources.size() - 1);
  }
};

// Plain structs with their own fields(Fields&) are JSON objects.
template <typename T>
concept FieldStruct = !std::is_base_of_v<Object, T> && requires(T & t, Fields& f) {
  t.fields(f);
};

// Applies to types that have a fields(Fields&) member. Object types are excluded, since they are
// referred to through Ref and not stored in place.
template <FieldStruct T>
struct FieldIO<T> {
  static bool load(const Json& j, T& v, FieldContext& ctx, std::string& reason) {
    if (!detail::isObject(j)) return detail::wrongType(reason, "an object", j);
    // The nested visitor shares the context, so a bad member is reported there under its own name
    // while the other members still load, and the struct as a whole counts as loaded.
    Fields f(j, ctx);
    v.fields(f);
    return true;
  }
  static void save(const T& v, Json& out, FieldContext& ctx) {
    // Without this a struct that declares no fields would stay null, which load refuses as not an
    // object.
    detail::makeObject(out);
    Fields f(Fields::Mode::Save, out, ctx);
    // fields() is not const because loading writes through it; in Save mode the visitor only reads
    // the values, so fields() itself must not change them.
    const_cast<T&>(v).fields(f);
  }
};

}  // namespace engine
