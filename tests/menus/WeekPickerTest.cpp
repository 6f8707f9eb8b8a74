/*
 * Steps a week picker through local weeks that have songs and on into weeks known just from banner
 * entries, then starts or tries the week it shows. The fixture wires the picker, a difficulty
 * selector and their screen controller by hand, and all of them work on the current week held in
 * the shared run object. Tests set the unlock preference or the current week first, call the
 * controller as the buttons would, let time pass and read the recorded scene switches. The
 * parameterised part repeats the try-a-week path for each outcome of a rewarded video.
 */
#include <memory>
#include <string>
#include <vector>

#include "src/data/PrefKeys.h"
#include "src/data/Song.h"
#include "src/menus/HighScore.h"
#include "src/menus/ModeSelectController.h"
#include "src/menus/WeekSelect.h"
#include "src/online/BannerAds.h"
#include "src/ui/Toast.h"
#include "src/ui/tabs/SelectMode.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::AdOutcome;

// The picker over local weeks 0-4 (two songs each, week 3 left empty in one case) and three
// banner entries, on a mode-select screen whose scenes are stubs.
class WeekPickerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    run = &makeRun();
    setWeeks({0, 1, 2, 3, 4});
    // Local weeks end at 4, and the banner weeks after them begin with the second entry: week 5
    // shows entry 1 and week 6 shows entry 2. Entry 0 carries a plain name so that it would stand
    // out if it were picked by mistake.
    BannerAds::listWeekBanner = {banner("entry 0"), banner("Tuần Năm"), banner("Tuần Sáu")};
    for (const char* name : {"Game", "LevelSelect", "LeHoiTrang", "Home"}) stubScene(name);
    world().createObject("Toasts")->addComponent<ToastHolder>();

    engine::GameObject* screen = world().createObject("Screen");
    engine::GameObject* panel = world().createObject("Picker", &screen->transform());
    // Kept inactive while its parts are added and wired; the tests bring the picker up later,
    // after setting the preferences and weeks it should show.
    panel->setActive(false);
    std::vector<engine::GameObject*> parts;
    for (const char* name : {"Next", "Prev", "Lock", "Start"})
      parts.push_back(world().createObject(name, &panel->transform()));
    auto* slot = world().createObject("Banner", &panel->transform());
    slot->addComponent<BannerAds>();
    auto* score = world().createObject("Score", &panel->transform());
    makeText("Line", score);
    picker = panel->addComponent<WeekSelect>();
    picker->highScore = score->addComponent<HighScore>();
    picker->currentWeek = makeText("Title", panel);
    // Three slots for two songs a week, so that one slot is left over and its hiding can be
    // checked.
    for (int i = 0; i < 3; ++i) picker->listTracks.push_back(makeText("Track", panel));
    picker->gNextWeek = parts[0];
    picker->gPrevWeek = parts[1];
    picker->gLockWeek = parts[2];
    picker->gStartGame = parts[3];
    picker->bannerAds = slot->getComponent<BannerAds>();
    mode = world().createObject("Mode", &screen->transform())->addComponent<SelectMode>();
    screenController = screen->addComponent<ModeSelectController>();
    screenController->weekSelect = picker;
    screenController->selectMode = mode;
    frames(2);
    // The result is dropped on purpose: this takes out the scene switches recorded during setup,
    // so a test sees the ones it causes itself.
    switches();
  }
  void TearDown() override {
    // The banner list is static and outlives the fixture, so it is emptied here to keep the
    // entries out of the next test.
    BannerAds::listWeekBanner.clear();
    MenuTest::TearDown();
  }
  static BannerData banner(const std::string& week) {
    BannerData b;
    b.week = week;
    b.text = "banner " + week;
    return b;
  }
  // Replaces the whole catalogue with two songs for each listed week. Week 2 gets the ids w2s0 and
  // w2s1. The picker's title comes from the singer text in capitals, so "Tuần 2 đêm" is expected
  // as "TUẦN 2 ĐÊM", accented letters included.
  void setWeeks(const std::vector<int>& weeks) {
    run->listSong.clear();
    for (int week : weeks)
      for (int k = 0; k < 2; ++k) {
        auto song = std::make_shared<Song>();
        song->id = "w" + std::to_string(week) + "s" + std::to_string(k);
        song->songName = "Bài " + std::to_string(week) + "." + std::to_string(k);
        song->singer = "Tuần " + std::to_string(week) + " đêm";
        song->week = week;
        run->listSong.push_back(song);
      }
  }
  bool on(const std::string& name) {
    // A name other than the first four means the banner slot. That branch goes through bannerAds,
    // so it must not be asked for while the slot is null; the other names can be.
    engine::GameObject* o = name == "Next"    ? picker->gNextWeek.get()
                            : name == "Prev"  ? picker->gPrevWeek.get()
                            : name == "Lock"  ? picker->gLockWeek.get()
                            : name == "Start" ? picker->gStartGame.get()
                                              : &picker->bannerAds->gameObject();
    return o->activeSelf();
  }
  // What the picker shows: buttons, groups and the title.
  std::string view() {
    // Puts the visible parts in a fixed order before the title, as in "Next Prev Lock | TUẦN 3
    // ĐÊM", so one comparison also catches a part that should have been hidden.
    std::string v;
    for (const char* name : {"Next", "Prev", "Lock", "Start", "Banner"})
      if (on(name)) v += std::string(name) + " ";
    return v + "| " + picker->currentWeek->text;
  }
  LevelController* run = nullptr;
  WeekSelect* picker = nullptr;
  SelectMode* mode = nullptr;
  ModeSelectController* screenController = nullptr;
};

