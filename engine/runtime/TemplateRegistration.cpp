/*
 * Registers a ".json" loader that parses a file's text and wraps the document, together with its
 * path, in a shared Template.
 */
#include "engine/runtime/TemplateRegistration.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/serialize/Template.h"

namespace engine {

void registerTemplateResources(Resources& resources) {
  resources.registerLoader<Template>(
      [](const ResourceFile& file) -> std::shared_ptr<Template> {
        Json doc = parseJsonText(std::string(file.text()), file.path);
        // Text that does not parse yields no Template.
        if (doc.is_discarded()) return nullptr;
        return std::make_shared<Template>(std::move(doc), file.path);
      },
      {".json"});
}

}  // namespace engine
