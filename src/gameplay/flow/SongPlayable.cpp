#include "src/gameplay/flow/SongPlayable.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"
#include "src/gameplay/flow/StageChoice.h"

namespace game {

std::string WhyNotPlayable(engine::World& world, const Song& song) {
  if (!isSafeResourceId(song.id)) return "its id is not a plain name";
  // A song of a week pack gets its stage when the pack loads; the pack's entry says when not.
  if (!song.isIncludeInBuild) return {};
  const engine::Resources* resources = engine::Services::of(world).resources.get();
  if (resources == nullptr || !resources->exists<engine::Template>("maps/" + song.id))
    return "it has no stage (maps/" + song.id + ")";
  return {};
}

}  // namespace game