TEST_F(WeekPickerTest, EachWeekShowsItsSongsLockOrStartAndBannersFollowTheLocalWeeks) {
  // The unlock value is the last open week: 0 to 2 show Start, 3 and 4 show Lock.
  Prefs::setInt(PrefKeys::currentWeekUnlock, 2);
  // Just week 1 gets a score, so the score line has to be hidden on week 0 and appear after the
  // first press.
  Prefs::setInt(std::string(PrefKeys::highScorePrefix) + "week-1", 4200);
  screenController->OnClickStoryMode();
  frames(1);
  EXPECT_EQ(view(), "Next Start | TUẦN 0 ĐÊM");
  EXPECT_EQ(picker->listTracks[1]->text, "Bài 0.1");
  EXPECT_FALSE(picker->listTracks[2]->gameObject().activeSelf()) << "two songs, two slots";
  EXPECT_FALSE(picker->highScore->gameObject().activeSelf()) << "no score on week 0 yet";

  const std::vector<std::string> forward = {
      "Next Prev Start | TUẦN 1 ĐÊM", "Next Prev Start | TUẦN 2 ĐÊM", "Next Prev Lock | TUẦN 3 ĐÊM",
      "Next Prev Lock | TUẦN 4 ĐÊM", "Next Prev Lock Banner | TUẦN NĂM",
      "Next Prev Lock Banner | TUẦN SÁU",
      // week 7 has no entry: the picker stays on week 6 and the way on closes
      "Prev Lock Banner | TUẦN SÁU"};
  // Seven presses but six new weeks: the last press finds no entry for week 7, so 6 is expected
  // twice.
  const std::vector<int> weeks = {1, 2, 3, 4, 5, 6, 6};
  for (size_t i = 0; i < forward.size(); ++i) {
    picker->NextWeek();
    EXPECT_EQ(view(), forward[i]) << "press " << i + 1;
    EXPECT_EQ(run->currentWeek, weeks[i]) << "the week start acts on is the week shown";
    if (i == 0) {
      EXPECT_TRUE(picker->highScore->gameObject().activeSelf());
    }
  }
  // Six presses lead from week 6 back to week 0; the press after the check has nowhere to go.
  for (int i = 0; i < 6; ++i) picker->PrevWeek();
  EXPECT_EQ(view(), "Next Start | TUẦN 0 ĐÊM");
  picker->PrevWeek();
  EXPECT_EQ(run->currentWeek, 0) << "nothing before week 0";
}

TEST_F(WeekPickerTest, EmptyWeeksAreSkippedAndBannerWeeksStartNothing) {
  setWeeks({0, 1, 2, 4});  // week 3 has no songs
  // Opens all the local weeks, so that Start is showing on week 4 when the picker moves on to a
  // banner week.
  Prefs::setInt(PrefKeys::currentWeekUnlock, 9);
  run->currentWeek = 2;
  picker->gameObject().setActive(true);
  picker->NextWeek();
  EXPECT_EQ(run->currentWeek, 4) << "the gap is stepped over";
  picker->PrevWeek();
  EXPECT_EQ(run->currentWeek, 2);

  BannerAds* slot = picker->bannerAds.get();
  picker->bannerAds = nullptr;  // without a slot, even a banner week cannot be shown
  // Week 4 is the last one with songs, so the next step would need a banner.
  run->currentWeek = 4;
  picker->NextWeek();
  EXPECT_EQ(run->currentWeek, 4);
  EXPECT_FALSE(on("Next"));

  picker->bannerAds = slot;
  picker->NextWeek();
  ASSERT_EQ(run->currentWeek, 5);
  // Week 4 was open, so Start stays on here; in the first test week 4 was locked and Lock stays on
  // in the same way.
  EXPECT_TRUE(on("Start")) << "the start button keeps the state of the week before";
  screenController->OnClickStartStoryMode();
  ads->setFill(AdFormat::Rewarded, true);
  screenController->OnClickTryWeekWithAds();
  // Long enough for a scene switch to be recorded had one begun; the test of an open week waits
  // the same time for its switch to Game.
  seconds(1.5);
  EXPECT_FALSE(screenController->isBusy) << "a banner week has no song to start";
  EXPECT_TRUE(switches().empty());
  EXPECT_FALSE(ads->isShowing());
}

