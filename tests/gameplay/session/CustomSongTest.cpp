#include <gtest/gtest.h>

#include <memory>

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
    engine::SceneLoader(w.world()).build(
        {{"name", "Run"},
         {"components", {{{"type", "LevelController"}, {"songData", "res:SongData"}}}}},
        "test run");
    LevelController* run = LevelController::ins.get();
    ASSERT_NE(run, nullptr);
    auto data = std::make_shared<AnalysisData>(analysed);
    if (!c.withBeats) data->beats.clear();
    run->customSongData = data;
    run->customAudioClip = clip;

    auto song = std::make_shared<Song>();
    song->id = "fixture";
    song->hasVocal = true;
    w.controller->OnStartAnimationDone();
    MusicController& music = *w.controller->musicController;
    music.Init(song, w.controller->CreateMusicSession());
    music.LoadMusic(song);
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

}  // namespace
}  // namespace game
