#include "engine/serialize/SceneLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine {

namespace {

std::string pathOf(const GameObject& o) {
  std::string path = o.name();
  for (Transform* p = o.transform().parent(); p != nullptr; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return path;
}

class FileContext : public FieldContext {
 public:
  FileContext(World& world, std::string file, std::vector<GameObject*>& roots)
      : world_(world), file_(std::move(file)), roots_(roots) {}

  GameObject* objectAt(const std::string& path) override {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* root : roots_) {
      if (root->name() != first) continue;
      if (slash == std::string::npos) return root;
      if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }
  std::shared_ptr<void> resource(std::type_index type, const std::string& path) override {
    const auto& resolver = world_.system<ComponentRegistry>().resourceResolver();
    if (!resolver) return nullptr;
    return resolver(type, path);
  }
  void error(const std::string& field, const std::string& reason) override {
    logError("{}: {}.{}: {}", file_, where, field, reason);
  }
  std::string where;

 private:
  World& world_;
  std::string file_;
  std::vector<GameObject*>& roots_;
};

struct Pending {
  Component* component;
  const Json* node;
  std::string where;
};

void applyTransform(const Json& node, GameObject& o, FileContext& ctx) {
  Json copy = node;
  Fields f(Fields::Mode::Load, copy, ctx);
  Transform& t = o.transform();
  f("position", t.localPosition)("scale", t.localScale)("rotation", t.localEulerZ);
  f("tag", o.tag)("layer", o.layer);
  if (auto it = node.find("rect"); it != node.end() && it->is_object()) {
    t.isRect = true;
    Json rect = *it;
    Fields r(Fields::Mode::Load, rect, ctx);
    r("anchorMin", t.rect.anchorMin)("anchorMax", t.rect.anchorMax)("pivot", t.rect.pivot);
    r("sizeDelta", t.rect.sizeDelta)("anchoredPosition", t.rect.anchoredPosition);
  }
}

GameObject* buildObject(World& world, const Json& node, Transform* parent, FileContext& ctx,
                        std::vector<Pending>& pending, const std::string& file) {
  if (!node.is_object()) {
    logError("{}: an object entry is {} instead of an object; skipped", file, node.type_name());
    return nullptr;
  }
  std::string name = node.value("name", std::string("GameObject"));
  GameObject* o = world.createObject(name, parent);
  ctx.where = pathOf(*o);
  applyTransform(node, *o, ctx);
  auto& registry = world.system<ComponentRegistry>();
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    for (const Json& c : *comps) {
      std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
      auto made = registry.make(type);
      if (!made) {
        logError("{}: {}: unknown component type '{}'; skipped", file, pathOf(*o), type);
        continue;
      }
      if (c.contains("enabled") && c["enabled"].is_boolean())
        made->setEnabled(c["enabled"].get<bool>());
      Component* added = o->addComponent(std::move(made));
      pending.push_back({added, &c, pathOf(*o) + "#" + type});
    }
  }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const Json& k : *kids) buildObject(world, k, &o->transform(), ctx, pending, file);
  if (node.contains("active") && node["active"].is_boolean())
    o->setActive(node["active"].get<bool>());
  return o;
}

}  // namespace

namespace detail {

bool loadFloats(const Json& j, float* out, size_t n, std::string& reason) {
  if (!j.is_array() || j.size() < 2 || j.size() > n) return wrongType(reason, "a vector", j);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return wrongType(reason, "a vector of numbers", j);
    out[i] = j[i].get<float>();
  }
  return true;
}

Object* resolveReference(const Json& j, FieldContext& ctx, std::string& reason,
                         std::string* componentType) {
  if (j.is_object() && j.contains("$ref")) {
    size_t i = j["$ref"].get<size_t>();
    if (i >= ctx.savedObjects.size()) {
      reason = "broken copied reference";
      return nullptr;
    }
    return ctx.remap(ctx.savedObjects[i]);
  }
  if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0) {
    wrongType(reason, "a reference \"@path\"", j);
    return nullptr;
  }
  std::string text = j.get<std::string>().substr(1);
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

Component* componentByTypeName(GameObject& object, const std::string& typeName) {
  auto& registry = object.world().system<ComponentRegistry>();
  if (typeName == "Transform" || typeName == "RectTransform") return &object.transform();
  for (const auto& c : object.components())
    if (!c->isDestroyed() && (registry.nameOf(*c) == typeName || c->typeName() == typeName))
      return c.get();
  return nullptr;
}

}  // namespace detail

bool FieldIO<Color>::load(const Json& j, Color& v, FieldContext&, std::string& reason) {
  if (j.is_string()) {
    if (parseHtmlColor(j.get<std::string>().c_str(), v)) return true;
    reason = "colour '" + j.get<std::string>() + "' is not #RRGGBB or #RRGGBBAA";
    return false;
  }
  float c[4] = {1, 1, 1, 1};
  if (!detail::loadFloats(j, c, 4, reason)) return false;
  v = {c[0], c[1], c[2], c[3]};
  return true;
}

