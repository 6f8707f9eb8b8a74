#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerStageComponents(engine::ComponentRegistry& registry);

}  // namespace game
