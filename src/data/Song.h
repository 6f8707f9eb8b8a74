#pragma once

#include <string>

#include "engine/serialize/Fields.h"
#include "src/data/GameMode.h"

namespace game {

// One catalogue entry. The catalogue owns its songs; the current run and the menus share them.
struct Song {
  std::string songName;
  std::string singer;
  std::string id;
  std::string fileId;
  float speedMultipleEasy = 1.0f;
  float speedMultiple = 1.0f;
  float speedMultipleHard = 1.0f;
  bool hasVocal = true;
  // The story week; the current run overwrites it with the renumbered story-order week.
  int week = 1;
  std::string weekId;
  // Resource paths of the two side icons.
  std::string myCharacterIcon;
  std::string opCharacterIcon;
  bool isDataSwap = false;
  bool isSelectBackground = true;
  bool isIncludeInBuild = true;
  bool isMappingNote = false;
  bool unlock = false;
  bool IsOnline = false;
  bool hasSongData = true;
  int costAds = 0;
  std::string songNameUnicode;
  std::string singerUnicode;

  // The week as the catalogue wrote it. The run orders by this one, so that rebuilding the
  // list never depends on the previous rebuild's renumbering.
  int authoredWeek = 1;

  Song() = default;
  Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock,
       bool isOnline, bool hasSongData, bool hasVocal);

  std::string GetFileName() const;
  std::string GetInstFileName() const;
  std::string GetVoicesFileName() const;
  float GetSpeedMultiple(DifficultMode mode) const;

  bool IsSwapCharacterUnlocked() const;
  // Not flushed; the next flushing write or the engine saves it.
  void UnlockSwapCharacter() const;

  void UpdateUnicodeNames();
  void LogInfo() const;

  void fields(engine::Fields& f);
};

}  // namespace game