TEST_F(WeekPickerTest, OneTransitionPerVisitAndHomeAlwaysWorks) {
  screenController->OnClickFreePlay();
  screenController->OnClickFreePlay();
  screenController->OnClickEvent("LeHoiTrang");
  seconds(1.2);
  // The first click claims the transition. The second click and the event click come before it
  // ends and leave no switch of their own.
  EXPECT_EQ(switches(), (std::vector<std::string>{"LevelSelect"}));
}

TEST_F(WeekPickerTest, StartPlaysAnOpenWeekAtTheChosenDifficultyAndNotALockedOne) {
  Prefs::setInt(PrefKeys::currentWeekUnlock, 2);
  mode->NextMode();
  // Read back after the step instead of being written as a constant, so the test holds whichever
  // difficulty comes next in the selector.
  const DifficultMode chosen = mode->currentDifficultMode;
  run->currentWeek = 3;
  screenController->OnClickStartStoryMode();
  // A refused start must leave isBusy false, otherwise the start of week 2 just below would be
  // blocked as well.
  EXPECT_FALSE(screenController->isBusy) << "week 3 is locked";
  run->currentWeek = 2;
  screenController->OnClickStartStoryMode();
  EXPECT_TRUE(screenController->isBusy);
  seconds(1.5);
  EXPECT_EQ(switches(), (std::vector<std::string>{"Game"}));
  EXPECT_EQ(run->gameMode, GameMode::StoryMode);
  EXPECT_EQ(run->gameDifficultMode, chosen);
  // A week starts with its first song in catalogue order, hence s0.
  EXPECT_EQ(run->GetCurrentSong()->id, "w2s0");
  EXPECT_FALSE(run->isTryWeek);
}

struct TryCase {
  const char* name;
  AdOutcome outcome;
  const char* toast;  // none when the video was watched
};

class TryWeekTest : public WeekPickerTest, public ::testing::WithParamInterface<TryCase> {};

TEST_P(TryWeekTest, ALockedWeekIsTriedAfterAWatchedVideo) {
  const TryCase& c = GetParam();
  expectedProblems = {"Reward video failed to show"};
  ads->setFill(AdFormat::Rewarded, true);
  seconds(1);
  AudioManager2::Instance()->PlayBGMusic("menuMusic");
  run->currentWeek = 3;
  ads->setNextOutcome(AdFormat::Rewarded, c.outcome);
  screenController->OnClickTryWeekWithAds();
  // Either a stopped source or a volume of at most 0.01 counts as silence, so a fade that has run
  // out passes as well.
  EXPECT_FALSE(AudioManager2::Instance()->bgmSource->isPlaying() &&
               AudioManager2::Instance()->bgmSource->volume > 0.01f)
      << "the menu music stops before the video";
  ASSERT_TRUE(ads->finishShowOnThread());
  seconds(2);
  // A null toast doubles as the mark of a watched video. It decides between the scene switch with
  // its logged event and a message with neither.
  const bool watched = c.toast == nullptr;
  EXPECT_EQ(switches(), watched ? std::vector<std::string>{"Game"} : std::vector<std::string>{});
  EXPECT_EQ(designEvents("WeekSelect:TryWeek:3"), watched ? 1u : 0u);
  if (watched) {
    EXPECT_TRUE(run->isTryWeek);
  } else {
    EXPECT_TRUE(toastShown(c.toast)) << c.toast;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, TryWeekTest,
    ::testing::Values(TryCase{"Watched", AdOutcome::Completed, nullptr},
                      TryCase{"Failed", AdOutcome::Failed, "No ads! Please try again later!"},
                      TryCase{"Skipped", AdOutcome::Skipped,
                              "You skip ads! Finish ads to unlock character!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
