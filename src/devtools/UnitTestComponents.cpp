/*
 * Runs the checks of ContentChecks.cpp on assets assigned in a scene; faults show in the log, as
 * the results are not used.
 */
#include "src/devtools/UnitTestComponents.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "src/data/SongData.h"
#include "src/devtools/ContentChecks.h"
#include "src/gameplay/stage/MapData.h"

namespace game {

void MapDataUnitTest::fields(engine::Fields& f) { f("listMap", listMap); }

void MapDataUnitTest::start() {
  engine::logInfo("TestAllMusicFileInMapData");
  for (const auto& stage : listMap) {
    if (!stage) continue;
    engine::GameObject* object = stage->instantiate(world());
    if (object == nullptr) continue;
    // Switched off right after it is made, since only its data is read before it is destroyed.
    object->setActive(false);
    // Stages are named by their file, as the songs they belong to.
    const std::string name = std::filesystem::path(stage->file()).stem().string();
    if (const MapData* map = object->getComponent<MapData>()) CheckMapDataMusic(*map, name);
    world().destroy(object);
  }
}

void SongDataUnitTest::fields(engine::Fields& f) { f("songData", songData); }

void SongDataUnitTest::start() {
  // The closing message is logged whether the check passed, failed or had no catalogue to read.
  if (songData) CheckSongData(*songData);
  engine::logInfo("Hoan thanh unit test songData");
}

}  // namespace game
