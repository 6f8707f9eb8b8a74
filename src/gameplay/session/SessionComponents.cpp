#include "src/gameplay/session/SessionComponents.h"

#include "engine/serialize/ComponentRegistry.h"

namespace game {

void registerSessionComponents(engine::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
