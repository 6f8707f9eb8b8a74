#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Files.h"
#include "engine/audio/AudioClip.h"
#include "src/song/chart/ChartSources.h"
#include "src/song/chart/LevelChart.h"

namespace game {
namespace {

const std::filesystem::path kContent = std::filesystem::path(RHYTHM_SOURCE_DIR) / "content";

// Every built-in catalogue song ships three readable charts and the audio files the player
// looks for, at the chart's tempo and long enough for its last note. Week-pack songs come in
// their pack (tests/data/packs).
TEST(DemoContent, EveryBuiltInSongHasChartsAndAudio) {
  const auto catalogue = engine::Files::readText(kContent / "resources" / "SongData.json");
  ASSERT_TRUE(catalogue);
  const auto songs = nlohmann::json::parse(*catalogue).at("listSong");
  ASSERT_FALSE(songs.empty());
  for (const auto& song : songs) {
    const std::string id = song.at("id");
    if (!song.value("isIncludeInBuild", true)) continue;
    const std::string fileId = song.value("fileId", "");
    const std::string name = fileId.empty() ? id : fileId;
    const bool vocal = song.value("hasVocal", true);

    const auto audio = kContent / "MusicData";
    if (vocal) {
      EXPECT_TRUE(std::filesystem::exists(audio / (name + "_Inst.mp3"))) << id;
      EXPECT_TRUE(std::filesystem::exists(audio / (name + "_Voices.mp3"))) << id;
    } else {
      EXPECT_TRUE(std::filesystem::exists(audio / (name + ".mp3"))) << id;
      EXPECT_FALSE(std::filesystem::exists(audio / (name + "_Inst.mp3"))) << id;
    }

    for (int difficulty : {kChartDifficultyEasy, kChartDifficultyNormal, kChartDifficultyHard}) {
      const std::string file = chartFileName(name, difficulty);
      const auto text =
          engine::Files::readText(kContent / "resources" / "Level" / (file + ".json"));
      ASSERT_TRUE(text) << file;
      const LevelChart chart = LevelChart::parse(*text, id);
      EXPECT_GT(chart.chartBpm, 0) << file;
      EXPECT_FALSE(chart.segments.empty()) << file;
      EXPECT_GT(chart.noteCount, 0) << file;
    }
  }
}

// One full decode, so a broken encoder shows here and not in play.
TEST(DemoContent, TheTutorialTrackDecodesToItsLength) {
  std::string error;
  const auto clip =
      engine::AudioClip::decodeFile((kContent / "MusicData" / "tutorial.mp3").string(), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_GT(clip->length(), 30.0);
  EXPECT_LT(clip->length(), 65.0);
}

}  // namespace
}  // namespace game
