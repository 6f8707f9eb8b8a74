/*
 * Checks how rewarded videos open songs and second sides on the song list, with presses on the
 * real buttons and a scripted ad network behind them. The fixture fixes the price of a song, and
 * two parameterised suites then follow the same path: script the fill and outcome, open the
 * screen, scroll to the row, tap, end the video, and compare the row, the store, the toast and the
 * design events. The outcome must be scripted before the tap, since the tap is what starts the
 * show. Two plain tests cover the label's lower limit and what the play tap hands to
 * LevelController.
 */
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "src/data/GameStatic.h"
#include "src/data/Song.h"
#include "src/menus/SwapCharacterSelect.h"
#include "tests/menus/songlist/SongListWorld.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::AdOutcome;

class SongListAds : public SongListScene {
 protected:
  void SetUp() override {
    SongListScene::SetUp();
    stubScene("Game");
    expectedProblems = {"Reward video", "rewarded", "Rewarded"};
    // Three videos per song, whatever the number unlocked.
    GameConfig::adsToUnlockTable = {{{99999, 3}, {99999, 3}, {99999, 3}}};
  }
  // Shows the row of `id` at the top of the list, as a scroll would.
  SongUI* scrollTo(const std::string& id) {
    // An id that is not in the list leaves the scroll position alone, and row() then returns null
    // unless a row already shows that id.
    for (size_t i = 0; i < list->listSongs.size(); ++i)
      if (list->listSongs[i]->id == id)
        list->scroller->setScrollPosition(list->scroller->rowTop(static_cast<int>(i)));
    // The list gets two frames to bind its row views to the new position before row() looks
    // through them.
    frames(2);
    return row(id);
  }
  // Ends the rewarded video on show; false when none was shown.
  bool watch() {
    if (!ads->finishShowOnThread()) return false;
    // The network answers on its own thread, so the result reaches the game in a later frame.
    // Checks made without these frames could run before the reward is counted.
    frames(3);
    return true;
  }
};

// One outcome of tapping the unlock button. watchedAfter is the stored count afterwards, where a
// negative value stands for the full price of the song. unlocked and plays are separate because a
// completed video plays the song even while it stays locked. An empty toast means no toast is
// checked.
struct UnlockCase {
  const char* name;
  bool fill;
  AdOutcome outcome;
  int watchedBefore;
  int watchedAfter;
  bool unlocked;
  bool plays;
  const char* toast;
};

