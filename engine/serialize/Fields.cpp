/*
 * Converts single field values to and from JSON, out of line, so the templates in Fields.h need
 * the JSON type's name only. The loaders return false and fill in a reason when a value is
 * refused, and FieldContext supplies objects and resources. References and resources come in two
 * forms: path strings, and the {"$ref": i} or {"$res": i} objects that the save functions write,
 * whose index points into the context's tables.
 */
#include "engine/serialize/Fields.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/serialize/ComponentRegistry.h"

namespace engine::detail {

const Json* member(const Json& node, const char* name) {
  // A node that is not an object counts as lacking the name, so the field keeps its value.
  if (!node.is_object()) return nullptr;
  auto it = node.find(name);
  return it == node.end() ? nullptr : &*it;
}

// Adds the name with a null value when it is absent, and turns a null node into an object first.
Json& memberSlot(Json& node, const char* name) { return node[name]; }
bool isNull(const Json& j) { return j.is_null(); }
bool isList(const Json& j) { return j.is_array(); }
bool isObject(const Json& j) { return j.is_object(); }
bool isInteger(const Json& j) { return j.is_number_integer(); }
std::size_t listSize(const Json& j) { return j.size(); }
const Json& listItem(const Json& j, std::size_t i) { return j[i]; }
void makeList(Json& out) { out = Json::array(); }
// The returned reference holds only until the next append, which may move the items.
Json& appendItem(Json& list) { return list.emplace_back(); }
void makeObject(Json& out) { out = Json::object(); }
void setNull(Json& out) { out = nullptr; }

// Returns false so that a loader can refuse and explain in one statement.
bool wrongType(std::string& reason, const char* expected, const Json& got) {
  reason = std::string("expected ") + expected + ", got " + got.type_name();
  return false;
}

namespace {
bool outOfRange(std::string& reason, const Json& got) {
  reason = "number " + got.dump() + " is out of range";
  return false;
}
}  // namespace

bool loadInteger(const Json& j, long long min, long long max, long long& out, std::string& reason) {
  // Tested first, because unsigned numbers also count as integers and one above the long long
  // range would not survive the signed read below. min needs no check: the callers pass zero or
  // less.
  if (j.is_number_unsigned()) {
    const auto u = j.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(max)) return outOfRange(reason, j);
    out = static_cast<long long>(u);
    return true;
  }
  if (j.is_number_integer()) {
    const auto n = j.get<long long>();
    if (n < min || n > max) return outOfRange(reason, j);
    out = n;
    return true;
  }
  if (j.is_number_float()) {
    // Whole numbers written with a fraction still load, truncated as before; the bounds are
    // checked on the double, since converting an out-of-range double is undefined.
    const double d = j.get<double>();
    // Written as a negation so that NaN is refused as well. For 0 to 255, 255.9 passes and becomes
    // 255, while 256.0 is refused. At the 64-bit maximum the bound rounds to 2^63, and the strict
    // comparison keeps the cast defined.
    if (!(d > static_cast<double>(min) - 1.0 && d < static_cast<double>(max) + 1.0))
      return outOfRange(reason, j);
    out = static_cast<long long>(d);
    // The bounds above are doubles and cannot hold every 64-bit value, so the truncated number is
    // compared again exactly.
    if (out < min || out > max) return outOfRange(reason, j);
    return true;
  }
  return wrongType(reason, "a number", j);
}

bool loadNumber(const Json& j, double max, double& out, std::string& reason) {
  if (!j.is_number()) return wrongType(reason, "a number", j);
  const double d = j.get<double>();
  // The range is symmetric. For a float field, 1e39 is finite as a double but above the float
  // maximum, so it is refused here before it is narrowed.
  if (!std::isfinite(d) || d > max || d < -max) return outOfRange(reason, j);
  out = d;
  return true;
}

void saveInteger(Json& out, long long v) { out = v; }
void saveUnsigned(Json& out, unsigned long long v) { out = v; }
void saveNumber(Json& out, double v) { out = v; }

namespace {
// A saved index into the instantiate tables, or nothing when it is not a usable one.
bool savedIndex(const Json& j, const char* key, std::size_t size, std::size_t& out) {
  // Reading an absent key of a const document is undefined, so callers check contains(key) first.
  const Json& index = j[key];
  if (!index.is_number_unsigned() && !(index.is_number_integer() && index.get<long long>() >= 0))
    return false;
  const auto value = index.get<unsigned long long>();
  if (value >= size) return false;
  out = static_cast<std::size_t>(value);
  return true;
}
}  // namespace

// Returns the object or component meant, or null with a reason. componentType, when given,
// receives the text after '#'.
Object* resolveReference(const Json& j, FieldContext& ctx, std::string& reason,
                         std::string* componentType) {
  if (j.is_object() && j.contains("$ref")) {
    std::size_t i = 0;
    if (!savedIndex(j, "$ref", ctx.savedObjects.size(), i)) {
      reason = "broken copied reference";
      return nullptr;
    }
    return ctx.remap(ctx.savedObjects[i]);
  }
  if (!j.is_string() || j.get_ref<const std::string&>().rfind('@', 0) != 0) {
    wrongType(reason, "a reference \"@path\"", j);
    return nullptr;
  }
  // "@Root/Child#Button" splits into the path "Root/Child" and the type "Button"; without a '#'
  // the whole text is the path.
  const std::string text = j.get_ref<const std::string&>().substr(1);
  std::string path = text;
  auto hash = text.find('#');
  if (hash != std::string::npos) {
    path = text.substr(0, hash);
    if (componentType) *componentType = text.substr(hash + 1);
  }
  GameObject* o = ctx.objectAt(path);
  if (o == nullptr) {
    reason = "dangling reference '@" + text + "'";
    return nullptr;
  }
  if (hash != std::string::npos) {
    Component* c = componentByTypeName(*o, text.substr(hash + 1));
    if (c == nullptr) {
      reason = "dangling reference '@" + text + "'";
      return nullptr;
    }
    return c;
  }
  return o;
}

