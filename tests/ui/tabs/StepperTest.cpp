/*
 * Checks an option stepper that moves an index through a list of objects, shows the current one
 * and hides the arrow that leads nowhere. The fixture wires options, buttons and callbacks first
 * and then steps one frame, in which the stepper takes over the buttons' click handlers. Presses
 * then travel from a button through the stepper to the callbacks, which append to `raised`, so the
 * tests can compare index, visible option, arrows and callbacks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "src/ui/tabs/CustomSelectOptionUI.h"

namespace game {
namespace {

// A stepper with `count` options and next / previous buttons, through its first frame.
struct StepperWorld {
  engine::World world;
  CustomSelectOptionUI* stepper = nullptr;
  engine::Button* next = nullptr;
  engine::Button* previous = nullptr;
  std::vector<engine::GameObject*> options;
  std::vector<std::string> raised;
  int oldHandler = 0;

  // Everything is wired before the step at the end, because the stepper sets itself up in that
  // frame. The handlers capture `this`, so the struct must stay where it was built.
  StepperWorld(int count, bool wrap, bool withSelect = false) {
    stepper = world.createObject("Stepper")->addComponent<CustomSelectOptionUI>();
    stepper->isCircleLoop = wrap;
    for (int i = 0; i < count; ++i) {
      options.push_back(world.createObject("Option" + std::to_string(i)));
      stepper->optionObjs.push_back(options.back());
    }
    next = world.createObject("Next")->addComponent<engine::Button>();
    previous = world.createObject("Previous")->addComponent<engine::Button>();
    stepper->btnNext = next;
    stepper->btnPrevious = previous;
    if (withSelect) {
      auto* select = world.createObject("Select")->addComponent<engine::Button>();
      select->onClick.add([this] { ++oldHandler; });
      stepper->btnSelection = select;
    }
    // `oldHandler` counts calls to handlers the stepper should have removed, here and on the
    // select button, so it has to stay 0.
    next->onClick.add([this] { ++oldHandler; });  // replaced at the first frame
    stepper->onNextAction = [this](int i) { raised.push_back("next " + std::to_string(i)); };
    stepper->onPreviousAction = [this](int i) { raised.push_back("prev " + std::to_string(i)); };
    world.step(1.0 / 60);
  }
  int shown() const {
    int index = -1, count = 0;
    for (size_t i = 0; i < options.size(); ++i)
      if (options[i]->activeSelf()) index = static_cast<int>(i), ++count;
    // -2 marks several visible options, so that this cannot pass for a valid index or for -1, none
    // visible.
    return count > 1 ? -2 : index;
  }
};

// One press from a given start. An empty `raised` means the press must not call back at all, as at
// either end without wrapping. A single wrapping option does call back, although its index returns
// to 0.
struct Case {
  bool wrap;
  int count;
  int start;
  bool pressNext;
  int index;
  std::optional<std::string> raised;
  bool nextShown;
  bool previousShown;
};

TEST(Stepper, NextAndPreviousButtonsMoveTheIndexRaiseTheCallbackAndSetTheArrows) {
  const Case cases[] = {
      {false, 3, 0, true, 1, "next 1", true, true},
      {false, 3, 1, true, 2, "next 2", false, true},
      {false, 3, 2, true, 2, std::nullopt, false, true},
      {false, 3, 0, false, 0, std::nullopt, true, false},
      {false, 3, 2, false, 1, "prev 1", true, true},
      {false, 1, 0, true, 0, std::nullopt, false, false},
      {true, 3, 2, true, 0, "next 0", true, true},
      {true, 3, 0, false, 2, "prev 2", true, true},
      {true, 1, 0, true, 0, "next 0", true, true},
      // No options: the index stays -1 until wrapping moves it, and nothing touches the
      // arrows, which keep the state the scene gave them.
      {false, 0, 0, true, -1, std::nullopt, true, true},
      {false, 0, 0, false, -1, std::nullopt, true, true},
      {true, 0, 0, true, 0, "next 0", true, true},
      {true, 0, 0, false, -1, "prev -1", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "wrap " << c.wrap << ", " << c.count << " options, at "
                                      << c.start << ", " << (c.pressNext ? "next" : "previous"));
    StepperWorld w(c.count, c.wrap);
    // A start of 0 changes nothing, as the stepper is already there after its first frame; with no
    // options it is out of range and the index stays -1.
    w.stepper->SetCurrentSelection(c.start);
    ASSERT_TRUE(w.raised.empty()) << "setting the selection raises nothing";
    (c.pressNext ? w.next : w.previous)->press();
    // With wrapping and no options, next goes from -1 to 0, while previous goes to -2, which is
    // below 0 and wraps to the last index, count - 1, so -1 again.
    EXPECT_EQ(w.stepper->GetCurrentSelection(), c.index);
    // The index alone is not enough: with no options it can be 0 while there is nothing to show.
    EXPECT_EQ(w.shown(), c.index >= 0 && c.index < c.count ? c.index : -1)
        << "exactly the current option is shown";
    if (c.raised)
      EXPECT_EQ(w.raised, std::vector<std::string>{*c.raised});
    else
      EXPECT_TRUE(w.raised.empty());
    EXPECT_EQ(w.next->gameObject().activeSelf(), c.nextShown);
    EXPECT_EQ(w.previous->gameObject().activeSelf(), c.previousShown);
  }
}

TEST(Stepper, StartsOnTheFirstOptionAndReplacesTheButtonsOwnHandlers) {
  StepperWorld w(3, false, true);
  EXPECT_EQ(w.stepper->optionCount, 3);
  EXPECT_EQ(w.stepper->GetCurrentSelection(), 0);
  EXPECT_EQ(w.shown(), 0);
  EXPECT_FALSE(w.previous->gameObject().activeSelf()) << "nothing before the first option";
  w.next->press();
  // One press of each button takes the index from 0 to 2, and both raise the "next" callback.
  w.stepper->btnSelection->press();  // the select button steps forward too
  EXPECT_EQ(w.stepper->GetCurrentSelection(), 2);
  EXPECT_EQ(w.oldHandler, 0) << "handlers added before the first frame are removed";
  EXPECT_EQ(w.raised, (std::vector<std::string>{"next 1", "next 2"}));
}

TEST(Stepper, SetCurrentSelectionIgnoresTheCurrentANegativeOrAnOutOfRangeIndex) {
  StepperWorld w(3, false);
  w.stepper->SetCurrentSelection(1);
  // 1 is the current index and 3 the first one past the end of three options.
  for (int bad : {1, -1, 3, 40}) {
    w.stepper->SetCurrentSelection(bad);
    EXPECT_EQ(w.stepper->GetCurrentSelection(), 1) << bad;
    EXPECT_EQ(w.shown(), 1) << bad;
  }
  EXPECT_TRUE(w.raised.empty());
}

TEST(Stepper, AButtonThatOutlivesTheStepperDoesNothing) {
  StepperWorld w(3, false);
  // The button is a separate object and stays alive with the stepper's handler on it. `w.stepper`
  // must not be used from here on.
  w.world.destroy(&w.stepper->gameObject());
  w.world.step(1.0 / 60);
  w.next->press();
  EXPECT_TRUE(w.raised.empty());
}

}  // namespace
}  // namespace game
