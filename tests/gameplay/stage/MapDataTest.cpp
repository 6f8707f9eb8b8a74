/*
 * Checks how a stage exchanges its two characters, how a chosen character replaces one of the
 * stage's own, and how note ids are mapped. StageSwap builds a small stage and publishes a run
 * through the static LevelController::ins, whose swap flag the exchange depends on; StageReplace
 * runs the replacement on the same stage once per facing case. The mapping tests need no stage:
 * one fills the rows by hand, the other loads them from JSON files it writes first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/data/LevelController.h"
#include "src/gameplay/stage/MapData.h"
#include "src/gameplay/stage/NoteMappingData.h"
#include "src/gameplay/stage/StageComponents.h"
#include "tests/gameplay/stage/StageTestRig.h"
#include "tests/support/ScratchFolder.h"

namespace game {
namespace {

using stagetest::controllerWith;
using stagetest::makeCharacter;

// A stage root with a player on the right and an opponent on the left, each under its own
// spot, as stage templates place them.
class StageSwap : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current run, without its start-up work: only the flag is read.
    runObject = world.createObject("Run");
    // Has to come before addComponent, because a component added to an active object would start
    // up at once.
    runObject->setActive(false);
    LevelController::ins = runObject->addComponent<LevelController>();

    engine::GameObject* root = world.createObject("Stage");
    map = root->addComponent<MapData>();
    right = world.createObject("Right", &root->transform());
    // The two spots differ only in the sign of x, so a foot position tells which spot a character
    // stands on.
    right->transform().localPosition = {2, -1, 0};
    left = world.createObject("Left", &root->transform());
    left->transform().localPosition = {-2, -1, 0};
    player = makeCharacter(world, "Player", controllerWith({}), &right->transform());
    opponent = makeCharacter(world, "Opponent", controllerWith({}), &left->transform());
    // Only the player is flipped, and the sorting orders differ, so the tests can see whether
    // facing and order were exchanged.
    player->transform().localScale = {-1, 1, 1};
    player->SetSortingOrder(5);
    opponent->SetSortingOrder(3);
    map->myPlayer = player;
    map->opPlayer = opponent;
  }
  // The world is destroyed after TearDown, together with the fixture, so the static pointer has to
  // be cleared before its target goes.
  void TearDown() override { LevelController::ins = nullptr; }

  // Owns the objects created below; the raw pointers are borrowed and valid only while it lives.
  engine::World world;
  engine::GameObject* runObject = nullptr;
  MapData* map = nullptr;
  engine::GameObject* right = nullptr;
  engine::GameObject* left = nullptr;
  Character* player = nullptr;
  Character* opponent = nullptr;
};

TEST_F(StageSwap, WithoutPositionSwapOnlyTheReferencesChange) {
  map->isAllowSwapPosition = false;
  LevelController::ins->isSwapCharacter = true;
  // Set beforehand so that the check for false shows the flag being cleared, not merely never set.
  player->isSwapCharacter = true;
  map->SwapCharacter();
  EXPECT_EQ(map->myPlayer.get(), opponent);
  EXPECT_EQ(map->opPlayer.get(), player);
  EXPECT_EQ(player->transform().parent(), &right->transform());
  EXPECT_EQ(player->GetFootPosition(), engine::Vector3(2, -1, 0));
  EXPECT_EQ(player->transform().localScale.x, -1);
  EXPECT_FALSE(player->isSwapCharacter);
  EXPECT_FALSE(opponent->isSwapCharacter);
}

TEST_F(StageSwap, WithPositionSwapTheCharactersTradePlacesMirroredAndBack) {
  // isAllowSwapPosition keeps its default here, which has to permit the exchange of places.
  LevelController::ins->isSwapCharacter = true;
  map->SwapCharacter();
  EXPECT_EQ(map->myPlayer.get(), opponent);
  EXPECT_EQ(player->transform().parent(), &left->transform());
  EXPECT_EQ(opponent->transform().parent(), &right->transform());
  // Neither character has a foot transform, so the foot is the object's own position, now that of
  // the other's spot.
  EXPECT_EQ(player->GetFootPosition(), engine::Vector3(-2, -1, 0));
  EXPECT_EQ(opponent->GetFootPosition(), engine::Vector3(2, -1, 0));
  EXPECT_EQ(player->transform().localScale.x, 1);
  EXPECT_EQ(opponent->transform().localScale.x, -1);
  EXPECT_EQ(player->GetSortingOrder(), 3);
  EXPECT_EQ(opponent->GetSortingOrder(), 5);
  EXPECT_TRUE(player->isSwapCharacter);
  EXPECT_TRUE(opponent->isSwapCharacter);

  // A second call undoes the first: place, facing and sorting order return to the values from
  // SetUp.
  map->SwapCharacter();
  EXPECT_EQ(map->myPlayer.get(), player);
  EXPECT_EQ(player->GetFootPosition(), engine::Vector3(2, -1, 0));
  EXPECT_EQ(player->transform().localScale.x, -1);
  EXPECT_EQ(player->GetSortingOrder(), 5);
}

TEST_F(StageSwap, WithoutACurrentRunTheCharactersFaceTheirOwnSide) {
  // Replaces the run SetUp published. The references are still exchanged, but no character is
  // marked as swapped and the absence is logged.
  LevelController::ins = nullptr;
  engine::LogCapture log;
  map->SwapCharacter();
  EXPECT_EQ(map->myPlayer.get(), opponent);
  EXPECT_FALSE(player->isSwapCharacter);
  EXPECT_TRUE(log.contains("without a current run"));
}

struct ReplaceCase {
  bool chosenIsPlayerTemplate;
  bool stageIsPlayerTemplate;
  // The sign applied to the x scale: 1 when both templates face the same side, -1 when they
  // differ.
  float facing;
};

// StageSwap already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StageReplace : public StageSwap, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(StageReplace, TheChosenCharacterTakesThePlaceSizeAndFacingOfTheStagesOwn) {
  const ReplaceCase& p = GetParam();
  Character* chosen = makeCharacter(world, "Chosen", controllerWith({}));
  // A place, scale and sorting order unlike the stage's, so each value checked later can be traced
  // to the character it came from.
  chosen->transform().localPosition = {9, 9, 0};
  chosen->transform().localScale = {3, 3, 1};
  chosen->isPlayerTemplate = p.chosenIsPlayerTemplate;
  // The size ratio is chosen over stage: 1.5 / 0.5 = 3. It multiplies the stage character's scale,
  // so the chosen one's own (3, 3) plays no part.
  chosen->characterSelectionScale = 1.5f;
  chosen->SetSortingOrder(40);
  player->isPlayerTemplate = p.stageIsPlayerTemplate;
  player->characterSelectionScale = 0.5f;
  player->transform().localScale = {-2, 2, 1};

  map->SwapCharacter(*chosen, *player, true);

  EXPECT_EQ(chosen->transform().parent(), &right->transform());
  EXPECT_EQ(chosen->GetFootPosition(), engine::Vector3(2, -1, 0));
  // ratio 3: (3 x -2 x facing, 3 x 2)
  EXPECT_FLOAT_EQ(chosen->transform().localScale.x, -6 * p.facing);
  EXPECT_FLOAT_EQ(chosen->transform().localScale.y, 6);
  EXPECT_EQ(chosen->GetSortingOrder(), 5);
  // The stage's own one keeps its scale; the caller discards it.
  EXPECT_EQ(player->transform().parent(), nullptr);
  // Place and sorting order are truly exchanged: the stage's character ends up with no parent, at
  // (9, 9), with order 40.
  EXPECT_EQ(player->GetFootPosition(), engine::Vector3(9, 9, 0));
  EXPECT_EQ(player->transform().localScale, engine::Vector3(-2, 2, 1));
  EXPECT_EQ(player->GetSortingOrder(), 40);
}

INSTANTIATE_TEST_SUITE_P(Facing, StageReplace,
                         ::testing::Values(ReplaceCase{true, true, 1}, ReplaceCase{true, false, -1},
                                           ReplaceCase{false, true, -1},
                                           ReplaceCase{false, false, 1}),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) {
                           // The std::string is needed because two character literals can't be
                           // joined with +. The four rows yield four distinct names, such as
                           // PlayerReplacesOther.
                           return std::string(info.param.chosenIsPlayerTemplate ? "Player"
                                                                                : "Other") +
                                  "Replaces" +
                                  (info.param.stageIsPlayerTemplate ? "Player" : "Other");
                         });

TEST_F(StageSwap, AZeroSizeFactorOnTheStagesCharacterKeepsTheSize) {
  Character* chosen = makeCharacter(world, "Chosen", controllerWith({}));
  // As the divisor of the size ratio, 0 has no usable result; the stage character's scale is then
  // taken over unchanged.
  player->characterSelectionScale = 0;
  // Overrides the flipped scale from SetUp, so the expected result is a plain 1 on both axes.
  player->transform().localScale = {1, 1, 1};
  map->SwapCharacter(*chosen, *player, true);
  EXPECT_EQ(chosen->transform().localScale.x, 1);
  EXPECT_EQ(chosen->transform().localScale.y, 1);
}

TEST(NoteMapping, FirstMatchingRowWinsAndUnknownIdsMapToThemselves) {
  NoteMappingData data;
  // Id 5 appears twice: the first row gives 1 and the second is never reached. Ids 7 and -1 have
  // no row and come back as they are.
  data.list = {{5, 1}, {5, 2}, {6, 0}};
  const std::pair<int, int> cases[] = {{5, 1}, {6, 0}, {7, 7}, {-1, -1}};
  for (const auto& [id, mapped] : cases) EXPECT_EQ(data.GetMappedNoteId(id), mapped) << id;
}

TEST(NoteMapping, LoadsAsAResourceAndSkipsBadRows) {
  const auto folder = testsupport::processFolder("scratch", "mapping");
  std::filesystem::create_directories(folder / "maps");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(folder / "maps" / "mapping.json")
      << R"({ "list": [ { "id": 4, "mappingId": 0 }, { "id": "x" }, { "id": 9, "mappingId": 3 } ] })";
  // Valid JSON, but an array at the top level, which makes the load return null where a bad row
  // merely costs that row.
  std::ofstream(folder / "maps" / "broken.json") << "[1, 2]";

  engine::LogCapture log;
  engine::Resources resources(folder);
  // Has to precede the first load, which needs to know how to build a NoteMappingData.
  registerStageResources(resources);
  auto data = resources.load<NoteMappingData>("maps/mapping");
  ASSERT_TRUE(data);
  // Three rows go in and the one with a text id is dropped. Id 9 comes after it, so its mapping
  // shows that reading continues past a bad row.
  ASSERT_EQ(data->list.size(), 2u);
  EXPECT_EQ(data->GetMappedNoteId(9), 3);
  EXPECT_TRUE(log.contains("skipped row"));
  EXPECT_FALSE(resources.load<NoteMappingData>("maps/broken"));
  EXPECT_TRUE(log.contains("is not a JSON object"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