// Either transform name gives the object's transform. Otherwise the first live component matches
// whose registered name or own typeName() equals the text; destroyed ones are passed over.
Component* componentByTypeName(GameObject& object, const std::string& typeName) {
  auto& registry = object.world().system<ComponentRegistry>();
  if (typeName == "Transform" || typeName == "RectTransform") return &object.transform();
  for (const auto& c : object.components())
    if (!c->isDestroyed() && (registry.nameOf(*c) == typeName || c->typeName() == typeName))
      return c.get();
  return nullptr;
}

std::string describeReference(const Json& j) {
  return j.is_string() ? j.get<std::string>() : std::string("of kind ") + j.type_name();
}

// The inner pair reads as key and value, so index 3 becomes {"$ref": 3}.
void saveReference(Json& out, std::size_t index) { out = Json{{"$ref", index}}; }

bool loadResource(const Json& j, std::type_index type, FieldContext& ctx,
                  std::shared_ptr<void>& out, std::string& reason) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (j.is_object() && j.contains("$res")) {
    std::size_t i = 0;
    if (!savedIndex(j, "$res", ctx.savedResources.size(), i))
      return wrongType(reason, "a resource", j);
    // Shares the parked pointer without going through the resource layer; type plays no part here.
    out = ctx.savedResources[i];
    return true;
  }
  if (!j.is_string()) return wrongType(reason, "a resource path", j);
  std::string path = j.get<std::string>();
  // The prefix is optional: "res:ui/a.png" and "ui/a.png" ask for the same path.
  if (path.rfind("res:", 0) == 0) path = path.substr(4);
  auto loaded = ctx.resource(type, path);
  if (!loaded) {
    reason = "resource '" + path + "' could not be loaded";
    return false;
  }
  out = std::move(loaded);
  return true;
}

void saveResource(Json& out, std::size_t index) { out = Json{{"$res", index}}; }

// Takes 2 to n numbers and leaves the remaining slots of out as the caller set them. A bad item
// stops the loop with the earlier ones already written, so out should be a working copy, as it is
// when Fields loads.
bool loadFloats(const Json& j, float* out, std::size_t n, std::string& reason) {
  if (!j.is_array() || j.size() < 2 || j.size() > n) return wrongType(reason, "a vector", j);
  for (std::size_t i = 0; i < j.size(); ++i) {
    double d = 0;
    if (!j[i].is_number()) return wrongType(reason, "a vector of numbers", j);
    if (!loadNumber(j[i], std::numeric_limits<float>::max(), d, reason)) return false;
    out[i] = static_cast<float>(d);
  }
  return true;
}

}  // namespace engine::detail

namespace engine {

bool FieldIO<bool>::load(const Json& j, bool& v, FieldContext&, std::string& reason) {
  if (j.is_boolean()) {
    v = j.get<bool>();
    return true;
  }
  // Integers are accepted too, non-zero meaning true; a fraction such as 1.0 is not.
  if (j.is_number_integer()) {
    v = j.get<long long>() != 0;
    return true;
  }
  return detail::wrongType(reason, "a bool", j);
}
void FieldIO<bool>::save(const bool& v, Json& out, FieldContext&) { out = v; }

bool FieldIO<std::string>::load(const Json& j, std::string& v, FieldContext&, std::string& reason) {
  if (!j.is_string()) return detail::wrongType(reason, "a string", j);
  v = j.get<std::string>();
  return true;
}
void FieldIO<std::string>::save(const std::string& v, Json& out, FieldContext&) { out = v; }

bool FieldIO<Color>::load(const Json& j, Color& v, FieldContext&, std::string& reason) {
  if (j.is_string()) {
    if (parseHtmlColor(j.get_ref<const std::string&>().c_str(), v)) return true;
    reason = "colour '" + j.get<std::string>() + "' is not #RRGGBB or #RRGGBBAA";
    return false;
  }
  // Omitted channels stay 1, so [1, 0, 0] loads as opaque red.
  float c[4] = {1, 1, 1, 1};
  if (!detail::loadFloats(j, c, 4, reason)) return false;
  v = {c[0], c[1], c[2], c[3]};
  return true;
}
void FieldIO<Color>::save(const Color& v, Json& out, FieldContext&) {
  out = Json::array({v.r, v.g, v.b, v.a});
}

bool FieldIO<Vector2>::load(const Json& j, Vector2& v, FieldContext&, std::string& reason) {
  return detail::loadFloats(j, &v.x, 2, reason);
}
void FieldIO<Vector2>::save(const Vector2& v, Json& out, FieldContext&) {
  out = Json::array({v.x, v.y});
}

bool FieldIO<Vector3>::load(const Json& j, Vector3& v, FieldContext&, std::string& reason) {
  // Two numbers are enough; z then keeps the value v came in with.
  return detail::loadFloats(j, &v.x, 3, reason);
}
void FieldIO<Vector3>::save(const Vector3& v, Json& out, FieldContext&) {
  out = Json::array({v.x, v.y, v.z});
}

}  // namespace engine
