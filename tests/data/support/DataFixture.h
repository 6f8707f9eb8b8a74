#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "src/data/BinaryFileStore.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PrefsSystem.h"
#include "src/data/SongData.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

// A fresh data folder per test, removed afterwards.
class TempDir : public testsupport::TestFolder {
 public:
  std::filesystem::path prefsFile() const { return path() / "preferences.db"; }
};

// A world whose preference store and object files live in `folder`.
inline void openStores(engine::World& world, const TempDir& folder) {
  world.system<PrefsSystem>().open(folder.prefsFile());
  world.system<BinaryFileStore>().setDataFolder(folder.path());
}

inline std::shared_ptr<Song> makeSong(const std::string& id, int week,
                                      const std::string& weekId = "") {
  auto song = std::make_shared<Song>(id, "", "Bài " + id, "Ca sĩ " + id, false, false, true, true);
  song->week = week;
  song->authoredWeek = week;
  if (!weekId.empty()) {
    song->isIncludeInBuild = false;
    song->weekId = weekId;
  }
  return song;
}

// A catalogue with `perWeek[w]` songs in authored week w, named "w<w>s<i>".
inline std::shared_ptr<SongData> makeCatalogue(const std::vector<int>& perWeek) {
  auto data = std::make_shared<SongData>();
  for (size_t w = 0; w < perWeek.size(); ++w)
    for (int i = 0; i < perWeek[w]; ++i)
      data->listSong.push_back(
          makeSong("w" + std::to_string(w) + "s" + std::to_string(i), static_cast<int>(w)));
  return data;
}

// Builds the run controller the way a scene does: fields first, then its creation hook.
inline LevelController* makeLevelController(engine::World& world,
                                            std::shared_ptr<SongData> songData,
                                            std::shared_ptr<SongData> eventSongData = nullptr) {
  world.beginBuild();
  auto* object = world.createObject("LevelController");
  auto* level = object->addComponent<LevelController>();
  level->songData = std::move(songData);
  level->eventSongData = std::move(eventSongData);
  world.endBuild();
  return level;
}

inline std::vector<std::string> idsOf(const std::vector<std::shared_ptr<Song>>& songs) {
  std::vector<std::string> ids;
  for (const auto& song : songs) ids.push_back(song->id);
  return ids;
}

}  // namespace game::testing