Json FieldIO<Color>::save(const Color& v, FieldContext&) {
  return Json::array({v.r, v.g, v.b, v.a});
}

Json parseJsonText(const std::string& text, const std::string& file) {
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    // Parse again with exceptions only to get the reason.
    try {
      Json reparsed = Json::parse(text);
      (void)reparsed;
    } catch (const Json::parse_error& e) {
      logError("{}: not valid JSON: {}", file, e.what());
    }
  }
  return doc;
}

std::vector<GameObject*> SceneLoader::build(const Json& document, const std::string& file,
                                            Transform* parent) {
  std::vector<GameObject*> roots;
  const Json* list = &document;
  Json single;
  if (document.is_object() && document.contains("objects")) {
    list = &document["objects"];
  } else if (document.is_object()) {
    single = Json::array({document});
    list = &single;
  }
  if (!list->is_array()) {
    logError("{}: expected a list of objects", file);
    return roots;
  }
  FileContext ctx(world_, file, roots);
  std::vector<Pending> pending;
  world_.beginBuild();
  for (const Json& node : *list)
    if (GameObject* o = buildObject(world_, node, parent, ctx, pending, file)) roots.push_back(o);
  // Fields are set once every object exists, so references may point forward.
  for (auto& p : pending) {
    ctx.where = p.where;
    Json copy = *p.node;
    Fields f(Fields::Mode::Load, copy, ctx);
    p.component->fields(f);
  }
  world_.endBuild();
  return roots;
}

bool SceneLoader::buildFile(const std::string& path, std::vector<GameObject*>* roots) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logError("{}: scene file is missing", path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json doc = parseJsonText(text.str(), path);
  if (doc.is_discarded()) return false;
  auto made = build(doc, path);
  if (roots) *roots = made;
  return true;
}

namespace {

class CloneContext : public FieldContext {
 public:
  explicit CloneContext(World& world) : world_(world) {}
  GameObject* objectAt(const std::string&) override { return nullptr; }
  std::shared_ptr<void> resource(std::type_index type, const std::string& path) override {
    const auto& resolver = world_.system<ComponentRegistry>().resourceResolver();
    return resolver ? resolver(type, path) : nullptr;
  }
  void error(const std::string& field, const std::string& reason) override {
    logError("instantiate: {}.{}: {}", where, field, reason);
  }
  Object* remap(Object* original) override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
  std::unordered_map<Object*, Object*> map;
  std::string where;

 private:
  World& world_;
};

struct ClonePair {
  Component* from;
  Component* to;
};

GameObject* cloneTree(World& world, GameObject& original, Transform* parent, CloneContext& ctx,
                      std::vector<ClonePair>& pairs) {
  auto& registry = world.system<ComponentRegistry>();
  GameObject* copy = world.createObject(original.name(), parent);
  ctx.map[&original] = copy;
  ctx.map[&original.transform()] = &copy->transform();
  Transform& from = original.transform();
  Transform& to = copy->transform();
  to.localPosition = from.localPosition;
  to.localScale = from.localScale;
  to.localEulerZ = from.localEulerZ;
  to.isRect = from.isRect;
  to.rect = from.rect;
  copy->tag = original.tag;
  copy->layer = original.layer;
  for (const auto& c : original.components()) {
    if (c.get() == &from || c->isDestroyed()) continue;
    std::string name = registry.nameOf(*c);
    auto made = registry.make(name);
    if (!made) {
      logError("instantiate: {}: component {} is not registered; not copied", original.name(),
               c->typeName());
      continue;
    }
    made->setEnabled(c->enabled());
    Component* added = copy->addComponent(std::move(made));
    ctx.map[c.get()] = added;
    pairs.push_back({c.get(), added});
  }
  for (Transform* child : from.children())
    if (!child->gameObject().isDestroyed()) cloneTree(world, child->gameObject(), &to, ctx, pairs);
  if (!original.activeSelf()) copy->setActive(false);
  return copy;
}

}  // namespace

GameObject* SceneLoader::instantiate(GameObject& original, Transform* parent) {
  CloneContext ctx(world_);
  std::vector<ClonePair> pairs;
  world_.beginBuild();
  GameObject* copy = cloneTree(world_, original, parent, ctx, pairs);
  for (auto& p : pairs) {
    ctx.where = original.name();
    Json node = Json::object();
    Fields save(Fields::Mode::Save, node, ctx);
    p.from->fields(save);
    Fields load(Fields::Mode::Load, node, ctx);
    p.to->fields(load);
    ctx.savedObjects.clear();
    ctx.savedResources.clear();
  }
  world_.endBuild();
  return copy;
}

}  // namespace engine
