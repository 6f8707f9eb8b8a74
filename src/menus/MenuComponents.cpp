/*
 * Fills the component registry and the button-action table for the menu screens. Two custom-song
 * components and the cancel action are added directly, and the home, song-list and selection
 * modules add their own entries through the same two references.
 */
#include "src/menus/MenuComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/menus/HomeComponents.h"
#include "src/menus/SongListComponents.h"
#include "src/menus/custom/AudioFileDrop.h"
#include "src/menus/custom/RhythmDataConverter.h"
#include "src/menus/select/SelectionComponents.h"

namespace game {

void registerMenuComponents(engine::ComponentRegistry& registry, engine::UiActions& actions) {
  registry.add<RhythmDataConverter>("RhythmDataConverter");
  registry.add<AudioFileDrop>("AudioFileDrop");
  actions.add<RhythmDataConverter>("CancelCustomSong", &RhythmDataConverter::CancelCustomSong);
  registerHomeComponents(registry, actions);
  registerSongListComponents(registry, actions);
  registerSelectionComponents(registry, actions);
}

}  // namespace game
