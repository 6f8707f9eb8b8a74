#include "src/gameplay/flow/SongPlayable.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"
#include "src/gameplay/flow/StageChoice.h"
#include "src/song/music/SongChart.h"

namespace game {

namespace {

// Whether a stage document names chart texts of its own (a "noteDatas" list anywhere in it):
// those are read only once the stage is built, so its chart is judged by the play scene.
bool stageBringsCharts(const engine::Json& stage) {
  std::vector<const engine::Json*> open{&stage};
  while (!open.empty()) {
    const engine::Json* node = open.back();
    open.pop_back();
    if (node->is_object()) {
      if (auto it = node->find("noteDatas"); it != node->end() && it->is_array() && !it->empty())
        return true;
      for (const auto& item : node->items()) open.push_back(&item.value());
    } else if (node->is_array()) {
      for (const auto& item : *node) open.push_back(&item);
    }
  }
  return false;
}

}  // namespace

std::string WhyNotPlayable(engine::World& world, const Song& song) {
  if (!isSafeResourceId(song.id)) return "its id is not a plain name";
  // A song of a week pack gets its stage when the pack loads; the pack's entry says when not.
  if (!song.isIncludeInBuild) return {};
  engine::Services& services = engine::Services::of(world);
  const std::string stagePath = "maps/" + song.id;
  if (!services.resources || !services.resources->exists<engine::Template>(stagePath))
    return "it has no stage (" + stagePath + ")";
  const auto stage = services.resources->load<engine::Template>(stagePath);
  if (stage && !stageBringsCharts(stage->document()) &&
      ReadSongChart(services, song, {}).segments.empty())
    return "its chart has no notes";
  return {};
}

}  // namespace game
