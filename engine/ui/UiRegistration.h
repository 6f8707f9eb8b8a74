#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Names the render and UI component types for scene files and their content-bindable operations.
void registerUiComponents(ComponentRegistry& registry, World& world);

}  // namespace engine
