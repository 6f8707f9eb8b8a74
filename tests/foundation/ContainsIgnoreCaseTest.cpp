/*
 * Checks GameUtils::ContainsIgnoreCase over a table of lists and texts, and
 * GameUtils::HasAnimatorParameter on a controller parsed from a short JSON text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "src/foundation/GameUtils.h"

namespace game {
namespace {

struct ContainsCase {
  std::vector<std::string> array;
  std::string text;
  bool expected;
};

TEST(ContainsIgnoreCase, WholeElementMatchAfterLowerCasing) {
  // Capitals stand in the list in some rows and in the searched text in others, so both sides have
  // to be lowered. The literals with \xFF are split because a hex escape would otherwise take the
  // following A as one more digit.
  const std::vector<ContainsCase> cases = {
      {{"nang-som", "Tutorial"}, "tutorial", true},
      {{"tutorial"}, "TUTORIAL", true},
      {{"đường về"}, "ĐƯỜNG VỀ", true},
      {{"ẮẰẲẴẶ Ơ Ư Ỹ"}, "ắằẳẵặ ơ ư ỹ", true},
      {{"ÀÉÎÕÜ Ÿ"}, "àéîõü ÿ", true},
      {{"ΑΒΓ Ά"}, "αβγ ά", true},
      {{"ПРИВЕТ Ё"}, "привет ё", true},
      {{"tutorial"}, "tut", false},        // equality, not a substring
      {{"đường về"}, "duong ve", false},   // diacritics are not folded
      {{"e\xCC\x81"}, "\xC3\xA9", false},  // no normalisation either
      {{}, "tutorial", false},
      {{"", "x"}, "", true},
      {{"\xFF"
        "A"},
       "\xFF"
       "a",
       true},  // malformed bytes compare as themselves
  };
  for (const ContainsCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameUtils::ContainsIgnoreCase(c.array, c.text), c.expected);
  }
}

}  // namespace
}  // namespace game

TEST(HasAnimatorParameter, NeedsAnAnimatorAndAnExactName) {
  engine::World world;
  auto* animator = world.createObject("A")->addComponent<engine::Animator>();
  auto controller = engine::AnimatorController::parse(
      R"({"parameters":[{"name":"idle","type":"trigger"}],"states":[]})", "c", {});
  animator->setController(controller);
  EXPECT_TRUE(game::GameUtils::HasAnimatorParameter("idle", animator));
  // Unlike the list search above, parameter names are compared with their case. A null animator
  // answers false.
  EXPECT_FALSE(game::GameUtils::HasAnimatorParameter("Idle", animator));
  EXPECT_FALSE(game::GameUtils::HasAnimatorParameter("idle", nullptr));
}
