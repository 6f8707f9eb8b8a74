#include "src/menus/MenuComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/menus/HomeComponents.h"

namespace game {

void registerMenuComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  registerHomeComponents(registry, actions);
}

}  // namespace game
