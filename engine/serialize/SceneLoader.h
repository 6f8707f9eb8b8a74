#pragma once

#include <string>
#include <vector>

#include "engine/serialize/Fields.h"

namespace engine {

// Builds objects from scene and template documents (see content/scenes for the shape).
// A bad piece (unknown component, wrong field type, dangling reference) is logged with the
// file, the object path and the reason, and the rest still loads.
class SceneLoader {
 public:
  explicit SceneLoader(World& world) : world_(world) {}

  // Builds every object of `document` ("objects": [...], or one object) under `parent`.
  // Answers the root objects made; empty when the document is unusable.
  std::vector<GameObject*> build(const Json& document, const std::string& file,
                                 Transform* parent = nullptr);
  // Reads and builds a file; false when the file is missing or is not JSON.
  bool buildFile(const std::string& path, std::vector<GameObject*>* roots = nullptr);

  // Copies an object tree through the field declarations; references that point inside the
  // tree point at the copies, the rest keep their targets.
  GameObject* instantiate(GameObject& original, Transform* parent = nullptr);

 private:
  World& world_;
};

// Parses JSON text without throwing; logs the file and reason and answers a discarded value.
Json parseJsonText(const std::string& text, const std::string& file);

}  // namespace engine
