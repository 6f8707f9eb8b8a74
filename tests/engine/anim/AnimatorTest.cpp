/*
 * Drives an Animator through a small JSON controller and checks states, events, sprites and tracks
 * after exact amounts of stepped time. The fixture parses the controller, puts a recorder and an
 * animator on one object, and leaves each test to set parameters and run frames. The parse tests
 * at the end need no world: they feed broken or extreme JSON and check which parts are kept and
 * what is logged.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// The clip times here are what the expected numbers below are worked out from. "Hit" can be
// entered from any state but is left only at the end of its clip, and "Angry" reuses the idle clip
// without the speed parameter.
constexpr const char* kCharacter = R"({
  "parameters": [ { "name": "Hit", "type": "trigger" },
                  { "name": "IdleSpeed", "type": "float", "default": 1 },
                  { "name": "Loud", "type": "bool" },
                  { "name": "Lane", "type": "int", "default": 2 } ],
  "clips": [
    { "name": "idle", "length": 1, "loop": true,
      "sprites": [ [0, "dad/idle0"], [0.5, "dad/idle1"] ],
      "events": [ { "time": 0.5, "function": "Beat", "int": 3 } ] },
    { "name": "hit", "length": 0.5,
      "sprites": [ [0, "dad/hit0"], [0.3, "missing/hit1"] ],
      "tracks": [ { "property": "position.y", "keys": [ [0, 0], [0.5, 1] ] } ],
      "events": [ { "time": 0.25, "function": "Hurt", "string": "ouch" } ] } ],
  "states": [ { "name": "Idle", "clip": "idle", "speedParameter": "IdleSpeed" },
              { "name": "Hit", "clip": "hit" },
              { "name": "Angry", "clip": "idle" } ],
  "defaultState": "Idle",
  "transitions": [
    { "from": "*", "to": "Hit", "conditions": [ { "parameter": "Hit" } ] },
    { "from": "Hit", "to": "Idle", "exitTime": 1, "duration": 0 },
    { "from": "Idle", "to": "Angry", "conditions": [
        { "parameter": "Loud" }, { "parameter": "Lane", "mode": "greater", "value": 2 } ] } ] })";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sprites are resolved during parsing, so "missing/hit1" already turns up null here and not
    // when its frame is due.
    controller = AnimatorController::parse(kCharacter, "dad", animtest::fakeSprite);
    ASSERT_NE(controller, nullptr);
    object = world.createObject("Dad");
    recorder = object->addComponent<animtest::Recorder>();
    animator = object->addComponent<Animator>();
    animator->setController(controller);
  }
  void run(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) world.step(dt);
  }

  // Has to exist before SetUp parses the controller, because a test looks for the missing-sprite
  // message logged there.
  engine::LogCapture log;
  std::shared_ptr<AnimatorController> controller;
  engine::World world;
  // This pointer and the two below refer to things made through the world; the tests do not delete
  // them.
  engine::GameObject* object = nullptr;
  animtest::Recorder* recorder = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerEntersStateFiresEventOnceThenExitTimeReturns) {
  run(1);
  animator->setTrigger("Hit");
  run(1);  // transition, then 0.1 s into "hit"
  EXPECT_TRUE(animator->isInState("Hit"));
  EXPECT_EQ(recorder->count("Hurt"), 0u);
  run(2);  // 0.3 s: the 0.25 s event has passed
  ASSERT_EQ(recorder->count("Hurt"), 1u);
  EXPECT_EQ(recorder->calls.back().arg.kind, engine::AnimationEventArg::Kind::String);
  EXPECT_EQ(recorder->calls.back().arg.stringValue, "ouch");
  // The track rises from 0 to 1 over 0.5 s, so 0.3 s into the clip y is 0.3 / 0.5 = 0.6.
  EXPECT_NEAR(object->transform().localPosition.y, 0.6f, 1e-4f);
  run(2);  // clip over (0.5 s); the exit-time transition runs on the next frame
  run(1);
  EXPECT_TRUE(animator->isInState("Idle"));
  EXPECT_EQ(recorder->count("Hurt"), 1u);
  // The trigger was consumed: no second trip into "Hit".
  run(3);
  EXPECT_TRUE(animator->isInState("Idle"));
  // The missing frame was logged at load and is skipped, not shown as empty.
  EXPECT_TRUE(log.contains("missing sprite 'missing/hit1'"));
  for (const auto& s : recorder->sprites) EXPECT_NE(s, "<none>");
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerLoopEvenWhenFramesSkipSeveral) {
  animator->speed = 5;  // 0.3 s frames move 1.5 s of a 1 s loop
  run(4, 0.3);          // 6 s of clip time: events at 0.5, 1.5, ... 5.5
  EXPECT_EQ(recorder->count("Beat"), 6u);
  EXPECT_EQ(recorder->calls.front().arg.intValue, 3);
  // Normalised time keeps counting across loops instead of wrapping: 4 frames * 0.3 s * speed 5 =
  // 6 s of a 1 s clip, which reads 6.
  EXPECT_NEAR(animator->getCurrentAnimatorStateInfo().normalizedTime, 6.0f, 1e-3f);
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePoseWithoutEvents) {
  animator->speed = 0;
  run(10);
  EXPECT_EQ(animator->getCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  animator->speed = 1;
  // The two speeds multiply, so 1 * 0 holds the clip just as an animator speed of 0 does.
  animator->setFloat("IdleSpeed", 0);  // speed multiplier 0 too
  run(10);
  EXPECT_EQ(animator->getCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_TRUE(recorder->calls.empty());
  // Posing at a normalised time still works while paused (the health bar relies on it).
  animator->speed = 0;
  // play() takes normalised time and needs no transition. 0.8 of the 0.5 s clip is 0.4 s, where
  // the track gives y = 0.8, and with speed 0 the pose stays there without reaching the exit time.
  ASSERT_TRUE(animator->play("Hit", 0, 0.8f));
  run(3);
  const auto info = animator->getCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Hit");
  EXPECT_NEAR(info.normalizedTime, 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_NEAR(object->transform().localPosition.y, 0.8f, 1e-4f);
}

TEST_F(AnimatorTest, BoolAndIntConditionsAllHaveToHold) {
  // "Loud" alone must not be enough: the transition to "Angry" also wants "Lane" above 2, and its
  // default is exactly 2.
  animator->setBool("Loud", true);
  run(2);
  EXPECT_TRUE(animator->isInState("Idle"));  // Lane 2 is not greater than 2
  animator->setInteger("Lane", 3);
  run(1);
  EXPECT_TRUE(animator->isInState("Angry"));
}

TEST_F(AnimatorTest, ControllerSwapKeepsSharedParametersAndRestartsInDefaultState) {
  animator->setFloat("IdleSpeed", 2.5f);
  animator->setBool("Loud", true);
  animator->setTrigger("Hit");
  run(2);
  // Two frames of 0.1 s are well inside the 0.5 s "hit" clip, so the exit-time transition has not
  // run yet.
  ASSERT_TRUE(animator->isInState("Hit"));
  animator->setTrigger("Hit");  // pending again when the swap happens

  // No sprite source is passed since the clip has no sprites. No default state is named either, so
  // the only state, "Pose", becomes the default.
  auto other = AnimatorController::parse(R"({
    "parameters": [ { "name": "IdleSpeed", "type": "float" }, { "name": "Loud", "type": "int" },
                    { "name": "Hit", "type": "trigger" }, { "name": "Wave", "type": "trigger" } ],
    "clips": [ { "name": "pose", "length": 2 } ],
    "states": [ { "name": "Pose", "clip": "pose" } ] })",
                                         "mom");
  ASSERT_NE(other, nullptr);
  animator->controller = other;  // plain assignment counts as a swap too
  // No frame runs between the assignment and this query, so the animator has to notice the new
  // controller when asked, not at its next update.
  EXPECT_TRUE(animator->isInState("Pose"));
  EXPECT_FLOAT_EQ(animator->getFloat("IdleSpeed"), 2.5f);
  EXPECT_EQ(animator->getInteger("Loud"), 0);  // same name, other type: default
  EXPECT_TRUE(animator->hasParameter("Wave"));
  // Parameters that the new controller does not declare are gone after the swap, even if the old
  // one had them.
  EXPECT_FALSE(animator->hasParameter("Lane"));
  ASSERT_EQ(animator->animationClips().size(), 1u);
  EXPECT_FLOAT_EQ(animator->animationClips()[0].length, 2.0f);
}

TEST_F(AnimatorTest, HasParameterAndMisuseAreLoggedNotFatal) {
  struct Case {
    const char* name;
    bool has;
  };
  // Names match by exact case, so "hit" is not "Hit", and an empty name is simply not found.
  for (const Case& c : {Case{"Hit", true}, Case{"IdleSpeed", true}, Case{"Lane", true},
                        Case{"hit", false}, Case{"", false}, Case{"Sing7", false}})
    EXPECT_EQ(animator->hasParameter(c.name), c.has) << c.name;

  // Each misuse logs its own message and changes nothing: an unknown name, a float written to a
  // trigger, and a state that does not exist.
  animator->setTrigger("Sing7");
  animator->setFloat("Hit", 1);
  EXPECT_FALSE(animator->play("Nowhere"));
  EXPECT_TRUE(log.contains("setTrigger of unknown parameter 'Sing7'"));
  EXPECT_TRUE(log.contains("setFloat of parameter 'Hit', which is a trigger"));
  EXPECT_TRUE(log.contains("no state 'Nowhere' to play"));
  EXPECT_TRUE(animator->isInState("Idle"));

  // Without a controller the queries answer with empty values and stepping the world does nothing
  // to the animator's state.
  animator->setController(nullptr);
  EXPECT_FALSE(animator->hasParameter("Hit"));
  EXPECT_TRUE(animator->animationClips().empty());
  run(2);
  EXPECT_TRUE(animator->getCurrentAnimatorStateInfo().name.empty());
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeIsStopped) {
  world.time().timeScale = 0;
  // These frames add no clip time, neither now nor after the mode changes: the final reading is 3
  // * 0.1 s = 0.3, not 0.6.
  run(3);
  EXPECT_EQ(animator->getCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  run(3);
  EXPECT_NEAR(animator->getCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, ReceiverSwappingTheControllerMidEventIsSafe) {
  // "Solo" has no clip, so it can raise no events of its own and a second "Beat" could only come
  // from the old controller.
  auto other = AnimatorController::parse(
      R"({ "states": [ { "name": "Solo" } ], "parameters": [] })", "solo");
  recorder->onEvent = [&](const std::string&) { animator->setController(other); };
  animator->speed = 5;
  run(2, 0.3);  // several Beat events due in one frame; the first swaps the controller
  // Two frames cover 3 s of clip time, which would normally give beats at 0.5, 1.5 and 2.5. After
  // the first one swaps the controller, the events still due from the old clip are dropped.
  EXPECT_EQ(recorder->count("Beat"), 1u);
  EXPECT_TRUE(animator->isInState("Solo"));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLogged) {
  // The fixture's recorder pointer dangles from here on, so the rest of the test must not touch
  // it.
  world.destroyImmediate(recorder);
  run(6);
  EXPECT_TRUE(log.contains("Animation event 'Beat' on 'Dad' has no receiver"));
}

TEST(AnimatorControllerParse, BrokenFilesAreLoggedAndPartlyUsable) {
  engine::LogCapture log;
  // Text that does not parse and valid JSON whose root is an array are both refused with null.
  EXPECT_EQ(AnimatorController::parse("{ not json", "broken"), nullptr);
  EXPECT_EQ(AnimatorController::parse("[1, 2]", "list"), nullptr);
  EXPECT_TRUE(log.contains("Animator controller 'broken' is not a JSON object"));

  // Mixes usable entries with broken ones: parsing drops or neutralises the bad entry and keeps
  // the rest of the controller.
  auto partial = AnimatorController::parse(R"({
    "parameters": [ { "name": "A", "type": "trigger" }, { "name": "B", "type": "colour" } ],
    "states": [ { "name": "One", "clip": "nope", "speedParameter": "A" }, { "name": "Two" } ],
    "defaultState": "Three",
    "transitions": [ { "from": "One", "to": "Ghost", "conditions": [ { "parameter": "A" } ] },
                     { "from": "One", "to": "Two" },
                     { "from": "One", "to": "Two", "conditions": [ { "parameter": "A" } ] } ] })",
                                           "partial");
  ASSERT_NE(partial, nullptr);
  EXPECT_EQ(partial->parameters.size(), 1u);
  EXPECT_EQ(partial->states.size(), 2u);
  // References that cannot be resolved become -1. The clip "nope" does not exist, and "A" exists
  // but is a trigger, which cannot serve as a speed.
  EXPECT_EQ(partial->states[0].clip, -1);
  EXPECT_EQ(partial->states[0].speedParameter, -1);
  // An unknown default state falls back to the first one, index 0.
  EXPECT_EQ(partial->defaultState, 0);
  // Only the last transition survives. The first leads to an unknown state, and the second has
  // neither a condition nor an exit time that could ever start it.
  EXPECT_EQ(partial->transitions.size(), 1u);
  EXPECT_TRUE(log.contains("skipped parameter"));
  EXPECT_TRUE(log.contains("unknown clip 'nope'"));
  EXPECT_TRUE(log.contains("default state 'Three' unknown"));
  EXPECT_EQ(log.count("skipped transition"), 2u);
}

TEST(AnimatorControllerParse, NumbersOutOfRangeAndDeepNestingAreRefused) {
  engine::LogCapture log;
  // 1e10 does not fit a 32-bit int and 1e300 does not fit a float. A parameter with such a default
  // stays but starts at 0, while an event with such a value or time is dropped whole.
  auto c = AnimatorController::parse(R"({
    "parameters": [ { "name": "Big", "type": "int", "default": 1e10 },
                    { "name": "Ok", "type": "int", "default": 7 },
                    { "name": "Wide", "type": "float", "default": 1e300 } ],
    "clips": [ { "name": "c", "length": 1, "events": [
        { "time": 0.5, "function": "Hit", "int": 1e10 },
        { "time": 0.5, "function": "Hit", "float": 1e300 },
        { "time": 1e300, "function": "Hit" },
        { "time": 0.25, "function": "Hit", "int": 3 } ] } ],
    "states": [ { "name": "S", "clip": "c" } ] })",
                                     "ranges");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->parameters.size(), 3u);
  EXPECT_EQ(c->parameters[0].defaultInt, 0);
  EXPECT_EQ(c->parameters[1].defaultInt, 7);
  EXPECT_EQ(c->parameters[2].defaultFloat, 0.0f);
  EXPECT_EQ(log.count("default of"), 2u);
  ASSERT_EQ(c->clips.size(), 1u);
  ASSERT_EQ(c->clips[0].events.size(), 1u);
  EXPECT_EQ(c->clips[0].events[0].arg.intValue, 3);
  EXPECT_EQ(log.count("skipped an event"), 3u);

  log.clear();
  // The brackets are balanced and the text is well-formed JSON, so nesting depth is the only
  // reason to refuse it.
  const std::string deep =
      R"({"states": [{"name": )" + std::string(8000, '[') + std::string(8000, ']') + "}]}";
  EXPECT_EQ(AnimatorController::parse(deep, "deep"), nullptr);
  EXPECT_TRUE(log.contains("nests deeper than"));
}

}  // namespace
