/*
 * Drives Character through its note events and checks the outcome on its animator, renderer and
 * transform. The table suite builds a fresh world per row, strikes one pose, advances a step and
 * compares the name of the state reached. The fixture tests after it cover what a state name can't
 * show: tint, tempo-dependent speeds, renderer lookup, points and sorting. Poses become visible
 * only after a step, whereas colours, speeds and positions are read straight after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/data/GameConfig.h"
#include "tests/gameplay/stage/StageTestRig.h"

namespace game {
namespace {

using stagetest::controllerWith;
using stagetest::makeCharacter;
using stagetest::numbered;
using stagetest::stateAfterStep;

// Idle has no entry because it takes a tempo, not a lane index.
enum class Pose { Sing, LongStart, LongEnd, Miss };

struct PoseCase {
  // Doubles as the test's name suffix, so it must be unique and made only of letters, digits and
  // underscores.
  const char* what;
  Pose pose;
  // The only triggers the controller declares, which decides whether an index is used directly,
  // falls back or does nothing.
  std::vector<std::string> triggers;
  bool swapped;
  int index;
  const char* expectedState;  // "Rest": no trigger was set
};

void play(Character& c, Pose pose, int index) {
  switch (pose) {
    case Pose::Sing:
      c.Sing(index);
      break;
    case Pose::LongStart:
      c.SingLongStart(index);
      break;
    case Pose::LongEnd:
      c.SingLongEnd(index);
      break;
    case Pose::Miss:
      c.MissNote(index);
      break;
  }
}

class CharacterPoses : public ::testing::TestWithParam<PoseCase> {};

TEST_P(CharacterPoses, SetsTheMirroredOrFallbackTrigger) {
  const PoseCase& p = GetParam();
  engine::LogCapture log;
  engine::World world;
  Character* c = makeCharacter(world, "Dad", controllerWith(p.triggers));
  // Must precede play(), so that mirroring is in force when the index is turned into a trigger.
  c->isSwapCharacter = p.swapped;
  play(*c, p.pose, p.index);
  EXPECT_EQ(stateAfterStep(world, *c), p.expectedState) << p.what;
  // Missing parameters are skipped without a word.
  EXPECT_FALSE(log.contains("unknown parameter")) << p.what;
}

// Both bounds are included, giving Sing0 to Sing3. Indices from 4 up then have no trigger of their
// own and exercise the fallback.
const auto kLanes = numbered("Sing", 0, 3);
const auto kAllSing = numbered("Sing", 0, 7);

// Unswapped 6 finds no Sing6 and uses 6 - 4 = 2; 11 likewise ends at lane 3. Swapped 4 looks for
// Sing7 first, and only then reduces to lane 0, which mirrors to 3. Lanes 0 and 3 trade places
// while 1 stays. Misses are mirrored but never reduced, so MissNote(5) sets nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterPoses,
    ::testing::Values(
        PoseCase{"SecondSetFallsBackToItsLane", Pose::Sing, kLanes, false, 6, "Sing2"},
        PoseCase{"Swapped4LooksFor7Then0MapsTo3", Pose::Sing, kLanes, true, 4, "Sing3"},
        PoseCase{"Swapped7FallsBackTo3MappedTo0", Pose::Sing, kLanes, true, 7, "Sing0"},
        PoseCase{"SwappedLeftSingsRight", Pose::Sing, kLanes, true, 0, "Sing3"},
        PoseCase{"SwappedDownStaysDown", Pose::Sing, kLanes, true, 1, "Sing1"},
        PoseCase{"UnswappedIndexUsedAsGiven", Pose::Sing, kLanes, false, 3, "Sing3"},
        PoseCase{"FullSetSwapped4Uses7", Pose::Sing, kAllSing, true, 4, "Sing7"},
        PoseCase{"FullSetKeeps5", Pose::Sing, kAllSing, true, 5, "Sing5"},
        PoseCase{"LaneWithoutTriggerDoesNothing", Pose::Sing, {"Sing0"}, false, 2, "Rest"},
        PoseCase{"IndicesBeyondTheTableFallBack", Pose::Sing, kLanes, false, 11, "Sing3"},
        PoseCase{"NegativeIndexDoesNothing", Pose::Sing, kLanes, false, -1, "Rest"},
        PoseCase{"LongStartFallsBack", Pose::LongStart, numbered("SingLongStart", 0, 3), true, 4,
                 "SingLongStart3"},
        PoseCase{"LongEndFallsBack", Pose::LongEnd, numbered("SingLongEnd", 0, 3), false, 5,
                 "SingLongEnd1"},
        PoseCase{"MissIsMirrored", Pose::Miss, numbered("MissNote", 0, 3), true, 0, "MissNote3"},
        PoseCase{"MissHasNoFallback", Pose::Miss, numbered("MissNote", 0, 3), false, 5, "Rest"}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.what); });

class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override { GameConfig::isShowCharacter = 1; }
  // One test turns the flag off. Restoring it here, even after a failed assertion, keeps later
  // tests in the same process from starting with hidden characters.
  void TearDown() override { GameConfig::isShowCharacter = 1; }
  engine::World world;
};

TEST_F(CharacterTest, MissTintsWithoutATriggerAndOnlyIdleOrASingRestoresTheColour) {
  Character* c = makeCharacter(world, "Dad", controllerWith(numbered("MissNote", 0, 3)));
  // Deliberately not white, so a reset to plain white would be noticed. The component already
  // exists by now, so normalColor has to be updated by hand.
  c->mainRenderer->color = engine::Color(0.9f, 0.8f, 0.7f, 1);
  c->normalColor = c->mainRenderer->color;
  // A copy, so the final comparisons still hold their meaning if a call were to alter the field.
  const engine::Color normal = c->normalColor;

  // There is no MissNote5 and a miss has no fallback: the state stays at Rest, yet the tint is
  // applied.
  c->MissNote(5);
  EXPECT_EQ(stateAfterStep(world, *c), "Rest");
  EXPECT_EQ(c->mainRenderer->color, engine::Color::fromBytes(85, 40, 193, 255));

  c->SingLongEnd(1);  // a hold ending keeps the miss colour
  EXPECT_EQ(c->mainRenderer->color, c->colorChangeWhenMiss);

  const std::vector<std::pair<const char*, std::function<void()>>> restorers = {
      {"Idle", [c] { c->Idle(120); }}, {"Sing", [c] { c->Sing(0); }}, {"SingLongStart", [c] {
                                                                         c->SingLongStart(0);
                                                                       }}};
  for (const auto& [name, restore] : restorers) {
    // Tints anew for each entry; otherwise the second one would start from the colour the first
    // had restored and pass without doing anything.
    c->MissNote(0);
    ASSERT_EQ(c->mainRenderer->color, c->colorChangeWhenMiss) << name;
    restore();
    EXPECT_EQ(c->mainRenderer->color, normal) << name;
  }
}

TEST_F(CharacterTest, SpeedsAreComputedOncePerTempo) {
  // The second list names float parameters. SingLongSpeed0 is left out, matching the empty clip
  // slot below.
  Character* c = makeCharacter(world, "Dad", controllerWith({}, {"IdleSpeed", "SingLongSpeed1"}));
  c->idleClip = std::make_shared<engine::AnimationClip>();
  c->idleClip->length = 0.5f;
  c->idleSpeedScale = 2;
  auto hold = std::make_shared<engine::AnimationClip>();
  hold->length = 0.25f;
  // The position in the list is the lane, so this clip feeds SingLongSpeed1. The null in slot 0
  // has to be tolerated.
  c->singLongClip = {nullptr, hold};
  engine::Animator& a = *c->animator;

  c->Idle(0);  // a first tempo of 0 changes nothing
  EXPECT_EQ(a.getFloat("IdleSpeed"), -1);
  EXPECT_EQ(c->lastBpm, 0);

  c->Idle(120);  // a beat of 0.5 s
  // Clip length x scale / beat: 0.5 x 2 / 0.5 = 2. The hold uses no scale: 0.25 / 0.5 = 0.5.
  EXPECT_FLOAT_EQ(c->idleSpeed, 2);
  EXPECT_FLOAT_EQ(a.getFloat("IdleSpeed"), 2);
  EXPECT_FLOAT_EQ(a.getFloat("SingLongSpeed1"), 0.5f);

  // A marker value: a recomputation at the same tempo would overwrite it with 2.
  a.setFloat("IdleSpeed", 7);
  c->Tick(120);  // same tempo: not recomputed
  EXPECT_EQ(a.getFloat("IdleSpeed"), 7);

  c->Idle(100);  // a beat of 0.6 s
  EXPECT_FLOAT_EQ(a.getFloat("IdleSpeed"), 0.5f * 2 / 0.6f);
  EXPECT_FLOAT_EQ(a.getFloat("SingLongSpeed1"), 0.25f / 0.6f);
  EXPECT_EQ(c->lastBpm, 100);
}

TEST_F(CharacterTest, LongStartClearsAPendingLongEnd) {
  std::vector<std::string> triggers = numbered("SingLongStart", 0, 3);
  for (auto& t : numbered("SingLongEnd", 0, 3)) triggers.push_back(t);
  Character* c = makeCharacter(world, "Dad", controllerWith(triggers));
  // Set directly on the animator and for another lane than the start below, so clearing only the
  // matching lane's end wouldn't be enough.
  c->animator->setTrigger("SingLongEnd2");
  c->SingLongStart(1);
  EXPECT_EQ(stateAfterStep(world, *c), "SingLongStart1");
  // A leftover trigger could be consumed one step late, which the first check alone would miss.
  EXPECT_EQ(stateAfterStep(world, *c), "SingLongStart1");
}

TEST_F(CharacterTest, FindsItsRendererOnAChildAndHidesItWhenCharactersAreOff) {
  // Has to be set before Character is added, since the renderer is expected to be hidden as soon
  // as addComponent returns. The renderer's colour is set beforehand for the same reason:
  // normalColor is taken from it then.
  GameConfig::isShowCharacter = 0;
  engine::GameObject* root = world.createObject("Mom");
  engine::GameObject* body = world.createObject("Body", &root->transform());
  auto* renderer = body->addComponent<engine::SpriteRenderer>();
  renderer->color = engine::Color(0.5f, 0.5f, 1, 1);
  auto* animator = root->addComponent<engine::Animator>();
  animator->setController(controllerWith(kLanes));
  auto* c = root->addComponent<Character>();

  EXPECT_EQ(c->mainRenderer.get(), renderer);
  EXPECT_EQ(c->animator.get(), animator);
  EXPECT_EQ(c->normalColor, engine::Color(0.5f, 0.5f, 1, 1));
  EXPECT_FALSE(renderer->enabled());
  c->Sing(2);  // the animations run either way
  EXPECT_EQ(stateAfterStep(world, *c), "Sing2");
}

TEST_F(CharacterTest, WithoutARendererPosesStillRunAndPointsUseTheObject) {
  engine::GameObject* o = world.createObject("Ghost");
  o->transform().localPosition = {2, 3, 0};
  auto* animator = o->addComponent<engine::Animator>();
  animator->setController(controllerWith(kLanes));
  auto* c = o->addComponent<Character>();
  EXPECT_FALSE(c->mainRenderer);
  // Neither a renderer to tint nor a MissNote trigger exists here; the call must simply pass and
  // leave the next pose working.
  c->MissNote(1);
  c->Sing(1);
  EXPECT_EQ(stateAfterStep(world, *c), "Sing1");
  EXPECT_EQ(c->GetCenterPosition(), engine::Vector3(2, 3, 0));
  EXPECT_EQ(c->GetSortingOrder(), 0);
}

TEST_F(CharacterTest, PointsFollowTheFootAndTheSpriteBounds) {
  Character* c = makeCharacter(world, "Dad", controllerWith({}));
  engine::GameObject* foot = world.createObject("Foot", &c->transform());
  foot->transform().localPosition = {0.5f, -1, 0};

  // The child named Foot isn't found by name: until footTranform is set, the object's own position
  // counts as the foot.
  EXPECT_EQ(c->GetFootPosition(), engine::Vector3(0, 0, 0));
  c->footTranform = &foot->transform();
  // Moves the object so that the foot lands on the point: (4, 1) - (0.5, -1) = (3.5, 2).
  c->SetPosition({4, 1, 0});
  EXPECT_EQ(c->transform().position(), engine::Vector3(3.5f, 2, 0));
  EXPECT_EQ(c->GetFootPosition(), engine::Vector3(4, 1, 0));

  // A 1 x 2 sprite standing on the object's origin.
  EXPECT_EQ(c->GetCenterPosition(), engine::Vector3(3.5f, 3, 0));
  EXPECT_EQ(c->GetBottomPosition(), engine::Vector3(3.5f, 2, 0));
  // The offset counts from the centre, not from the sprite's edges: 3.5 - 1.5 = 2 and 3.5 + 1.5 =
  // 5.
  c->offsetShowCam = 1.5f;
  EXPECT_EQ(c->GetLeftPosition(), engine::Vector3(2, 3, 0));
  EXPECT_EQ(c->GetRightPosition(), engine::Vector3(5, 3, 0));

  c->SetSortingOrder(7);
  EXPECT_EQ(c->GetSortingOrder(), 7);
  EXPECT_EQ(c->mainRenderer->sortingOrder, 7);

  c->focusScale = 1.4f;
  // focusScale has no effect until a focus transform is set.
  EXPECT_EQ(c->GetFocusScale(), engine::Vector3::one());
  c->focusCameraTranform = &foot->transform();
  EXPECT_EQ(c->GetFocusScale(), engine::Vector3::one() * 1.4f);
  EXPECT_EQ(c->GetFocusTransform(), &foot->transform());
}

TEST_F(CharacterTest, ChangeAnimatorSwapsTheController) {
  Character* c = makeCharacter(world, "Dad", controllerWith(kLanes));
  // Sing4 exists only in the new controller; with the old one Sing(4) would fall back to Sing0.
  auto other = controllerWith({"Sing0", "Sing1", "Sing2", "Sing3", "Sing4"});
  c->ChangeAnimator(other);
  EXPECT_EQ(c->animator->controller, other);
  c->Sing(4);
  EXPECT_EQ(stateAfterStep(world, *c), "Sing4");
}

}  // namespace
}  // namespace game
