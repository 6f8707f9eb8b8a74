/*
 * Checks the clip names of a stage and the files behind a catalogue's songs. Both checks log each
 * fault they find, carry on, and return whether all was well, so a caller can use the result or
 * capture the log. The catalogue check reaches its resources through the current world, not
 * through a parameter.
 */
#include "src/devtools/ContentChecks.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"
#include "src/data/SongData.h"
#include "src/gameplay/stage/MapData.h"

namespace game {

namespace {

// Changes only the ASCII letters, so the result does not depend on the locale.
std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool clipNamedAfter(const engine::AudioClip& clip, const std::string& stageName) {
  const std::string& name = clip.name();
  // "Nang-Som_Inst" gives "nang-som". Without a "_" the search returns npos and the whole name is
  // used.
  const std::string prefix = lower(name.substr(0, name.find('_')));
  return lower(stageName).find(prefix) != std::string::npos;
}

engine::Resources* resources() {
  engine::World* world = engine::World::current();
  auto* services = world ? world->findSystem<engine::Services>() : nullptr;
  return services ? services->resources.get() : nullptr;
}

}  // namespace

bool CheckMapDataMusic(const MapData& stage, const std::string& stageName) {
  bool ok = true;
  if (!stage.musicInst) {
    engine::logError("Chua gan file nhac cho map {}", stageName);
    ok = false;
  } else if (!clipNamedAfter(*stage.musicInst, stageName)) {
    engine::logError("File nhac inst gan vao map bi sai ten {}", stageName);
    ok = false;
  }
  // Voices are optional: a missing clip is no fault here, unlike the instrumental.
  if (stage.musicVoice && !clipNamedAfter(*stage.musicVoice, stageName)) {
    engine::logError("File nhac voice gan vao map bi sai ten {}", stageName);
    ok = false;
  }
  return ok;
}

bool CheckSongData(const SongData& songData) {
  engine::Resources* folder = resources();
  // Without a world or its resources nothing can be looked up, so the check fails without logging.
  if (folder == nullptr) return false;
  bool ok = true;
  for (const auto& song : songData.listSong) {
    if (!song) continue;
    // The flag only excuses a missing stage; the chart is required either way.
    if (song->isIncludeInBuild && !folder->exists<engine::Template>("maps/" + song->id)) {
      engine::logError("Thieu map trong build {}", song->id);
      ok = false;
    }
    if (!folder->exists<engine::TextAsset>("Level/" + song->GetFileName())) {
      engine::logError("Thieu level trong build {}", song->id);
      ok = false;
    }
  }
  return ok;
}

}  // namespace game
