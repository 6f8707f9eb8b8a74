#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The trigger causes that read the play session, by their scene names.
void registerTriggerComponents(engine::ComponentRegistry& registry);

}  // namespace game
