#pragma once

namespace engine {

class Resources;

// Lets "res:" fields and Resources::load<Template> read template documents.
void registerTemplateResources(Resources& resources);

}  // namespace engine
