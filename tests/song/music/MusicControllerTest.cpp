/*
 * Runs the song controller frame by frame in a small test world and checks the release of note
 * rows, the beat, the end of the song, audio loading, stage video, stars and bonus rows. PlayScene
 * stands in for the play session: Init hands over its callbacks, LoadMusic follows, and some
 * frames later either startGame or songAudioFailed is called. Tests that need only the chart walk
 * or the beat set levelData or bpm directly and load no audio. Times are checked to within about
 * one frame, since things can happen only when a frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/Song.h"
#include "src/song/beat/IBeatReceiver.h"
#include "src/song/music/MusicController.h"
#include "src/song/music/MusicPlayer.h"
#include "src/song/music/MusicVideoPlayer.h"
#include "tests/engine/video/VideoFixtures.h"
#include "tests/song/music/SongTestWorld.h"

namespace game {
namespace {

using testing::kFrame;
using testing::SongWorld;

// Rows at 0.5 s, two at 1.0 s, an empty segment, then a row at 2.5 s.
constexpr const char* kSmallChart = R"({"bpm": 120, "num_note": 10, "track_1": [
  {"speed": 1, "notes": [
    [{"start_time": 0.5, "notes": [{"note_id": 0, "start_time": 0.5}]}],
    [{"start_time": 1.0, "notes": [{"note_id": 1, "start_time": 1.0}]},
     {"start_time": 1.0, "notes": [{"note_id": 2, "start_time": 1.0}]}],
    [{"start_time": 1.0, "notes": [{"note_id": 3, "start_time": 1.0}]}]]},
  {"speed": 1, "notes": []},
  {"speed": 2, "notes": [
    [{"start_time": 2.5, "notes": [{"note_id": 0, "start_time": 2.5}]}]]}]})";

// `vocal` decides which files are wanted: false means one file such as song7.mp3, true means the
// pair song7_Inst.mp3 and song7_Voices.mp3.
std::shared_ptr<Song> makeSong(const std::string& id, bool vocal) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->hasVocal = vocal;
  return song;
}

// A play scene with the song controller and its player, driven like the play session does.
struct PlayScene {
  SongWorld sw;
  // Points at a component held by an object in sw's world, so it is usable only as long as the
  // scene lives.
  MusicController* controller = nullptr;
  int started = 0;
  int failed = 0;
  // When false, the audio becomes ready and `started` counts up, but the music waits until the
  // test calls PlayMusic.
  bool playOnStart = true;

  explicit PlayScene(const std::string& name) : sw(name) {
    engine::GameObject* object = sw.world.createObject("Music");
    object->addComponent<MusicPlayer>();
    controller = object->addComponent<MusicController>();
  }

  // The callbacks capture this scene, so it has to stay in place while the controller can call
  // them. The box speed of 8 enters the length of the bonus notes checked further down. Without a
  // stage, the audio is looked for in the files of the application folder.
  MusicSession session(std::shared_ptr<const SongStage> stage = nullptr) {
    MusicSession s;
    s.startGame = [this](int mode) {
      EXPECT_EQ(mode, 1);
      ++started;
      if (playOnStart) controller->PlayMusic();
    };
    s.boxSpeed = [] { return 8.0f; };
    s.songAudioFailed = [this] { ++failed; };
    s.mapData = std::move(stage);
    return s;
  }

  // Init and load on a stage with its own clip and chart texts.
  void playOnStage(double seconds, const std::string& chart = "{}") {
    auto stage = std::make_shared<SongStage>();
    stage->musicInst = testing::silentClip(seconds);
    // The same text fills all three places, so the chart is the same whichever difficulty is
    // chosen.
    stage->noteDatas = {chart, chart, chart};
    auto song = makeSong("stage-song", false);
    controller->Init(song, session(stage));
    controller->LoadMusic(song);
  }
};

// A downloaded chart may claim any note count; the bonus rows' share is worked out in 64 bits.
TEST(MusicControllerRows, TheBonusShareOfAHugeNoteCountDoesNotOverflow) {
  PlayScene scene("huge-count");
  scene.playOnStage(2.0, R"({"num_note": 2147483647})");
  // This is three eighths of 2147483647, rounded down. Three times the count is 6442450941, which
  // does not fit in 32 bits. The same share gives 3 for 10 notes and 0 for 2 in the tests below.
  EXPECT_EQ(scene.controller->maxNoteBonus, 805306367);
}

TEST(MusicControllerRows, ReleasedOnePerCallAtTheirMusicTimeInChartOrder) {
  PlayScene scene("rows");
  scene.playOnStage(4.0, kSmallChart);
  EXPECT_EQ(scene.controller->bpm, 120);
  EXPECT_EQ(scene.controller->maxNoteBonus, 3);

  struct Release {
    float music;
    float due;
    size_t groups;
  };
  std::vector<Release> releases;
  // One request per frame, so two rows due at the same time come out one frame apart. Frames
  // before the session has started are left out, because the music is not running yet.
  for (int i = 0; i < 200; ++i) {
    scene.sw.frame();
    if (scene.started == 0) continue;
    const float music = scene.controller->GetCurrentTimePlay();
    if (const ChartRow* row = scene.controller->getNextNotes(false, music))
      releases.push_back({music, row->front().startTime, row->size()});
  }
  ASSERT_EQ(scene.started, 1);
  ASSERT_EQ(releases.size(), 4u);
  const float due[] = {0.5f, 1.0f, 1.0f, 2.5f};
  const size_t groups[] = {1, 2, 1, 1};
  for (size_t i = 0; i < releases.size(); ++i) {
    EXPECT_FLOAT_EQ(releases[i].due, due[i]) << i;
    EXPECT_EQ(releases[i].groups, groups[i]) << i;
    EXPECT_GE(releases[i].music, due[i]) << i;
  }
  // The first of each time comes in the first frame that reaches it; the second row due at 1.0
  // waits for the next call.
  EXPECT_LT(releases[0].music, 0.5f + kFrame);
  EXPECT_LT(releases[1].music, 1.0f + kFrame);
  EXPECT_NEAR(releases[2].music - releases[1].music, kFrame, 1e-3);
  EXPECT_LT(releases[3].music, 2.5f + kFrame);
}

TEST(MusicControllerRows, DueTimeBoundaryAndResetStartsOver) {
  PlayScene scene("rows-boundary");
  scene.controller->levelData = LevelChart::parse(
      R"({"track_1": [{"notes": [[{"start_time": 10.0, "notes": [{"start_time": 10.0}]}]]}]})");
  // A row is due from its exact start time on: 9.99 is too early for 10.0, and 10.0 itself
  // releases it.
  EXPECT_EQ(scene.controller->getNextNotes(false, 9.99f), nullptr);
  const ChartRow* row = scene.controller->getNextNotes(false, 10.0f);
  ASSERT_NE(row, nullptr);
  // Releasing a row marks its notes, so the flag shows which notes play has already handed out.
  EXPECT_TRUE(row->front().notes.front().isScheduled);
  EXPECT_EQ(scene.controller->getNextNotes(false, 100.0f), nullptr) << "past the last segment";

  // The reset clears the marks and takes the walk back to the first row but keeps the chart, so
  // the same row can be released again.
  scene.controller->resetData();
  EXPECT_FALSE(scene.controller->levelData.segments[0].notes[0][0].notes[0].isScheduled);
  EXPECT_NE(scene.controller->getNextNotes(false, 10.0f), nullptr);
}

TEST(MusicControllerRows, ChartsWithoutRowsOrGroupsReleaseNothingAndDoNotCrash) {
  const char* charts[] = {
      "{}",
      R"({"track_1": [{"notes": []}]})",
      R"({"track_1": [{"notes": [[]]}]})",
  };
  for (const char* chart : charts) {
    PlayScene scene("rows-empty");
    scene.controller->levelData = LevelChart::parse(chart);
    EXPECT_EQ(scene.controller->getNextNotes(false, 1000.0f), nullptr) << chart;
  }
}

// Frame times at which beats were raised, and the grid points they should follow.
void expectBeatsAfter(const std::vector<double>& beats, const std::vector<double>& grid,
                      const std::string& label) {
  // More beats than grid points are allowed; only the listed points are checked.
  ASSERT_GE(beats.size(), grid.size()) << label;
  for (size_t i = 0; i < grid.size(); ++i) {
    EXPECT_GT(beats[i], grid[i]) << label << " beat " << i;
    // Taking one frame off gives the time of the frame before. Had that frame already passed the
    // grid point, the beat should have been raised then.
    EXPECT_LE(beats[i] - kFrame, grid[i] + 1e-6) << label << " beat " << i << " came late";
  }
}

TEST(MusicControllerBeat, BeforeTheMusicBeatsFollowLevelTimeAtGridPlusDelays) {
  struct Case {
    int bpm;
    std::vector<double> grid;
  };
  // The grid starts at 0.225 s and goes on in steps of 60 / bpm: 0.5 s at 120 and 0.6 s at 100. A
  // tempo of zero or less has no usable step, so no beat may come.
  const Case cases[] = {
      {120, {0.225, 0.725, 1.225, 1.725}},
      {100, {0.225, 0.825, 1.425}},
      {0, {}},
      {-60, {}},
  };
  for (const auto& c : cases) {
    PlayScene scene("beat-level");
    scene.controller->bpm = c.bpm;
    std::vector<double> beats;
    std::vector<int> tempos;
    scene.controller->onBPMTick.add([&](std::int32_t tempo) {
      beats.push_back(scene.sw.world.time().timeSinceLevelLoad);
      tempos.push_back(tempo);
    });
    for (int i = 0; i < 120; ++i) scene.sw.frame();
    const std::string label = "bpm " + std::to_string(c.bpm);
    if (c.grid.empty()) {
      EXPECT_TRUE(beats.empty()) << label;
      continue;
    }
    expectBeatsAfter(beats, c.grid, label);
    for (int tempo : tempos) EXPECT_EQ(tempo, c.bpm);
  }
}

TEST(MusicControllerBeat, OnceTheMusicRunsBeatsFollowMusicTime) {
  for (int bpm : {120, 100}) {
    PlayScene scene("beat-music");
    // Holding the music back lets the beat run on level time first, so the switch to music time
    // can be seen.
    scene.playOnStart = false;
    scene.playOnStage(6.0, R"({"bpm": )" + std::to_string(bpm) + "}");
    std::vector<double> musicBeats;
    scene.controller->onBPMTick.add([&](std::int32_t) {
      const float music = scene.controller->GetCurrentTimePlay();
      // Beats raised while the music stands at or near 0 belong to the level clock. The first one
      // on the music grid comes after 0.225, so a bound of 0.1 parts the two.
      if (music >= 0.1f) musicBeats.push_back(music);
    });
    ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.started > 0; }));
    for (int i = 0; i < 30; ++i) scene.sw.frame();  // the level clock keeps beating meanwhile
    scene.controller->PlayMusic();
    for (int i = 0; i < 120; ++i) scene.sw.frame();
    const double interval = 60.0 / bpm;
    expectBeatsAfter(musicBeats, {0.225, 0.225 + interval, 0.225 + 2 * interval},
                     "music bpm " + std::to_string(bpm));
  }
}

TEST(MusicControllerBeat, BeatsReachTheReceiversOfTheTickList) {
  // The tick list holds game objects, not receivers, so the beat has to find this component on the
  // object through its interface.
  struct Counter : engine::Component, IBeatReceiver {
    int* ticks = nullptr;
    void Tick(std::int32_t) override { ++*ticks; }
  };
  // Declared before the scene and so destroyed after it, because the component and the beat
  // callback keep access to these counters.
  int ticks = 0;
  int beats = 0;
  PlayScene scene("beat-receivers");
  auto* receiver = scene.sw.world.createObject("TapLine")->addComponent<Counter>();
  receiver->ticks = &ticks;
  scene.controller->listTick.push_back(&receiver->gameObject());
  scene.controller->bpm = 120;
  scene.controller->onBPMTick.add([&](std::int32_t) { ++beats; });
  for (int i = 0; i < 60; ++i) scene.sw.frame();
  // The 60 frames pass the grid points 0.225 and 0.725 but do not reach 1.225.
  EXPECT_EQ(beats, 2);
  EXPECT_EQ(ticks, beats);
}

TEST(MusicControllerEnd, TwoMinuteSongStopsNotesAndEndsOnceAtItsEnd) {
  PlayScene scene("end");
  scene.playOnStage(120.0);
  float notesStoppedAt = -1.0f;
  float endedAt = -1.0f;
  // The frame cap ends the loop should the end never be seen; endedAt would then still be -1 and
  // the checks below would fail.
  for (int i = 0; i < 60 * 125 && endedAt < 0.0f; ++i) {
    scene.sw.frame();
    if (scene.started == 0) continue;
    const bool ended = scene.controller->CheckEndSong();
    const float music = scene.controller->GetCurrentTimePlay();
    if (!scene.controller->CanGenerateNextNote() && notesStoppedAt < 0.0f) notesStoppedAt = music;
    if (ended) endedAt = music;
  }
  // The song counts as over slightly before the clip runs out: at 119.9 s less two frames for a
  // clip of 120 s. New notes stop one second before that. Each moment may be seen up to one frame
  // late.
  const float end = 120.0f - 2.0f * static_cast<float>(kFrame) - 0.1f;
  EXPECT_GT(notesStoppedAt, end - 1.0f);
  EXPECT_LT(notesStoppedAt, end - 1.0f + kFrame + 1e-3);
  EXPECT_GE(endedAt, end);
  EXPECT_LT(endedAt, end + kFrame + 1e-3);

  // The music is paused at the end and the end stays seen.
  for (int i = 0; i < 10; ++i) {
    scene.sw.frame();
    EXPECT_TRUE(scene.controller->CheckEndSong());
  }
  EXPECT_FLOAT_EQ(scene.controller->GetCurrentTimePlay(), endedAt);
}

TEST(MusicControllerEnd, ALongFrameOverTheEndIsStillTheEnd) {
  PlayScene scene("end-hitch");
  scene.playOnStage(3.0);
  // For a clip of 3 s the end mark is 2.9 less two frames, so just past 2.7 the song is still
  // running. The long frame then jumps over the whole stretch in which the end is normally
  // noticed.
  ASSERT_TRUE(scene.sw.frameUntil(
      [&] { return scene.started > 0 && scene.controller->GetCurrentTimePlay() > 2.7f; }));
  EXPECT_FALSE(scene.controller->CheckEndSong());
  scene.sw.frame(0.3);  // the clip runs out inside this frame; its clock holds at the length
  EXPECT_NEAR(scene.controller->GetCurrentTimePlay(), 3.0f, 1e-3);
  EXPECT_TRUE(scene.controller->CheckEndSong());
}

// By the sum used above, a length of 0 would put the end before time 0, so a song without audio
// would be over at once unless that case is treated apart.
TEST(MusicControllerEnd, WithoutAudioTheSongNeverEndsAtOnce) {
  PlayScene scene("end-no-audio");
  for (int i = 0; i < 5; ++i) {
    scene.sw.frame();
    EXPECT_FALSE(scene.controller->CheckEndSong());
  }
}

TEST(MusicControllerAudio, LoadFailuresAreReportedOnceAndNothingStarts) {
  struct Case {
    const char* name;
    bool vocal;
    // Writes the song's files (or not) into the application folder.
    std::function<void(const std::filesystem::path& musicDir)> write;
  };
  // The cases differ in how far loading gets: no file, a file that is no sound, a sound without
  // length, and one file of a needed pair. All must end in the same single report.
  const Case cases[] = {
      {"missing file", false, [](const std::filesystem::path&) {}},
      {"missing vocal files", true, [](const std::filesystem::path&) {}},
      {"broken file", false,
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directories(dir);
         std::ofstream(dir / "song7.mp3") << "this is no sound at all";
       }},
      {"zero-length file", false,
       [](const std::filesystem::path& dir) {
         // An ASSERT in a lambda leaves only the lambda, not the test around it.
         ASSERT_TRUE(testing::writeMp3(dir / "song7.mp3", 0));
       }},
      {"voices missing", true,
       [](const std::filesystem::path& dir) {
         ASSERT_TRUE(testing::writeMp3(dir / "song7_Inst.mp3", 0.5));
       }},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    PlayScene scene("load-failure");
    // The files have to be in place before LoadMusic looks for them.
    c.write(scene.sw.assetsDir / "MusicData");
    auto song = makeSong("song7", c.vocal);
    scene.controller->Init(song, scene.session());
    scene.controller->LoadMusic(song);
    EXPECT_TRUE(scene.sw.frameUntil([&] { return scene.failed > 0; }, 5.0)) << c.name;
    // The further frames would bring out a repeated report or a late start, which the exact counts
    // below rule out.
    for (int i = 0; i < 30; ++i) {
      scene.sw.frame();
      EXPECT_FALSE(scene.controller->CheckEndSong()) << c.name;
    }
    EXPECT_EQ(scene.failed, 1) << c.name;
    EXPECT_EQ(scene.started, 0) << c.name;
    EXPECT_TRUE(scene.controller->HasAudioLoadError()) << c.name;
    EXPECT_FALSE(scene.controller->CanStartGame()) << c.name;
    EXPECT_TRUE(log.contains("SongAudioLoadError")) << c.name;
  }
}

TEST(MusicControllerAudio, ReadyAudioStartsTheSessionAndTakesTheLength) {
  engine::LogCapture log;
  PlayScene scene("ready");
  scene.playOnStage(2.5);
  // Even with the clip already in memory, the audio is not ready directly after LoadMusic; that
  // takes later frames.
  EXPECT_FALSE(scene.controller->CanStartGame());
  ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.started > 0; }));
  // Extra frames after the start show that startGame is not called again.
  for (int i = 0; i < 10; ++i) scene.sw.frame();
  EXPECT_EQ(scene.started, 1);
  EXPECT_TRUE(scene.controller->CanStartGame());
  EXPECT_TRUE(scene.controller->CanGenerateNextNote());
  EXPECT_FLOAT_EQ(scene.controller->songLength, 2.5f);
  EXPECT_TRUE(log.contains("SongAudioLoadFinished"));
  EXPECT_TRUE(log.contains("totalTime :: 2.5"));
}

TEST(MusicControllerAudio, AStageVideoPlaysAndPausesWithTheMusic) {
  PlayScene scene("video");
  auto* video = scene.sw.world.createObject("Video")->addComponent<engine::VideoPlayer>();
  // The clip has a length but no file behind it, which is enough here because only the play and
  // pause states are checked.
  video->clip = std::make_shared<engine::VideoClip>();
  video->clip->length = 10.0;
  auto stage = std::make_shared<SongStage>();
  stage->musicInst = testing::silentClip(2.0);
  stage->videoPlayer = video;
  auto song = makeSong("video-song", false);
  scene.controller->Init(song, scene.session(stage));
  // A stage with a video makes Init use the player that drives music and video together.
  ASSERT_NE(dynamic_cast<MusicVideoPlayer*>(scene.controller->musicPlayer.get()), nullptr);
  scene.controller->LoadMusic(song);
  // The video must not start by itself, or it would run ahead of the music.
  EXPECT_FALSE(video->playOnAwake);
  ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.started > 0; }));
  EXPECT_TRUE(video->isPlaying());
  scene.controller->PauseMusic();
  EXPECT_TRUE(video->isPaused());
}

// Reads the music time in its update, as the play session does in the same frame.
struct MusicClockProbe : engine::Component {
  MusicController* controller = nullptr;
  double seen = 0;
  void update() override { seen = controller->GetCurrentTimePlay(); }
};

// The picture of a stage video is the one due at the music time of its frame, through plain
// play and through the time being moved.
TEST(MusicControllerAudio, AStageVideoShowsTheFrameDueAtTheMusicTime) {
  PlayScene scene("video-frames");
  scene.sw.world.flags().headless = true;  // the video waits for each due frame
  auto* video = scene.sw.world.createObject("Video")->addComponent<engine::VideoPlayer>();
  // 80 frames at 20 per second make 4 s, the length of the silent clip below, so each music time
  // has its picture.
  video->clip = engine::VideoClip::fromFile(
      videotest::makeVideo("stage.mp4", {.width = 16, .height = 16, .frameRate = 20, .frames = 80}),
      "stage");
  ASSERT_NE(video->clip, nullptr);
  auto stage = std::make_shared<SongStage>();
  stage->musicInst = testing::silentClip(4.0);
  stage->videoPlayer = video;
  auto song = makeSong("video-song", false);
  scene.controller->Init(song, scene.session(stage));
  scene.controller->LoadMusic(song);
  ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.started > 0; }));
  auto* probe = scene.sw.world.createObject("Probe")->addComponent<MusicClockProbe>();
  probe->controller = scene.controller;
  // A picture stays for 1/20 s, so the one due is found by rounding down: at 2.73, 2.73 * 20 =
  // 54.6 gives picture 54, which is at 2.70. The small addition keeps a time lying on a picture's
  // edge from falling to the one before through rounding.
  auto dueFrame = [&] { return std::floor((probe->seen + 1e-6) * 20) / 20; };
  for (int i = 0; i < 40; ++i) {
    scene.sw.frame();
    EXPECT_NEAR(video->frameTime(), dueFrame(), 1e-4) << "frame " << i;
  }
  // The jumps go forward, back and close to the end, since going back cannot be served by simply
  // reading on.
  for (float at : {2.73f, 0.5f, 3.9f}) {
    SCOPED_TRACE(at);
    scene.controller->SetTimePlayMusic(at);
    scene.sw.frame();
    EXPECT_NEAR(video->frameTime(), dueFrame(), 1e-4);
  }
  scene.controller->PauseMusic();
  const double paused = video->frameTime();
  for (int i = 0; i < 10; ++i) scene.sw.frame();
  EXPECT_DOUBLE_EQ(video->frameTime(), paused);
}

TEST(MusicControllerStars, ProgressBands) {
  PlayScene scene("stars");
  scene.playOnStage(100.0);
  ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.started > 0; }));
  // Paused, the music stays where each case puts it. With a clip of 100 s, the seconds below are
  // also per cent of the song.
  scene.controller->PauseMusic();
  struct Case {
    float music;
    int stars;
  };
  for (const Case c :
       {Case{29.0f, 0}, Case{35.0f, 1}, Case{60.0f, 2}, Case{98.0f, 2}, Case{98.5f, 3}}) {
    scene.controller->SetTimePlayMusic(c.music);
    // The frame lets the moved time take effect before the stars are read.
    scene.sw.frame();
    EXPECT_EQ(scene.controller->GetGameStarByNotePass(0), c.stars) << c.music;
  }
}

TEST(MusicControllerBonus, BudgetAndRowsFollowTheNoteCount) {
  PlayScene scene("bonus");
  scene.playOnStage(2.0, R"({"num_note": 2})");
  // Three eighths of 2 is 0.75, which rounds down to no bonus rows, so the request below gets
  // nothing.
  EXPECT_EQ(scene.controller->maxNoteBonus, 0);
  EXPECT_EQ(scene.controller->getNextNotes(true, 0.0f), nullptr);

  // Set by hand to allow exactly one row; the last request of the test then finds the budget used
  // up.
  scene.controller->maxNoteBonus = 1;
  const ChartRow* row = scene.controller->getNextNotes(true, 3.0f);
  ASSERT_NE(row, nullptr);
  EXPECT_GE(row->size(), 2u);
  EXPECT_LE(row->size(), 4u);
  // 1.6 divided by the box speed of 8 from the session gives 0.2.
  EXPECT_FLOAT_EQ(row->front().length, 1.6f / 8.0f);
  EXPECT_EQ(row->front().notes.front().noteId, -1);
  EXPECT_EQ(scene.controller->getNextNotes(true, 10.0f), nullptr) << "budget spent";
}

TEST(MusicControllerRevival, ReleasesTheRowsUpToTheTimeEvenWhenTimeStands) {
  PlayScene scene("revival");
  scene.controller->levelData = LevelChart::parse(kSmallChart);
  // With a time scale of 0 the game clock stands still, so the release must follow the time passed
  // in and not wait for frames to advance.
  scene.sw.world.time().timeScale = 0.0f;
  scene.sw.frame();
  // One group at 0.5, two in the first row at 1.0 and one in the second make 4; the row at 2.5
  // lies beyond 1.5.
  EXPECT_EQ(scene.controller->resetDataForRevival(1.5f), 4) << "groups of the rows up to 1.5 s";
  EXPECT_TRUE(scene.controller->CanStartGame());
}

TEST(MusicControllerTestWalk, HandsOutEachRowOnceAcrossSegmentsApartFromPlay) {
  PlayScene scene("test-walk");
  scene.controller->levelData = LevelChart::parse(kSmallChart);
  MusicController& c = *scene.controller;
  EXPECT_EQ(c.GetNextNoteByDataForTest(0.4f), nullptr) << "not due yet";
  std::vector<float> walked;
  // Six requests give four rows: the third request at 1.0 finds both rows of that time gone and
  // the next not due until 2.5, and the second at 3.0 comes after the last row.
  for (float time : {0.5f, 1.0f, 1.0f, 1.0f, 3.0f, 3.0f})
    if (const ChartRow* row = c.GetNextNoteByDataForTest(time))
      walked.push_back(row->front().startTime);
  // The empty middle segment is stepped over; the walk ends after the last segment.
  EXPECT_EQ(walked, (std::vector<float>{0.5f, 1.0f, 1.0f, 2.5f}));
  EXPECT_EQ(c.GetNextNoteByDataForTest(100.0f), nullptr);
  // Play's own walk is untouched.
  EXPECT_FALSE(c.levelData.segments[0].notes[0][0].notes[0].isScheduled);
  // This walk keeps its own position and marks, so play still gets the first row after the test
  // walk has reached the end.
  ASSERT_NE(c.getNextNotes(false, 0.5f), nullptr);
}

}  // namespace
}  // namespace game
