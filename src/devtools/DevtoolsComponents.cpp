/*
 * Registers the developer components under the names that content files give as "type". The same
 * spellings stand in the list in UnusedComponents.cpp, so a renamed or removed one must be changed
 * there too, or the content check reports it.
 */
#include "src/devtools/DevtoolsComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "src/devtools/ConsoleOverlay.h"
#include "src/devtools/DebugList.h"
#include "src/devtools/TestCharacterController.h"
#include "src/devtools/TestMap.h"
#include "src/devtools/UnitTestComponents.h"

namespace game {

void registerDevtoolsComponents(engine::ComponentRegistry& registry) {
  registry.add<DebugList>("DebugList");
  registry.add<TestMap>("TestMap");
  registry.add<TestCharacterController>("TestCharacterController");
  registry.add<MapDataUnitTest>("MapDataUnitTest");
  registry.add<SongDataUnitTest>("SongDataUnitTest");
  registry.add<InGameDebugAddToScreen>("InGameDebugAddToScreen");
  registry.add<ConsoleOverlay>("ConsoleOverlay");
}

}  // namespace game
