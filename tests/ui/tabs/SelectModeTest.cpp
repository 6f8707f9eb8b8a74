/*
 * Checks a difficulty stepper that starts on the current run's difficulty, shows the matching
 * option object and moves round in both directions. The fixture keeps a real ad manager running
 * beside it and counts ad requests through the recorded analytics events. Manager and run are
 * created before the stepper, which also has to work when both are gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/ui/tabs/SelectMode.h"
#include "tests/online/AdsTestWorld.h"

namespace game::testing {
namespace {

// The stepper beside a live ad manager whose pacing lets every "other" interstitial through,
// so each request shows up as one attempt in the analytics record.
class SelectModeTest : public AdsTest {
 protected:
  // The limits are set after the base SetUp, so nothing it assigns can override them, and before
  // the manager starts.
  void SetUp() override {
    AdsTest::SetUp();
    GameConfig::minTimeBetweenOtherAds = 0;
    GameConfig::minSongPlaysBeforeAds = 0;
    run = ui.world.createObject("Run")->addComponent<LevelController>();
    startManager();
    wait(61);  // past the pause after start-up
  }

  SelectMode& makeStepper(DifficultMode runMode) {
    // The difficulty and the option list must be in place before the frame below, in which the
    // stepper starts and picks its option.
    run->gameDifficultMode = runMode;
    engine::GameObject* object = ui.world.createObject("Mode");
    stepper = object->addComponent<SelectMode>();
    for (const char* name : {"Easy", "Normal", "Hard"})
      stepper->listDifficultMode.push_back(ui.world.createObject(name, &object->transform()));
    frames(1);
    return *stepper;
  }
  // Index of the one active option, -1 if none is active, -2 if several are.
  int shown() const {
    int index = -1;
    for (size_t i = 0; i < stepper->listDifficultMode.size(); ++i)
      if (stepper->listDifficultMode[i]->activeSelf()) index = index == -1 ? int(i) : -2;
    return index;
  }
  size_t requests() const { return designEvents("Ads:ShowAds:NotMain"); }

  LevelController* run = nullptr;
  SelectMode* stepper = nullptr;
};

TEST_F(SelectModeTest, StartsOnTheRunsDifficultyAndWrapsBothWaysAskingForOneAdPerChange) {
  SelectMode& mode = makeStepper(DifficultMode::hard);
  EXPECT_EQ(mode.currentDifficultMode, DifficultMode::hard);
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(requests(), 0u) << "starting asks for nothing";

  mode.NextMode();
  EXPECT_EQ(mode.currentDifficultMode, DifficultMode::easy) << "hard wraps to easy";
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(requests(), 1u);
  mode.PreviousMode();
  EXPECT_EQ(mode.currentDifficultMode, DifficultMode::hard) << "easy wraps to hard";
  mode.PreviousMode();
  EXPECT_EQ(mode.currentDifficultMode, DifficultMode::normal);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(requests(), 3u) << "one request per change";
  EXPECT_EQ(run->gameDifficultMode, DifficultMode::hard) << "the run's difficulty is only read";
}

TEST_F(SelectModeTest, WithoutARunOrAnAdManagerItStillSteps) {
  ui.world.destroy(&run->gameObject());
  ui.world.destroy(&manager->gameObject());
  // Lets the destruction settle before the new stepper starts. That stepper has no option objects
  // either, yet easy still steps back to hard, so wrapping does not depend on the list.
  frames(1);
  engine::GameObject* object = ui.world.createObject("Mode");
  stepper = object->addComponent<SelectMode>();
  frames(1);
  EXPECT_EQ(stepper->currentDifficultMode, DifficultMode::easy);
  stepper->PreviousMode();
  EXPECT_EQ(stepper->currentDifficultMode, DifficultMode::hard);
}

}  // namespace
}  // namespace game::testing
