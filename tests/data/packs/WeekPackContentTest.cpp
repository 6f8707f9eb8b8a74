/*
 * Checks the week packs made by the build against the song catalogue in the source tree. packSongs
 * groups the songs that are not built in by pack, and the test goes through one archive per group.
 * Each archive is first read whole, then its songs are looked up in plain resources, where they
 * must be absent, and again after mounting, where they must load. The lookups before mounting have
 * to stay before it, or the pack itself would answer them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Registration.h"
#include "engine/runtime/PackEntryCheck.h"
#include "engine/runtime/TemplateRegistration.h"
#include "engine/serialize/Template.h"
#include "src/song/chart/LevelChart.h"

namespace {

const std::filesystem::path kResources =
    std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources";

// The catalogue's songs that are not built in, by week pack.
std::map<std::string, std::vector<nlohmann::json>> packSongs() {
  // An unreadable catalogue gives an empty map, which the test rejects at once instead of looping
  // over nothing and passing.
  const auto text = engine::Files::readText(kResources / "SongData.json");
  std::map<std::string, std::vector<nlohmann::json>> packs;
  if (!text) return packs;
  const auto doc = nlohmann::json::parse(*text);
  // A song without the isIncludeInBuild field counts as built in and is left out.
  for (const auto& song : doc.at("listSong"))
    if (!song.value("isIncludeInBuild", true)) packs[song.value("weekId", "")].push_back(song);
  return packs;
}

// Each week pack the build made holds a whole story week: every song's stage, its three charts
// and its tracks, and none of it ships with the application.
TEST(WeekPackContent, EachPackHoldsItsWeeksStagesChartsAndAudio) {
  const auto packs = packSongs();
  ASSERT_FALSE(packs.empty());
  for (const auto& [pack, songs] : packs) {
    SCOPED_TRACE(pack);
    EXPECT_GE(songs.size(), 3u) << "a story week of three songs";
    const auto archive = std::filesystem::path(RHYTHM_PACK_DIR) / (pack + ".zip");
    ASSERT_TRUE(std::filesystem::exists(archive));
    // Read whole as a download is before it is kept: its audio decodes, its documents read.
    EXPECT_FALSE(engine::checkZipPack(archive, {}, {}, {}, engine::checkPackEntry));

    // Made anew for each pack, so files mounted from one week cannot fill a gap in another. The
    // template and audio types are registered before anything of those types is asked for.
    engine::Resources resources(kResources);
    engine::registerTemplateResources(resources);
    engine::registerAudioResources(resources);
    for (const auto& song : songs) {
      const std::string id = song.at("id");
      SCOPED_TRACE(id);
      const std::string fileId = song.value("fileId", "");
      // Charts and tracks go by fileId where the song has one, while the stage goes by id in any
      // case.
      const std::string name = fileId.empty() ? id : fileId;
      EXPECT_FALSE(resources.exists<engine::Template>("maps/" + id)) << "not built in";
      EXPECT_FALSE(resources.exists<engine::TextAsset>("Level/" + name)) << "not built in";
    }
    ASSERT_TRUE(resources.mountZip(pack, archive));
    for (const auto& song : songs) {
      const std::string id = song.at("id");
      SCOPED_TRACE(id);
      const std::string fileId = song.value("fileId", "");
      const std::string name = fileId.empty() ? id : fileId;
      EXPECT_TRUE(resources.load<engine::Template>("maps/" + id));
      // A song named abc needs Level/abc-easy, Level/abc and Level/abc-hard.
      for (const char* suffix : {"-easy", "", "-hard"}) {
        const auto chart = resources.load<engine::TextAsset>("Level/" + name + suffix);
        ASSERT_TRUE(chart) << suffix;
        const game::LevelChart parsed = game::LevelChart::parse(chart->text, id);
        // Catches a chart that parses but has no tempo or no notes.
        EXPECT_GT(parsed.chartBpm, 0) << suffix;
        EXPECT_GT(parsed.noteCount, 0) << suffix;
      }
      const bool vocal = song.value("hasVocal", true);
      // A vocal song, which is the default, has its music split into _Inst and _Voices; one
      // without vocals has a single track under the bare name.
      const auto inst =
          resources.load<engine::AudioClip>("MusicData/" + name + (vocal ? "_Inst" : ""));
      ASSERT_TRUE(inst);
      EXPECT_GT(inst->length(), 30.0);
      if (vocal) {
        // Presence is enough here, since the whole-archive check above already covers decoding.
        EXPECT_TRUE(resources.exists<engine::AudioClip>("MusicData/" + name + "_Voices"));
      }
    }
  }
}

}  // namespace
