#pragma once

#include <string>
#include <string_view>

namespace game {

// The player's choices for the next song's stage, read from the selection screens' keys. An
// empty string means nothing (or the default) is chosen.
struct StageChoice {
  static constexpr std::string_view kMapKey = "MAP-InUseCharacter";
  static constexpr std::string_view kNoteKey = "NOTE-InUseCharacter";
  static constexpr std::string_view kPlayerKey = "InUseCharacter";
  static constexpr std::string_view kOpponentKey = "OP-InUseCharacter";
  static constexpr std::string_view kGirlfriendKey = "GF-InUseCharacter";
  // The stage chosen by default, which plays each song on its own stage; a song without one
  // (a served song) plays on the stage of this name.
  static constexpr std::string_view kDefaultMap = "default-map";

  std::string map;
  std::string note;
  std::string player;
  std::string opponent;
  std::string girlfriend;

  static StageChoice Read();
};

// A resource name part made from an id: one plain name, never a path.
bool isSafeResourceId(std::string_view id);

}  // namespace game
