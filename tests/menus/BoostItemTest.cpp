/*
 * Drives a boost button through a rewarded video and checks that the run's flag, the in-use mark
 * and the analytics event agree with the video's outcome. Each parameter row seeds the flag,
 * scripts one outcome on the fake ad network, presses the button and finishes the show by hand.
 * The flag lives in the LevelController and the item only mirrors it, so the run must exist before
 * the item does. A separate test reads the labels made from the configured factors.
 */
#include <string>

#include "engine/ui/Button.h"
#include "src/menus/BoostItem.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::AdOutcome;

struct BoostCase {
  const char* name;
  BoostType type;
  bool alreadyOn;
  AdOutcome outcome;
  bool on;  // the boost after the video, and so its mark
};

class BoostItemTest : public MenuTest, public ::testing::WithParamInterface<BoostCase> {};

// Returns a reference, so the same helper seeds the flag before the press and reads it afterwards.
bool& flagOf(LevelController& run, BoostType type) {
  switch (type) {
    case BoostType::Health:
      return run.isBoostHealth;
    case BoostType::SpeedDown:
      return run.isBoostSpeedDown;
    case BoostType::SpeedUp:
      return run.isBoostSpeedUp;
  }
  return run.isBoostHealth;
}

TEST_P(BoostItemTest, TheVideoDecidesTheBoostAndTheMarkFollowsIt) {
  const BoostCase& c = GetParam();
  ads->setFill(AdFormat::Rewarded, true);
  // Allows this warning without requiring it: TearDown only rejects logged problems that match no
  // entry, so the rows that log nothing pass too.
  expectedProblems = {"Reward video failed to show"};
  LevelController& run = makeRun();
  seconds(1);
  // Set before the item exists, so its first frame already has to show the right mark.
  flagOf(run, c.type) = c.alreadyOn;
  engine::GameObject* button = world().createObject("Boost");
  button->addComponent<engine::Button>();
  auto* item = button->addComponent<BoostItem>();
  item->boostType = c.type;
  item->gInUse = world().createObject("InUse", &button->transform());
  item->txtInfo = makeText("Info", button);
  frames(1);
  EXPECT_EQ(item->gInUse->activeSelf(), c.alreadyOn) << "the mark shows the boost as it stands";

  // The outcome has to be scripted before the press that starts the show.
  ads->setNextOutcome(AdFormat::Rewarded, c.outcome);
  button->getComponent<engine::Button>()->press();
  ASSERT_TRUE(ads->finishShowOnThread());
  frames(3);
  EXPECT_EQ(flagOf(run, c.type), c.on);
  EXPECT_EQ(item->gInUse->activeSelf(), c.on);
  const std::string name = c.type == BoostType::Health      ? "Health"
                           : c.type == BoostType::SpeedDown ? "SpeedDown"
                                                            : "SpeedUp";
  // Without a current song the id is empty and the expected event name ends in a colon.
  const std::string songId = run.GetCurrentSong() ? run.GetCurrentSong()->id : "";
  EXPECT_EQ(designEvents("BoostItem:" + name + ":" + songId),
            c.outcome == AdOutcome::Completed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BoostItemTest,
    ::testing::Values(
        BoostCase{"HealthWatched", BoostType::Health, false, AdOutcome::Completed, true},
        BoostCase{"SlowerSkipped", BoostType::SpeedDown, false, AdOutcome::Skipped, false},
        BoostCase{"FasterFailed", BoostType::SpeedUp, false, AdOutcome::Failed, false},
        BoostCase{"OnAndSkippedStaysOn", BoostType::Health, true, AdOutcome::Skipped, true},
        BoostCase{"OnAndFailedStaysOn", BoostType::SpeedUp, true, AdOutcome::Failed, true}),
    [](const auto& info) { return std::string(info.param.name); });

// TEST_F gives this test no parameter, so GetParam must not be called here.
TEST_F(BoostItemTest, LabelsShowTheConfiguredFactors) {
  makeRun();
  // Only the slow-down factor is changed, so 0.75 must appear in the middle label alone. TearDown
  // restores the defaults for later tests.
  GameConfig::boostSpeedDownRate = 0.75f;
  std::vector<std::string> shown;
  for (BoostType type : {BoostType::Health, BoostType::SpeedDown, BoostType::SpeedUp}) {
    auto* item = world().createObject("Boost")->addComponent<BoostItem>();
    item->boostType = type;
    item->txtInfo = makeText("Info", &item->gameObject());
    frames(1);
    shown.push_back(item->txtInfo->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x0.75", "x2"}));
}

}  // namespace
}  // namespace game::testing
