#include "src/gameplay/flow/StageChoice.h"

#include "engine/core/Log.h"
#include "src/data/PrefsSystem.h"
#include "src/data/SongIdCheck.h"

namespace game {

namespace {

// A stored id that is neither empty nor the default, and safe to build a resource name from.
std::string chosenId(std::string_view key, std::string_view defaultId) {
  std::string id = Prefs::getString(key, defaultId);
  if (id.empty() || id == defaultId) return {};
  if (!isSafeResourceId(id)) {
    engine::logError("Ignoring the chosen id under {}: '{}' is not a plain name", key, id);
    return {};
  }
  return id;
}

}  // namespace

StageChoice StageChoice::Read() {
  StageChoice choice;
  choice.map = chosenId(kMapKey, kDefaultMap);
  choice.note = chosenId(kNoteKey, "default-note");
  choice.player = chosenId(kPlayerKey, "default-player");
  choice.opponent = chosenId(kOpponentKey, "default-op");
  choice.girlfriend = chosenId(kGirlfriendKey, "default-gf");
  return choice;
}

bool isSafeResourceId(std::string_view id) { return isSafeSongId(id); }

}  // namespace game
