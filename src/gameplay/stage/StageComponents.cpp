#include "src/gameplay/stage/StageComponents.h"

#include "engine/serialize/ComponentRegistry.h"

namespace game {

void registerStageComponents(engine::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
