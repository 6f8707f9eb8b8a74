#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/analysis/ClipAnalysis.h"
#include "engine/audio/AudioClip.h"
#include "engine/serialize/SceneLoader.h"
#include "src/data/LevelController.h"
#include "src/song/custom/AnalysisData.h"
#include "tests/gameplay/session/SessionTestWorld.h"
#include "tools/synth/lib/Synth.h"

namespace game {
namespace {

using testing::SessionWorld;

// Starts the custom-song run of `data` over `clip` in the fixture session, as the custom-song
// flow hands it over.
MusicController& playCustomSong(SessionWorld& w, std::shared_ptr<AnalysisData> data,
                                std::shared_ptr<engine::AudioClip> clip,
                                const std::shared_ptr<Song>& song) {
  engine::SceneLoader(w.world()).build(
      {{"name", "Run"},
       {"components", {{{"type", "LevelController"}, {"songData", "res:SongData"}}}}},
      "test run");
  LevelController* run = LevelController::ins.get();
  EXPECT_NE(run, nullptr);
  if (run != nullptr) {
    run->customSongData = std::move(data);
    run->customAudioClip = std::move(clip);
  }
  w.controller->OnStartAnimationDone();
  MusicController& music = *w.controller->musicController;
  music.Init(song, w.controller->CreateMusicSession());
  music.LoadMusic(song);
  return music;
}

// A clip of the synth tool analysed as the custom-song flow does, played in the fixture
// session: every onset becomes a note and the song runs to its end on the clip's tempo.
TEST(CustomSongPlay, OnsetsBecomeNotesAndTheClipPlaysToItsEnd) {
  auto tracks = synth::renderSong({120, 6, 3});
  ASSERT_TRUE(tracks);
  auto clip = engine::AudioClip::create("mine", synth::kRate, 2, std::move(tracks->instrumental));
  ASSERT_TRUE(clip);
  const engine::ClipAnalysisResult analysed = engine::analyseClip(*clip, 5.0f);
  ASSERT_FALSE(analysed.onsets.empty());

  struct Case {
    const char* name;
    bool withBeats;
    int bpm;  // the song clock's tempo, within 2
  };
  for (const Case& c : {Case{"analysed", true, 120}, Case{"no beats found", false, 0}}) {
    SCOPED_TRACE(c.name);
    SessionWorld w;
    auto data = std::make_shared<AnalysisData>(analysed);
    if (!c.withBeats) data->beats.clear();
    auto song = std::make_shared<Song>();
    song->id = "fixture";
    song->hasVocal = true;
    MusicController& music = playCustomSong(w, data, clip, song);
    if (c.withBeats) {
      EXPECT_NEAR(music.bpm, c.bpm, 2);
    } else {
      EXPECT_EQ(music.bpm, music.levelData.chartBpm) << "the chart's tempo stays";
    }
    ASSERT_GT(
        w.framesUntil([&] { return w.controller->gameState == GameState::PRE_GAME_OVER; }, 60 * 12),
        0)
        << "the song ends with its clip";
    EXPECT_EQ(w.controller->spawnedBoxCount, static_cast<int>(data->onsets.size()));
    EXPECT_TRUE(song->hasVocal) << "the song record is left alone";
    EXPECT_FALSE(w.musicPlaying());
  }
}

// The analysis of a damaged clip may report any float: strengths that are NaN, infinite or
// huge still make one note each, and an infinite tempo leaves the chart's.
TEST(CustomSongPlay, OnsetsAndTempoThatAreNotFiniteStillPlay) {
  const float inf = std::numeric_limits<float>::infinity();
  auto clip = engine::AudioClip::create("odd", 44100, 1, std::vector<float>(44100 * 3, 0.0f));
  ASSERT_TRUE(clip);
  engine::ClipAnalysisResult analysed;
  analysed.clipLength = 3;
  analysed.beats = {{0.5f, inf}, {1.0f, inf}};
  for (float strength : {std::nanf(""), inf, -inf, 3e38f, -3e38f, 1.0f})
    analysed.onsets.push_back(
        {0.4f + 0.3f * static_cast<float>(analysed.onsets.size()), strength, 0.1f});

  SessionWorld w;
  auto song = std::make_shared<Song>();
  song->id = "fixture";
  MusicController& music = playCustomSong(w, std::make_shared<AnalysisData>(analysed), clip, song);
  EXPECT_EQ(music.bpm, music.levelData.chartBpm) << "an infinite tempo is no tempo";
  ASSERT_GT(
      w.framesUntil([&] { return w.controller->gameState == GameState::PRE_GAME_OVER; }, 60 * 8),
      0);
  EXPECT_EQ(w.controller->spawnedBoxCount, static_cast<int>(analysed.onsets.size()));
}

}  // namespace
}  // namespace game
