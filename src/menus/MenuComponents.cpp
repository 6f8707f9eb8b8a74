#include "src/menus/MenuComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"

namespace game {

void registerMenuComponents(engine::ComponentRegistry&, engine::UiActions&) {}

}  // namespace game
