#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerHudComponents(engine::ComponentRegistry& registry);

}  // namespace game
