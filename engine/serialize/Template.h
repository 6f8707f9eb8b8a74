#pragma once

#include <memory>
#include <string>

#include "engine/serialize/Fields.h"

namespace engine {

// An object tree kept as its document, built afresh on every instantiate. Template fields
// load it as a resource ("res:maps/week1-song1").
class Template {
 public:
  Template(Json document, std::string file);

  // Builds the tree under `parent` and answers its (first) root; null when the document is
  // unusable (logged).
  GameObject* instantiate(World& world, Transform* parent = nullptr) const;

  const Json& document() const { return *document_; }
  const std::string& file() const { return file_; }

 private:
  std::shared_ptr<const Json> document_;  // shared: held by pointer so the header stays light
  std::string file_;
};

}  // namespace engine
