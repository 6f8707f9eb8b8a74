/*
 * Exercises the selection panel that previews, unlocks and puts to use characters and, with
 * another template folder, stages. Tests build a panel from a list of cells, set preferences and
 * the ad network's behaviour, then open it. Previews load over several frames, so a test waits for
 * the preview before it reads the buttons, which follow from the cell's lock, price, event and
 * use. A table covers the sixteen combinations of those four, and the remaining tests take quick
 * clicks, bad ids, missing defaults and placement.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/gameplay/stage/MapData.h"
#include "src/song/beat/BPMTick.h"
#include "src/ui/AlphaLoading.h"
#include "tests/menus/select/SelectTestWorld.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::AdOutcome;

// locked, priced (coin > 0), given by an event, in use
using CellState = std::tuple<bool, bool, bool, bool>;

// Builds the test name of a state. The parts keep all sixteen combinations distinct and contain
// just letters, as the test framework requires; locked, unpriced, event, not in use becomes
// "LockedFreeEvent".
std::string stateName(const CellState& s) {
  return std::string(std::get<0>(s) ? "Locked" : "Open") + (std::get<1>(s) ? "Priced" : "Free") +
         (std::get<2>(s) ? "Event" : "") + (std::get<3>(s) ? "InUse" : "");
}

class CellStateTable : public SelectTest, public ::testing::WithParamInterface<CellState> {};

TEST_P(CellStateTable, ThePreviewAndTheUseShowTheButtonsTheCellAllows) {
  const auto [locked, priced, event, used] = GetParam();
  stubScene("FixEvent");
  // A cell is given as id, price and event scene. The first cell is plain and serves as the item
  // in use when the hero is not.
  makePanel({{"fix-first"}, {"fix-hero", priced ? 5 : 0, event ? "FixEvent" : ""}});
  if (!locked) unlock("fix-hero");
  // Written before Open, because opening previews the stored item.
  Prefs::setString("T-InUseCharacter", used ? "fix-hero" : "fix-first");
  panel->Open();
  ASSERT_TRUE(previewed(used ? "Hero" : "First"));

  cell("fix-hero")->OnClick();
  ASSERT_TRUE(previewed("Hero"));
  std::string preview;
  // The preview offers one button at most: use for an open item not yet in use, video for a locked
  // one without a price, coin for a locked one with a price and no event. A locked item with both
  // price and event therefore shows none.
  if (!locked && !used) preview += "use ";
  if (locked && !priced) preview += "video ";
  if (locked && priced && !event) preview += "coin ";
  // Each word was added with a space behind it, so the last character is cut before comparing.
  EXPECT_EQ(buttons(), preview.empty() ? "none" : preview.substr(0, preview.size() - 1))
      << "after the preview";
  EXPECT_EQ(videoCaption(), event ? "EVENT" : "FREE");
  EXPECT_EQ(videoMarkShown(), !event) << "the video mark of the video button";
  EXPECT_EQ(panel->tCoinNumber->text, priced ? "5" : "0");
  EXPECT_EQ(panel->tName->text, "name of fix-hero");
  EXPECT_EQ(panel->tDescription->text, "about fix-hero");
  CharacterSelectCell* hero = cell("fix-hero");
  EXPECT_TRUE(hero->isSelect && hero->gSelect->activeSelf());
  EXPECT_EQ(hero->isLock, locked);
  EXPECT_EQ(hero->gLock->activeSelf(), locked);
  EXPECT_EQ(hero->isInUse, used);

  // Called in all states, also where the preview offers no use button. The hero becomes the item
  // in use even when locked, and the buttons are then worked out by a second rule: a locked item
  // with price and event had none before and gets coin now.
  panel->OnPreviewUse();
  std::string use;
  if (locked && !priced) use += "video ";
  if (locked && priced) use += "coin ";  // the use path does not look at the event
  EXPECT_EQ(buttons(), use.empty() ? "none" : use.substr(0, use.size() - 1)) << "after the use";
  EXPECT_EQ(inUse(), "fix-hero");
  EXPECT_TRUE(hero->isInUse && hero->gInUse->activeSelf());
  // Using one item has to take the mark off the other, so that a single cell counts as in use.
  EXPECT_FALSE(cell("fix-first")->isInUse);
}

INSTANTIATE_TEST_SUITE_P(States, CellStateTable,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool(),
                                            ::testing::Bool()),
                         [](const auto& info) { return stateName(info.param); });

TEST_F(SelectTest, AFirstOpenWithoutAKeyPreviewsAndUsesTheFirstCell) {
  makePanel({{"fix-first"}, {"fix-hero"}});
  int changes = 0;
  panel->onCharacterChange.add([&] { ++changes; });
  ASSERT_FALSE(Prefs::hasKey("T-InUseCharacter"));
  panel->Open();
  EXPECT_FALSE(behind->activeSelf()) << "what the panel covers is hidden";
  ASSERT_TRUE(previewed("First"));
  EXPECT_EQ(inUse(), "fix-first") << "written as the item in use";
  EXPECT_TRUE(unlocked("fix-first"));
  EXPECT_FALSE(unlocked("fix-hero"));
  EXPECT_TRUE(cell("fix-first")->isInUse && cell("fix-first")->isSelect);
  EXPECT_EQ(changes, 0) << "the default item is no change";
  EXPECT_EQ(buttons(), "none");

  unlock("fix-hero");
  cell("fix-hero")->OnClick();
  ASSERT_TRUE(previewed("Hero"));
  EXPECT_EQ(buttons(), "use");
  panel->OnPreviewUse();
  EXPECT_EQ(inUse(), "fix-hero");
  // Opening put the default item to use without a notification, so this is the first one counted.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(designEvents("Game:T-CharacterSelect:fix-hero"), 1u);
  panel->OnPreviewUse();
  EXPECT_EQ(changes, 1) << "using the item in use again changes nothing";

  panel->Reset();
  // Reset drops the stored key, not just the marks on the cells, which brings the panel back to
  // the state before its first opening.
  EXPECT_FALSE(Prefs::hasKey("T-InUseCharacter"));
  EXPECT_TRUE(cell("fix-first")->isInUse) << "without a key the first cell counts as in use";
  EXPECT_FALSE(cell("fix-hero")->isInUse);

  expectedProblems = {"interstitial", "Interstitial"};
  panel->Close();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(behind->activeSelf());
  panel->Open();
  EXPECT_EQ(previews().size(), 1u) << "a second opening only shows the panel";
}

struct VideoCase {
  const char* name;
  // Whether a rewarded video is available. When it is not, no show begins and the outcome of the
  // case plays no part.
  bool fill;
  AdOutcome outcome;
  bool unlocks;
  // Text is compared when there is some. Use an empty string for no message and not null, since
  // the test reads the first character.
  const char* toast;
};

class VideoUnlock : public SelectTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoUnlock, AWatchedVideoUnlocksAndUsesTheItem) {
  const VideoCase& c = GetParam();
  expectedProblems = {"Reward", "reward"};
  makePanel({{"fix-first"}, {"fix-hero"}});
  ads->setFill(AdFormat::Rewarded, c.fill);
  panel->Open();
  cell("fix-hero")->OnClick();
  ASSERT_TRUE(previewed("Hero"));
  ASSERT_EQ(buttons(), "video");
  ads->setNextOutcome(AdFormat::Rewarded, c.outcome);
  panel->OnPreviewUnlockWithAds();
  EXPECT_EQ(ads->isShowing(), c.fill);
  // A show can be finished just when one was opened, which the fill decides.
  if (c.fill) {
    ASSERT_TRUE(ads->finishShow());
  }
  frames(40);
  // The unlock, the use, the buttons and the logged event hang on the same outcome. Without a full
  // view the first cell stays in use and the video button remains, so the player can try again.
  EXPECT_EQ(unlocked("fix-hero"), c.unlocks);
  EXPECT_EQ(inUse(), c.unlocks ? "fix-hero" : "fix-first");
  EXPECT_EQ(buttons(), c.unlocks ? "none" : "video") << "an unlocked item is in use at once";
  EXPECT_EQ(designEvents("Game:T-CharacterUnlock:fix-hero"), c.unlocks ? 1u : 0u);
  EXPECT_FALSE(AlphaLoading::HasInstance()) << "no overlay is left behind";
  if (*c.toast) {
    EXPECT_TRUE(toastShown(c.toast));
  } else {
    EXPECT_FALSE(toastShown("No ads or internet avaiable now! Please try later!"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, VideoUnlock,
    ::testing::Values(VideoCase{"Watched", true, AdOutcome::Completed, true, ""},
                      VideoCase{"Failed", true, AdOutcome::Failed, false,
                                "No ads or internet avaiable now! Please try later!"},
                      VideoCase{"Skipped", true, AdOutcome::Skipped, false, ""},
                      VideoCase{"NoVideo", false, AdOutcome::Completed, false,
                                "No ads or internet avaiable now! Please try later!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectTest, AnEventItemSendsThePlayerToItsEventInsteadOfAVideo) {
  stubScene("FixEvent");
  makePanel({{"fix-first"}, {"fix-hero", 0, "FixEvent"}});
  // A video is available here, so its absence shows that the event took precedence and not that
  // there was nothing to play.
  ads->setFill(AdFormat::Rewarded, true);
  panel->Open();
  cell("fix-hero")->OnClick();
  ASSERT_TRUE(previewed("Hero"));
  EXPECT_EQ(videoCaption(), "EVENT");
  // Clears the switches recorded so far, so that the comparison below sees just the jump to the
  // event.
  switches();
  panel->OnPreviewUnlockWithAds();
  EXPECT_FALSE(ads->isShowing());
  seconds(1.2);
  EXPECT_EQ(switches(), std::vector<std::string>{"FixEvent"});
  EXPECT_FALSE(unlocked("fix-hero")) << "the event gives it, not the button";
}

TEST_F(SelectTest, OfTwoQuickClicksOnlyTheSecondIsPreviewed) {
  makePanel({{"fix-first"}, {"fix-rival"}, {"fix-hero"}});
  panel->Open();
  ASSERT_TRUE(previewed("First"));
  // Covers a second click before the first load has had a frame and one after it has begun. Each
  // pass ends by going back to the first cell, so both start from the same preview.
  for (bool frameBetween : {false, true}) {
    SCOPED_TRACE(frameBetween ? "a frame between the clicks" : "both clicks in one frame");
    cell("fix-rival")->OnClick();
    if (frameBetween) frames(1);
    cell("fix-hero")->OnClick();
    ASSERT_TRUE(previewed("Hero"));
    // Gives a late load of the rival time to show up as a second preview.
    frames(20);
    ASSERT_EQ(previews().size(), 1u) << "the first load was dropped";
    EXPECT_EQ(panel->selectedCell.get(), cell("fix-hero"));
    EXPECT_FALSE(cell("fix-rival")->isSelect);
    cell("fix-first")->OnClick();
    ASSERT_TRUE(previewed("First"));
  }
}

TEST_F(SelectTest, AMissingTemplateLeavesThePreviewEmptyAndTheButtonsAsTheyWere) {
  expectedProblems = {"khong ton tai trong thu muc Resources/chars"};
  makePanel({{"fix-first"}, {"fix-missing"}});
  panel->Open();
  ASSERT_TRUE(previewed("First"));
  // An unlocked item that is not in use would bring up the use button. The buttons still read
  // "none" afterwards, which shows they were not worked out for the failed item.
  unlock("fix-missing");
  cell("fix-missing")->OnClick();
  frames(20);
  // The old preview is gone even though nothing replaced it, while the selected cell and the name
  // still belong to the first item.
  EXPECT_TRUE(previews().empty());
  EXPECT_TRUE(
      log.contains("Nhan vat fix-missing khong ton tai trong thu muc Resources/chars, hay "
                   "kiem tra lai characterModel cua o chon"));
  EXPECT_EQ(panel->selectedCell.get(), cell("fix-first"));
  EXPECT_EQ(buttons(), "none");
  EXPECT_EQ(panel->tName->text, "name of fix-first");
}

TEST_F(SelectTest, APathForAnIdIsNeverLoaded) {
  expectedProblems = {"not a plain name"};
  // The template fix-stage does exist under maps, where the stage test further down loads it, so
  // the empty preview comes from the check of the id and not from a missing file.
  makePanel({{"fix-first"}, {"../maps/fix-stage"}});
  panel->Open();
  ASSERT_TRUE(previewed("First"));
  cell("../maps/fix-stage")->OnClick();
  frames(20);
  EXPECT_TRUE(previews().empty());
  EXPECT_TRUE(log.contains("is not a plain name"));
}

TEST_F(SelectTest, AStoredIdThatNamesNoCellLeavesTheButtonsWithNothingToDo) {
  expectedProblems = {"Reward", "reward"};
  makePanel({{"fix-first"}, {"fix-hero"}});
  Prefs::setString("T-InUseCharacter", "gone-away");
  ads->setFill(AdFormat::Rewarded, true);
  panel->Open();
  frames(10);
  EXPECT_TRUE(previews().empty());
  // No cell matches the stored id, so nothing is selected. Use and unlock must both cope with
  // that, and the stored id is left as it is.
  EXPECT_FALSE(panel->selectedCell);
  panel->OnPreviewUse();
  panel->OnPreviewUnlockWithAds();
  EXPECT_FALSE(ads->isShowing());
  EXPECT_EQ(inUse(), "gone-away");
  EXPECT_TRUE(events->events().empty() || designEvents("Game:T-CharacterSelect:") == 0u);
}

TEST_F(SelectTest, APanelWithoutDefaultItemsStillOpensAndUses) {
  // The last argument lists the items that are open from the start; here it is empty. The first
  // cell is still put to use, but it stays locked and so offers the video.
  makePanel({{"fix-first"}, {"fix-hero"}}, {});
  int changes = 0;
  panel->onCharacterChange.add([&] { ++changes; });
  panel->Open();
  ASSERT_TRUE(previewed("First"));
  EXPECT_EQ(inUse(), "fix-first");
  EXPECT_EQ(changes, 1) << "no default to compare with: the first use is a change";
  EXPECT_EQ(buttons(), "video") << "nothing is unlocked from the start";
}

TEST_F(SelectTest, ACharacterIdlesToAHundredBeatsAtItsSelectionScaleAndAStageHidesItsCast) {
  makePanel({{"fix-hero"}}, {"fix-hero"});
  panel->customScale = 1.5f;
  panel->Open();
  ASSERT_TRUE(previewed("Hero"));
  engine::GameObject* hero = previews()[0];
  auto* beat = hero->getComponent<BPMTick>();
  ASSERT_NE(beat, nullptr);
  EXPECT_EQ(beat->bpm, 100);
  EXPECT_FLOAT_EQ(hero->transform().localScale.x, 3.0f) << "selection scale 2 x custom 1.5";
  EXPECT_EQ(hero->transform().localPosition.x, 0.0f) << "placed at the origin";
  EXPECT_EQ(hero->getComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder, 1000);
  frames(80);  // 0.6 s of beats at 100 bpm
  EXPECT_GE(beat->beatIndex, 1);

  // With the reset off, the preview keeps the position stored in its template, 2 units up, instead
  // of moving to the origin. The cell is clicked again so that the flag takes effect.
  panel->isResetPosition = false;
  panel->OnCellClick(cell("fix-hero"));
  ASSERT_TRUE(framesUntil([&] { return previews().size() == 1; }));
  EXPECT_FLOAT_EQ(previews()[0]->transform().localPosition.y, 2.0f) << "the template's place";
}

TEST_F(SelectTest, AStagePreviewHidesItsCharacters) {
  makePanel({{"fix-stage"}}, {"fix-stage"}, "maps");
  panel->Open();
  ASSERT_TRUE(previewed("FixStage"));
  MapData* stage = previews()[0]->getComponent<MapData>();
  ASSERT_NE(stage, nullptr);
  EXPECT_FALSE(stage->myPlayer->gameObject().activeSelf());
  EXPECT_FALSE(stage->opPlayer->gameObject().activeSelf());
  EXPECT_FALSE(stage->girlFriendPlayer->gameObject().activeSelf());
  // The backdrop has to stay visible, so hiding the whole stage would not pass.
  EXPECT_TRUE(previews()[0]->transform().find("Backdrop")->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
