/*
 * Picks a song's disc picture by finding a listed id inside the song's id, using two lists paired
 * by index.
 */
#include "src/menus/SongDiscAvatar.h"

#include "engine/render/Sprite.h"
#include "engine/serialize/Fields.h"

namespace game {

void SongDiscAvatar::awake() { ins = this; }

void SongDiscAvatar::fields(engine::Fields& f) { f("listId", listId)("listAvatar", listAvatar); }

std::shared_ptr<engine::Sprite> SongDiscAvatar::getAvatar(const std::string& songId) const {
  // The earliest match wins, so a longer id must precede one it contains.
  for (size_t i = 0; i < listId.size() && i < listAvatar.size(); ++i)
    if (songId.find(listId[i]) != std::string::npos) return listAvatar[i];
  return listAvatar.empty() ? nullptr : listAvatar.front();
}

}  // namespace game
