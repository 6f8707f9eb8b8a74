/*
 * Turns scene JSON into live objects and copies existing object trees, both in two passes. The
 * first pass creates objects, sets transforms and attaches components; the second runs each
 * component's field declarations, once the objects that references may name exist. For a document,
 * TreeBuilder queues Pending entries and FileContext resolves paths against the new roots. For a
 * copy, cloneTree queues component pairs and CloneContext maps originals to copies. Both contexts
 * carry a `where` string that must be set before fields are read, because error messages use it.
 */
#include "engine/serialize/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine {

namespace {

// Walks up the parents and prepends each name, so C under B under A gives "A/B/C".
std::string pathOf(const GameObject& o) {
  std::string path = o.name();
  for (Transform* p = o.transform().parent(); p != nullptr; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return path;
}

// Resolves references while a document loads. `roots_` is the caller's own vector, so lookups see
// roots pushed after this context was made, and that vector must outlive it.
class FileContext : public FieldContext {
 public:
  FileContext(World& world, std::string file, std::vector<GameObject*>& roots)
      : world_(world), file_(std::move(file)), roots_(roots) {}

  GameObject* objectAt(const std::string& path) override {
    // Without a slash, `find` gives npos and `substr(0, npos)` keeps the whole path as the root
    // name. "A/B/C" splits into root "A" and the remainder "B/C", which is searched from that
    // root's transform.
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* root : roots_) {
      // Root names may repeat: when one "A" lacks the remainder, the loop goes on to the next "A".
      // A bare name gets the first match.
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

// A component whose fields still have to be loaded. `node` points into the source document, so the
// document must stay alive until the queue has been worked through.
struct Pending {
  Component* component;
  const Json* node;
  std::string where;
};

// A scene file nests two JSON levels per object level ("children": [{...}]), so the parse
// depth bounds the recursion below to about 60 levels.
constexpr JsonLimits kSceneLimits{128, 2'000'000};
// Past this many objects a document is refused as a whole rather than grown further.
constexpr std::size_t kMaxObjects = 50'000;

class TreeBuilder {
 public:
  TreeBuilder(World& world, FileContext& ctx, const std::string& file)
      : world_(world), ctx_(ctx), file_(file), registry_(world.system<ComponentRegistry>()) {}

  GameObject* build(const Json& node, Transform* parent, const std::string& parentPath) {
    if (!node.is_object()) {
      logError("{}: an object entry is {} instead of an object; skipped", file_, node.type_name());
      return nullptr;
    }
    // Counts object entries across the whole tree, nested ones included. Entry 50,001 logs the
    // message once; later ones return null silently, which keeps a huge document from flooding the
    // log.
    if (++objects_ > kMaxObjects) {
      if (objects_ == kMaxObjects + 1)
        logError("{}: more than {} objects; the rest is skipped", file_, kMaxObjects);
      return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
      if (it->is_string())
        name = it->get<std::string>();
      else
        logError("{}: {}: name is {} instead of a string; named GameObject", file_,
                 parentPath.empty() ? "(top level)" : parentPath, it->type_name());
    }
    GameObject* o = world_.createObject(name, parent);
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // Set before applyTransform, whose Fields report through this context. The recursion into
    // children overwrites it, so nothing after that point may rely on it.
    ctx_.where = path;
    applyTransform(node, *o);
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
      for (const Json& c : *comps) addComponent(c, *o, path);
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
      for (const Json& k : *kids) build(k, &o->transform(), path);
    // Applied last, when the components and children of this object are already attached.
    if (auto active = node.find("active"); active != node.end() && active->is_boolean())
      o->setActive(active->get<bool>());
    return o;
  }

  std::vector<Pending>& pending() { return pending_; }

 private:
  void applyTransform(const Json& node, GameObject& o) {
    Fields f(node, ctx_);
    Transform& t = o.transform();
    f("position", t.localPosition)("scale", t.localScale)("rotation", t.localEulerZ);
    f("tag", o.tag)("layer", o.layer);
    // The presence of a "rect" object is what makes the transform a rect; fields are then read
    // from that nested node rather than from the object's own.
    if (auto it = node.find("rect"); it != node.end() && it->is_object()) {
      t.isRect = true;
      Fields r(*it, ctx_);
      r("anchorMin", t.rect.anchorMin)("anchorMax", t.rect.anchorMax)("pivot", t.rect.pivot);
      r("sizeDelta", t.rect.sizeDelta)("anchoredPosition", t.rect.anchoredPosition);
    }
  }

  void addComponent(const Json& c, GameObject& o, const std::string& path) {
    // Stays empty when the entry is not an object or has no string "type"; the failed lookup then
    // logs it as an unknown type ''.
    std::string type;
    if (c.is_object())
      if (auto it = c.find("type"); it != c.end() && it->is_string()) type = it->get<std::string>();
    auto made = registry_.make(type);
    if (!made) {
      logError("{}: {}: unknown component type '{}'; skipped", file_, path, type);
      return;
    }
    // Set before the component is attached, so it joins the object with its final flag.
    if (auto enabled = c.find("enabled"); enabled != c.end() && enabled->is_boolean())
      made->setEnabled(enabled->get<bool>());
    Component* added = o.addComponent(std::move(made));
    // Only queued here, because its fields may name objects further down the document. The label
    // reads like "A/B#Type".
    pending_.push_back({added, &c, path + "#" + type});
  }

  World& world_;
  FileContext& ctx_;
  const std::string& file_;
  ComponentRegistry& registry_;
  std::vector<Pending> pending_;
  std::size_t objects_ = 0;
};

}  // namespace

Json parseJsonText(const std::string& text, const std::string& file) {
  Json doc;
  std::string error;
  if (!parseJson(text, doc, error, kSceneLimits)) {
    logError("{}: not valid JSON: {}", file, error);
    // Discarded differs from null: a text holding just `null` is valid JSON and does not count as
    // a parse failure.
    return Json(Json::value_t::discarded);
  }
  return doc;
}

// Accepts three shapes: an object with an "objects" array, a bare array, or one object taken as
// the only root. Something like {"objects": 3} is logged and gives an empty result before the
// world is touched.
std::vector<GameObject*> SceneLoader::build(const Json& document, const std::string& file,
                                            Transform* parent) {
  std::vector<GameObject*> roots;
  const Json* list = &document;
  bool single = false;
  if (document.is_object() && document.contains("objects"))
    list = &document["objects"];
  else if (document.is_object())
    single = true;
  if (!single && !list->is_array()) {
    logError("{}: expected a list of objects", file);
    return roots;
  }
  FileContext ctx(world_, file, roots);
  TreeBuilder builder(world_, ctx, file);
  std::string parentPath;
  // The parent's path only serves as a prefix in log messages; references in the document still
  // start at the new roots.
  if (parent != nullptr) parentPath = pathOf(parent->gameObject());
  // Creation and field loading both lie between beginBuild and endBuild, with no early return in
  // between, so the calls stay paired.
  world_.beginBuild();
  if (single) {
    if (GameObject* o = builder.build(document, parent, parentPath)) roots.push_back(o);
  } else {
    for (const Json& node : *list)
      if (GameObject* o = builder.build(node, parent, parentPath)) roots.push_back(o);
  }
  // Fields are set once every object exists, so references may point forward.
  for (auto& p : builder.pending()) {
    ctx.where = p.where;
    Fields f(*p.node, ctx);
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
  // The result is true even if no object was made; callers who care must look at `roots`.
  if (roots) *roots = made;
  return true;
}

namespace {

// Field context for copying a live tree. References go through `remap` instead of paths, so
// `objectAt` finds nothing.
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
    // Targets missing from the map lie outside the copied tree and are kept as they are. The map
    // must be complete before fields are loaded, or a reference to a later sibling would still
    // lead to the original.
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

// Copies the structure depth first, filling `ctx.map` and `pairs` but leaving component fields to
// the caller. Transform data is copied directly, since the transform never enters `pairs`.
GameObject* cloneTree(World& world, GameObject& original, Transform* parent, CloneContext& ctx,
                      std::vector<ClonePair>& pairs) {
  auto& registry = world.system<ComponentRegistry>();
  GameObject* copy = world.createObject(original.name(), parent);
  ctx.map[&original] = copy;
  // Objects, transforms and components are mapped separately because a reference may target any of
  // the three.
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
    // The new object already has its own transform, so the original's is skipped, as are destroyed
    // components.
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
  // `activeSelf` is the object's own flag, so an object that is merely under an inactive parent is
  // not switched off itself.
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
    // Errors name the root of the copied tree, even for a component deeper inside it.
    ctx.where = original.name();
    // Each pair goes through a temporary JSON node: the original saves into it and the copy loads
    // from it, so a component needs no separate copy code.
    Json node = Json::object();
    Fields save(Fields::Mode::Save, node, ctx);
    p.from->fields(save);
    Fields load(node, ctx);
    p.to->fields(load);
    // Emptied after each pair so that what one component saved does not carry over into the next
    // one's round trip.
    ctx.savedObjects.clear();
    ctx.savedResources.clear();
  }
  world_.endBuild();
  return copy;
}

}  // namespace engine