class SongUnlock : public SongListAds, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(SongUnlock, ARewardedVideoCountsTowardsTheSongAndPlaysIt) {
  const UnlockCase& c = GetParam();
  ads->setFill(AdFormat::Rewarded, c.fill);
  GameStatic::setNumberAdsOfSong("nang-som", c.watchedBefore);
  openScreen();
  switches();
  // Its unlock button starts below the list's view, where a press cannot reach it.
  SongUI* nangSom = scrollTo("nang-som");
  ASSERT_NE(nangSom, nullptr);
  // Read from the row rather than written as 3, so the expected labels follow the price. With a
  // price of 3 and 2 videos watched the label reads x1; with none watched it reads x3.
  const int needed = nangSom->totalNumAdsToUnlock;
  ASSERT_GE(needed, 2);
  EXPECT_EQ(text(nangSom->numAdsRemainText.get()),
            "x" + std::to_string(std::max(needed - c.watchedBefore, 1)))
      << "never x0 or less on a locked row";
  ads->setNextOutcome(AdFormat::Rewarded, c.outcome);
  tapRow(nangSom, "UnlockButton");
  // Without fill no video comes up, so there is nothing to end and the toast is the whole answer.
  if (c.fill) {
    EXPECT_TRUE(watch());
  }
  frames(2);
  const int after = c.watchedAfter < 0 ? needed : c.watchedAfter;
  EXPECT_EQ(GameStatic::getNumberAdsOfSong("nang-som"), after);
  EXPECT_EQ(GameStatic::isSongUnlock("nang-som"), c.unlocked);
  EXPECT_EQ(nangSom->playButton->activeSelf(), c.unlocked);
  // One video out of three leaves the song locked but still plays it, and the label drops from x3
  // to x2.
  if (!c.unlocked && c.plays) {
    EXPECT_EQ(text(nangSom->numAdsRemainText.get()), "x" + std::to_string(needed - after));
  }
  if (c.toast[0] != '\0') {
    EXPECT_TRUE(toastShown(c.toast)) << c.toast;
  }
  // The switch to the game scene comes some time after the reward, so the test waits before it
  // reads the switches. The refused cases wait as long, which would also reveal a late switch.
  seconds(1.2);
  EXPECT_EQ(switches(), c.plays ? std::vector<std::string>{"Game"} : std::vector<std::string>{});
  if (c.plays) {
    EXPECT_EQ(LevelController::ins->GetCurrentSong()->id, "nang-som");
  }
  EXPECT_EQ(designEvents("FreePlay:WatchAds:nang-som"), c.plays ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SongUnlock,
    ::testing::Values(UnlockCase{"FirstVideo", true, AdOutcome::Completed, 0, 1, false, true, ""},
                      UnlockCase{"LastVideo", true, AdOutcome::Completed, 2, -1, true, true,
                                 "Unlock song success!"},
                      UnlockCase{"Skipped", true, AdOutcome::Skipped, 0, 0, false, false, ""},
                      UnlockCase{"Failed", true, AdOutcome::Failed, 0, 0, false, false,
                                 "No ads! Please try again later!"},
                      UnlockCase{"NoAdAtAll", false, AdOutcome::Completed, 0, 0, false, false,
                                 "No ads! Please try again later!"}),
    [](const auto& info) { return std::string(info.param.name); });

// One way to ask for a song's second side. For a side that is open by default no video is shown,
// so fill and outcome play no part there.
struct SideCase {
  const char* name;
  const char* song;
  bool fill;
  AdOutcome outcome;
  bool sideTwo;
  const char* toast;
};

class SideSwitch : public SongListAds, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideSwitch, TheSecondSideOpensByDefaultOrByOneVideo) {
  const SideCase& c = GetParam();
  ads->setFill(AdFormat::Rewarded, c.fill);
  openScreen();
  SongUI* ui = scrollTo(c.song);
  ASSERT_NE(ui, nullptr);
  SwapCharacterSelect& sides = *ui->swapCharacterSelect;
  // Taken before the tap, because the tap may remove the lock mark. It decides below whether a
  // video has to be watched and whether an unlock event is due.
  const bool openBefore = !sides.gLockChar2->activeSelf();
  ads->setNextOutcome(AdFormat::Rewarded, c.outcome);
  tapRow(ui, "Sides/Char2");
  if (!openBefore) {
    EXPECT_TRUE(watch());
  }
  frames(2);
  EXPECT_EQ(sides.isSwapCharacter, c.sideTwo);
  EXPECT_EQ(sides.gSelect2->activeSelf(), c.sideTwo);
  EXPECT_EQ(sides.gLockChar2->activeSelf(), !c.sideTwo) << "the lock mark goes with the lock";
  EXPECT_EQ(sides.char2Image->color.r, c.sideTwo ? 1.0f : 0.0f) << "white when open";
  if (c.toast[0] != '\0') {
    EXPECT_TRUE(toastShown(c.toast)) << c.toast;
  }
  // The event counts unlocks by video: a side open from the start sends none, and neither does a
  // skipped or failed video.
  EXPECT_EQ(designEvents(std::string("SwapCharacter:Unlock:") + c.song),
            !openBefore && c.sideTwo ? 1u : 0u);

  // The view shows other songs and comes back: every set-up starts on side 1.
  list->scroller->setScrollPosition(4000);
  frames(2);
  // The row is looked up again because the list reuses its views, so the earlier pointer may now
  // show another song.
  ui = scrollTo(c.song);
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->swapCharacterSelect->isSwapCharacter);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SideSwitch,
    ::testing::Values(SideCase{"DefaultOpen", "tutorial", false, AdOutcome::Completed, true, ""},
                      SideCase{"VideoWatched", "pho-dem", true, AdOutcome::Completed, true, ""},
                      SideCase{"VideoSkipped", "pho-dem", true, AdOutcome::Skipped, false,
                               "You skip ads! Finish ads to unlock character!"},
                      SideCase{"VideoFailed", "pho-dem", true, AdOutcome::Failed, false,
                               "No ads! Please try again later!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SongListAds, ALockedRowNeverAsksForZeroOrFewerVideos) {
  openScreen();
  SongUI* nangSom = row("nang-som");
  ASSERT_NE(nangSom, nullptr);
  // Sets the row directly, without touching the store, so that the label's limit is tested alone:
  // 0, -1 and -7 all have to read x1.
  for (int remaining : {0, -1, -7}) {
    nangSom->SetLockState(false, remaining);  // the target fell below the videos watched
    EXPECT_EQ(text(nangSom->numAdsRemainText.get()), "x1") << remaining;
  }
}

TEST_F(SongListAds, TheChosenSideAndDifficultyGoWithThePlayTap) {
  openScreen();
  SongUI* tutorial = row("tutorial");
  ASSERT_NE(tutorial, nullptr);
  tapRow(tutorial, "Sides/Char2");
  tapRow(tutorial, "Mode/Next");
  // Noted before the play tap, so the comparison does not depend on the row after the tap has
  // started the song.
  const DifficultMode chosen = tutorial->selectMode->currentDifficultMode;
  tapRow(tutorial, "PlayButton");
  EXPECT_TRUE(LevelController::ins->isSwapCharacter);
  EXPECT_EQ(LevelController::ins->gameDifficultMode, chosen);
}

}  // namespace
}  // namespace game::testing
