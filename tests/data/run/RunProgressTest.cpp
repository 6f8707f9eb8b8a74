/*
 * Drives LevelController through whole runs: starting, going on, going back, replaying, scoring
 * and unlocking weeks in story, free-play and event mode. The fixture opens the stores, builds a
 * catalogue of eight songs and makes the one controller the tests use. startAt picks the starting
 * point, next() takes a step and names the song reached, and the results are read from the
 * controller, the preferences and the GameStatic high scores. DataHooks stand in for the asset
 * packs and the play scene, so a test decides which pack counts as loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/GameStatic.h"
#include "src/data/PlatformServices.h"
#include "tests/data/support/DataFixture.h"

namespace game {
namespace {

using testing::TempDir;

// Weeks 0..3 of two songs each; week 3 lives in the asset pack "pack3".
class RunProgress : public ::testing::Test {
 protected:
  // The reset comes first because the list is built from GameConfig, and the stores are opened
  // before the controller is made.
  RunProgress() {
    GameConfig::resetToDefaults();
    testing::openStores(world, folder);
    auto catalogue = testing::makeCatalogue({2, 2, 2});
    // In list order the indexes are w0s0 0, w0s1 1, w1s0 2, w1s1 3, w2s0 4, w2s1 5, p0 6 and p1 7;
    // the tests below compare against them.
    catalogue->listSong.push_back(testing::makeSong("p0", 3, "pack3"));
    catalogue->listSong.push_back(testing::makeSong("p1", 3, "pack3"));
    level = testing::makeLevelController(world, catalogue);
  }
  ~RunProgress() override { GameConfig::resetToDefaults(); }
  engine::Preferences& prefs() { return world.system<PrefsSystem>().store(); }
  // The week is set before StartGame because story mode starts from it and ignores the id. Free
  // play does the opposite: it finds the song by id and overwrites the week.
  void startAt(GameMode mode, int week, const std::string& id = "", bool tryWeek = false) {
    level->currentWeek = week;
    level->StartGame(mode, id, tryWeek);
  }
  // Turns the null that ends a run into the word none, so tables can hold the expected answer as
  // text.
  std::string next() {
    auto song = level->NextSong();
    return song ? song->id : "none";
  }

  TempDir folder;
  engine::World world;
  LevelController* level = nullptr;
};

TEST_F(RunProgress, StartGamePerMode) {
  level->isSwapCharacter = true;
  startAt(GameMode::StoryMode, 1, "w0s0");
  EXPECT_EQ(level->GetCurrentSong()->id, "w1s0");
  EXPECT_FALSE(level->isSwapCharacter);
  // No week has the index -1, so the new run is not tied to a week's sum yet.
  EXPECT_EQ(level->scoreWeek, -1);

  level->isSwapCharacter = true;
  startAt(GameMode::FreePlay, 0, "w2s1");
  EXPECT_EQ(level->currentSongId, 5);
  EXPECT_EQ(level->currentWeek, 2);
  // Story mode cleared this flag above; free play keeps the player's choice.
  EXPECT_TRUE(level->isSwapCharacter);

  engine::LogCapture log;
  startAt(GameMode::FreePlay, 0, "unknown");
  // An unknown id falls back to the first song and leaves a log line, rather than failing the
  // start.
  EXPECT_EQ(level->currentSongId, 0);
  EXPECT_TRUE(log.contains("Can not find level id unknown"));

  log.clear();
  startAt(GameMode::StoryMode, 9);  // a week without songs
  EXPECT_EQ(level->currentSongId, 0);
  EXPECT_TRUE(log.contains("Week 9 has no songs"));
}

TEST_F(RunProgress, NextSongCases) {
  struct Case {
    const char* name;
    GameMode mode;
    int week;
    std::string startId;
    int stepsBefore;  // NextSong calls before the one checked
    bool tryWeek;
    int unlockedBefore;
    std::string answer;
    int unlockedAfter;
  };
  // In the first row week 1 starts at w1s0, one step reaches w1s1, and the checked step enters
  // w2s0 and raises the unlock from 1 to 2. An unlock of 5 stays, since progress is never lowered.
  // The last row finds no further song yet still raises 3 to 4.
  const std::vector<Case> cases{
      {"into the next week", GameMode::StoryMode, 1, "", 1, false, 1, "w2s0", 2},
      {"next week already open", GameMode::StoryMode, 1, "", 1, false, 5, "w2s0", 5},
      {"within the week", GameMode::StoryMode, 1, "", 0, false, 1, "w1s1", 1},
      {"try week stops at its end", GameMode::StoryMode, 1, "", 1, true, 0, "none", 0},
      {"pack song without its pack", GameMode::StoryMode, 2, "", 1, false, 3, "none", 3},
      {"end of the list", GameMode::StoryMode, 3, "", 1, false, 3, "none", 4},
  };
  for (const auto& c : cases) {
    prefs().setInt("current-week-unlock", c.unlockedBefore);
    startAt(c.mode, c.week, c.startId, c.tryWeek);
    for (int i = 0; i < c.stepsBefore; ++i) level->NextSong();
    // The walk before the checked step may unlock weeks too; only the last step is checked.
    prefs().setInt("current-week-unlock", c.unlockedBefore);
    // Any name but pack3 will do: it makes the songs of week 3 count as not loaded.
    world.system<DataHooks>().loadedPackWeekId = [] { return std::string("pack-other"); };
    EXPECT_EQ(next(), c.answer) << c.name;
    EXPECT_EQ(prefs().getInt("current-week-unlock"), c.unlockedAfter) << c.name;
  }
}

// Free play goes down the list to the next song the player has unlocked, and unlocks no week.
TEST_F(RunProgress, FreePlayGoesOnToTheNextUnlockedSong) {
  struct Case {
    const char* name;
    std::string startId;
    std::vector<std::string> unlocked;
    std::string answer;
  };
  // In the second row w1s1 follows w1s0 but is locked, so the step lands on w2s0. In the last row
  // p0 is unlocked, yet its pack is not the loaded one, so the run ends.
  const std::vector<Case> cases{
      {"the next song is unlocked", "w2s0", {"w2s1"}, "w2s1"},
      {"a locked song is passed over", "w1s0", {"w2s0"}, "w2s0"},
      {"nothing unlocked follows", "w2s0", {}, "none"},
      {"an unlocked song whose pack is not loaded", "w2s1", {"p0"}, "none"},
  };
  world.system<DataHooks>().loadedPackWeekId = [] { return std::string("pack-other"); };
  for (const auto& c : cases) {
    // The status is stored and outlives a case, so every song is locked again before this case's
    // own are opened.
    for (const auto& song : level->songData->listSong) GameStatic::setSongStatus(song->id, 0);
    for (const auto& id : c.unlocked) GameStatic::setSongStatus(id, 1);
    prefs().setInt("current-week-unlock", 0);
    startAt(GameMode::FreePlay, 0, c.startId);
    // Not zero, so the reset is visible, also in the cases where no song follows.
    level->currentScore = 50;
    EXPECT_EQ(next(), c.answer) << c.name;
    EXPECT_EQ(level->currentScore, 0) << c.name << ": each free-play song is scored alone";
    EXPECT_EQ(prefs().getInt("current-week-unlock"), 0) << c.name;
  }
}

// A served song is played alone: going on leads back to the list, a replay plays it again, and
// the next run started from the list plays the list's song, not the served one.
TEST_F(RunProgress, AServedSongIsARunOfItsOwn) {
  // With nothing locked, the end of the run further down can come only from the served song
  // itself.
  for (const auto& song : level->songData->listSong) GameStatic::setSongStatus(song->id, 1);
  startAt(GameMode::FreePlay, 0, "w0s0");
  auto served = std::make_shared<Song>("served-1", "", "Served", "Host", false, true, true, true);
  level->currentScore = 50;
  level->StartServedSong(served);
  // Compares pointers: the controller plays the very object it was given, not a list entry with
  // equal data.
  EXPECT_EQ(level->GetCurrentSong(), served);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(level->ReplaySong(), served);
  EXPECT_EQ(level->PreviousSong(), nullptr);
  EXPECT_EQ(next(), "none") << "every list song is unlocked, yet going on ends the run";

  // A start from the list must drop the served song, or it would still be the current one.
  startAt(GameMode::FreePlay, 0, "w1s1");
  EXPECT_EQ(level->GetCurrentSong()->id, "w1s1");
  EXPECT_EQ(next(), "w2s0");
}

TEST_F(RunProgress, NextSongIntoThePackThatIsLoadedAndPastTheWeekLimit) {
  world.system<DataHooks>().loadedPackWeekId = [] { return std::string("pack3"); };
  startAt(GameMode::StoryMode, 2);
  level->NextSong();
  EXPECT_EQ(next(), "p0");
  // Week 3 now lies past the limit, so the same walk ends after w2s1 although pack3 is still
  // loaded.
  GameConfig::maxWeekInGame = 2;
  startAt(GameMode::StoryMode, 2);
  level->NextSong();
  EXPECT_EQ(next(), "none");
}

TEST_F(RunProgress, CustomSongEndsTheRun) {
  startAt(GameMode::FreePlay, 0, "w0s0");
  // What counts here is that the pointer is set. The object behind it is an int and must not be
  // read as AnalysisData; the deleter casts it back so that it is freed as the int it was
  // allocated as.
  level->customSongData =
      std::shared_ptr<AnalysisData>(reinterpret_cast<AnalysisData*>(new int(1)),
                                    [](AnalysisData* p) { delete reinterpret_cast<int*>(p); });
  EXPECT_EQ(next(), "none");
  EXPECT_FALSE(level->customSongData);
  EXPECT_EQ(level->currentSongId, 0);
}

TEST_F(RunProgress, AddScoreSumsWeeksAndSavesOnlyHigherScores) {
  startAt(GameMode::StoryMode, 0);
  level->AddScore(100);
  level->NextSong();
  level->AddScore(30);
  EXPECT_EQ(level->weekScore, 130);
  // The run's total goes on while the week's sum starts over: 100 + 30 + 20 = 150 for the run, 20
  // for week 1.
  level->NextSong();  // week 1 restarts the week sum
  level->AddScore(20);
  EXPECT_EQ(level->weekScore, 20);
  EXPECT_EQ(level->currentScore, 150);
  EXPECT_EQ(GameStatic::getHighScore("w0s0"), 100);
  EXPECT_EQ(GameStatic::getHighScore("mode-story"), 150);
  EXPECT_EQ(GameStatic::getHighScore("week-0"), 130);
  EXPECT_EQ(GameStatic::getHighScore("week-1"), 20);

  // The new run must start from zero: carrying on from 150 would give 190 and beat the stored
  // story score.
  startAt(GameMode::StoryMode, 0);
  level->AddScore(40);
  EXPECT_EQ(GameStatic::getHighScore("w0s0"), 100);
  EXPECT_EQ(GameStatic::getHighScore("mode-story"), 150);
}

TEST_F(RunProgress, PreviousAndReplay) {
  startAt(GameMode::StoryMode, 1);
  // Going back crosses the week border, from w1s0 to the last song of week 0. At the first song of
  // the list there is nothing before it and the index stays.
  EXPECT_EQ(level->PreviousSong()->id, "w0s1");
  startAt(GameMode::StoryMode, 0);
  EXPECT_EQ(level->PreviousSong(), nullptr);
  EXPECT_EQ(level->currentSongId, 0);

  startAt(GameMode::StoryMode, 1);
  level->NextSong();
  level->AddScore(5);
  // A story replay goes back to the start of the week, from w1s1 to w1s0, and drops the score. In
  // free play, below, it repeats the same song.
  EXPECT_EQ(level->ReplaySong()->id, "w1s0");
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(level->scoreWeek, -1);
  startAt(GameMode::FreePlay, 0, "w1s1");
  EXPECT_EQ(level->ReplaySong()->id, "w1s1");
}

TEST_F(RunProgress, UnlockRuleAndBoosts) {
  struct Case {
    GameMode mode;
    bool tryWeek;
    bool canUnlock;
  };
  for (auto c : std::vector<Case>{{GameMode::StoryMode, false, true},
                                  {GameMode::StoryMode, true, false},
                                  {GameMode::FreePlay, false, false},
                                  {GameMode::EventMode, false, false}}) {
    level->gameMode = c.mode;
    level->isTryWeek = c.tryWeek;
    EXPECT_EQ(level->CanUnlockSong(), c.canUnlock);
  }
  // The two speed boosts multiply when both are on: 0.8 * 2.0 = 1.6.
  const std::vector<std::tuple<bool, bool, float>> speeds{
      {false, false, 1.0f}, {true, false, 0.8f}, {false, true, 2.0f}, {true, true, 1.6f}};
  for (auto [down, up, rate] : speeds) {
    level->isBoostSpeedDown = down;
    level->isBoostSpeedUp = up;
    EXPECT_FLOAT_EQ(level->GetBoostSpeedRate(), rate);
  }
  level->isBoostHealth = true;
  EXPECT_EQ(level->GetBoostHealthRate(), 2.0f);
  // Both speed flags are still on from the last row above, so a rate of 1 afterwards shows that
  // the reset cleared them together with the health boost.
  level->ResetBoostEffect();
  EXPECT_EQ(level->GetBoostHealthRate(), 1.0f);
  EXPECT_EQ(level->GetBoostSpeedRate(), 1.0f);
}

TEST_F(RunProgress, DeveloperCommandsRefuseIndexesOutsideTheList) {
  int reloads = 0;
  world.system<DataHooks>().reloadPlayScene = [&] { ++reloads; };
  world.createObject("Hub")->addComponent<GameStatic>();
  auto& console = world.system<PlatformServices>().console();
  engine::LogCapture log;
  struct Case {
    std::string line;
    int index;
    int reloads;
  };
  // The rows run in order and build on each other. cl 99 and cl -1 leave index 3 and the reload
  // count alone, and nl at index 7, the last song, stays there. An unknown id given to cli moves
  // to index 0 without a reload.
  const std::vector<Case> cases{
      {"cl 3", 3, 1},  {"cl 99", 3, 1},    {"cl -1", 3, 1},       {"nl", 4, 2},   {"cw 3", 6, 3},
      {"cw 42", 6, 3}, {"cli w0s1", 1, 4}, {"cli missing", 0, 4}, {"cl 7", 7, 5}, {"nl", 7, 5},
  };
  for (const auto& c : cases) {
    // True for a refused index as well: the command was recognised, and the refusal shows in the
    // unchanged reload count.
    EXPECT_TRUE(console.execute(c.line)) << c.line;
    EXPECT_EQ(level->currentSongId, c.index) << c.line;
    EXPECT_EQ(reloads, c.reloads) << c.line;
    ASSERT_TRUE(level->GetCurrentSong()) << c.line;
  }
  EXPECT_TRUE(log.contains("Can not find level id missing"));
  EXPECT_TRUE(console.execute("uw 3"));
  EXPECT_EQ(prefs().getInt("current-week-unlock"), 3);
}

TEST_F(RunProgress, EventRunUsesItsOwnWeeksAndKeys) {
  auto event = testing::makeCatalogue({2, 1});
  event->eventData = EventData{};
  event->eventData->eventId = "ev";
  // A later controller (the event scene's) hands its catalogue over and goes away.
  testing::makeLevelController(world, nullptr, event);
  // The later controller must be gone once this frame has run; the first one stays the instance
  // and keeps the event catalogue.
  world.step(1.0 / 60);
  std::vector<LevelController*> controllers;
  world.findObjectsOfType(controllers, true);
  EXPECT_EQ(controllers.size(), 1u);
  EXPECT_EQ(LevelController::ins.get(), level);
  EXPECT_EQ(level->eventSongData, event);

  // Event progress is stored under the same keys with the event id, ev, in front.
  prefs().setInt("evcurrent-week-unlock", 0);
  level->EnterEventMode();
  EXPECT_EQ(level->eventId, "ev");
  EXPECT_EQ(level->currentWeek, 0);
  EXPECT_EQ(testing::idsOf(level->listSong), (std::vector<std::string>{"w0s0", "w0s1", "w1s0"}));
  level->StartGame(GameMode::EventMode, "", false);
  level->AddScore(70);
  // The main catalogue has a w0s0 too, and the prefix keeps the two scores apart.
  EXPECT_EQ(GameStatic::getHighScore("evw0s0"), 70);
  EXPECT_EQ(GameStatic::getHighScore("evweek-0"), 70);
  EXPECT_EQ(next(), "w0s1");
  EXPECT_EQ(next(), "none");  // the event run ends with its week
  // Ending week 0 opens week 1 of the event and leaves the story's own unlock at 0.
  EXPECT_EQ(prefs().getInt("evcurrent-week-unlock"), 1);
  EXPECT_EQ(prefs().getInt("current-week-unlock"), 0);

  level->QuitEventMode();
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(level->eventId, "");
  // Back to the main catalogue's eight songs in place of the event's three.
  EXPECT_EQ(level->listSong.size(), 8u);
}

}  // namespace
}  // namespace game
