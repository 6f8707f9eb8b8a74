/*
 * Checks the song triggers together with what sets them off: collider contacts, beats and direct
 * calls. Most tests wire a component to targets they can observe, such as a counter, a sound
 * source or an animator state, fire it once and look at the result. Several put null or destroyed
 * entries into the lists a trigger walks, because it must pass over them and still reach the
 * entries behind. Each test builds its own world, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UiCall.h"
#include "src/song/SongComponents.h"
#include "src/song/beat/BPMTick.h"
#include "src/song/trigger/AnimationClipTrigger.h"
#include "src/song/trigger/AnimationTick.h"
#include "src/song/trigger/ColliderDetector.h"
#include "src/song/trigger/LogicTrigger.h"
#include "src/song/trigger/PlaySoundTrigger.h"
#include "tests/audio/SoundTestWorld.h"
#include "tests/song/beat/CountTrigger.h"

namespace game {
namespace {

using testing::countTrigger;

TEST(ColliderDetectorTest, FiresOnlyForADetectorWithAListedTag) {
  struct Case {
    const char* name;
    bool otherHasDetector;
    const char* otherID;
    int fired;
  };
  // The matching tag is second in otherIDs, so the whole list has to be searched, and the
  // comparison is exact: "Hero" does not match "hero".
  const Case cases[] = {
      {"same tag", true, "hero", 1},
      {"other case", true, "Hero", 0},
      {"no detector", false, "", 0},
  };
  for (const auto& c : cases) {
    int fired = 0;
    engine::World world;
    auto* detector = world.createObject("Gate")->addComponent<ColliderDetector>();
    detector->otherIDs = {"enemy", "hero"};
    detector->triggers = {countTrigger(world, fired)};
    engine::GameObject* other = world.createObject("Other");
    if (c.otherHasDetector) other->addComponent<ColliderDetector>()->myID = c.otherID;
    // The contact is reported by hand, so this test covers the tag rule without any physics.
    detector->OnContact(*other);
    EXPECT_EQ(fired, c.fired) << c.name;
  }
}

TEST(ColliderDetectorTest, ATriggerContactFiresOncePerEnterIn2DAnd3D) {
  for (const bool is3D : {false, true}) {
    const char* kind = is3D ? "3D" : "2D";
    int gateFired = 0;
    int heroFired = 0;
    engine::World world;
    // Each body gets a trigger collider of the chosen kind, a detector and its own counter, so the
    // two sides of a contact can be told apart.
    auto body = [&](const char* name, float x, const char* id, std::vector<std::string> otherIDs,
                    int& fired) {
      engine::GameObject* o = world.createObject(name);
      o->transform().localPosition = {x, 0, 0};
      if (is3D)
        o->addComponent<engine::BoxCollider>()->isTrigger = true;
      else
        o->addComponent<engine::BoxCollider2D>()->isTrigger = true;
      auto* detector = o->addComponent<ColliderDetector>();
      detector->myID = id;
      detector->otherIDs = std::move(otherIDs);
      detector->triggers = {countTrigger(world, fired)};
      return o;
    };
    body("Gate", 0, "gate", {"hero"}, gateFired);
    engine::GameObject* hero = body("Hero", 5, "hero", {}, heroFired);
    // The position is set directly, and the steps that follow let the physics notice the change.
    // At x = 5 the boxes are apart, at 0.5 they overlap.
    auto moveHeroTo = [&](float x, int frames) {
      hero->transform().localPosition = {x, 0, 0};
      for (int i = 0; i < frames; ++i) world.step(0.02);
    };

    moveHeroTo(5, 2);
    EXPECT_EQ(gateFired, 0) << kind << ": apart";
    // Four frames of overlap must still give one firing, since only the enter counts.
    moveHeroTo(0.5f, 4);
    EXPECT_EQ(gateFired, 1) << kind << ": once while the contact lasts";
    moveHeroTo(5, 2);
    EXPECT_EQ(gateFired, 1) << kind << ": leaving does nothing";
    moveHeroTo(0.5f, 2);
    EXPECT_EQ(gateFired, 2) << kind << ": a new enter fires again";
    EXPECT_EQ(heroFired, 0) << kind << ": the hero reacts to no tag";
  }
}

TEST(PlaySoundTriggerTest, PlaysEveryClipInOrderAtTheStoredEffectsVolume) {
  testing::SoundWorld w("play-sound-trigger");
  w.prefs().setFloat(AudioPrefKeys::SFX_VOLUME_KEY, 0.6f);
  auto* trigger = w.world.createObject("Sounds")->addComponent<PlaySoundTrigger>();
  // The gap sits between two real clips, so the long one is heard only if the trigger goes on past
  // it. It takes no source, but accounts for the single "Not found" in the log.
  trigger->listAudioClip = {testing::toneClip("short", 0.1), nullptr,
                            testing::toneClip("long", 0.3)};
  w.step();

  engine::LogCapture log;
  trigger->Trigger();
  const auto& pool = w.manager().audioSourcesSFX;
  ASSERT_EQ(pool.size(), 2u) << "one source per clip; the missing clip plays nothing";
  for (const auto& source : pool) EXPECT_FLOAT_EQ(source->volume, 0.6f);
  EXPECT_NEAR(w.secondsUntilSilent(*pool[0]), 0.1, 0.05) << "the first clip on the first source";
  EXPECT_TRUE(pool[1]->isPlaying());
  // Waiting for the first source used up about 0.1 s, so about 0.2 s of the 0.3 s clip is left.
  // This holds only if both clips started together.
  EXPECT_NEAR(w.secondsUntilSilent(*pool[1]), 0.2, 0.05) << "the second clip goes on alone";
  EXPECT_EQ(log.count("Not found"), 1u);
}

// Two states; the trigger `name` moves the animator from Idle to Hit.
std::shared_ptr<engine::AnimatorController> controllerWithTrigger(const std::string& name) {
  // The name is pasted unescaped into the JSON as the parameter and as the condition, so it must
  // not contain quotes or backslashes. The "*" lets the transition start from any state.
  const std::string text = R"({"parameters": [{"name": ")" + name + R"(", "type": "trigger"}],
    "clips": [{"name": "still", "length": 1, "loop": true}],
    "states": [{"name": "Idle", "clip": "still"}, {"name": "Hit", "clip": "still"}],
    "defaultState": "Idle",
    "transitions": [{"from": "*", "to": "Hit", "conditions": [{"parameter": ")" +
                           name + R"("}]}]})";
  return engine::AnimatorController::parse(text, name);
}

TEST(AnimationTickTest, EachBeatSetsTheTriggerOnlyOnAnimatorsThatHaveIt) {
  engine::LogCapture log;
  engine::World world;
  auto* with = world.createObject("With")->addComponent<engine::Animator>();
  with->setController(controllerWithTrigger("Beat"));
  auto* without = world.createObject("Without")->addComponent<engine::Animator>();
  without->setController(controllerWithTrigger("Other"));
  engine::GameObject* gone = world.createObject("Gone");
  auto* goneAnimator = gone->addComponent<engine::Animator>();

  auto* tick = world.createObject("Tick")->addComponent<AnimationTick>();
  tick->triggerName = "Beat";
  // The animator that has the trigger comes last, so it reaches Hit only if the tick gets past the
  // one without it and the destroyed one.
  tick->animators = {without, goneAnimator, with};
  world.destroyImmediate(gone);

  auto* clock = world.createObject("Clock")->addComponent<BPMTick>();
  clock->bpm = 60;
  // The clock is given the object, not the component, and finds the AnimationTick on it as the
  // receiver.
  clock->listTick = {&tick->gameObject()};
  // The first beat falls in the first step, so this one short step must both set the trigger and
  // move the animator to Hit.
  world.step(0.01);
  EXPECT_TRUE(with->isInState("Hit")) << "the beat set the trigger";
  EXPECT_TRUE(without->isInState("Idle"));
  EXPECT_FALSE(log.contains("unknown parameter"));
}

TEST(AnimationClipTriggerTest, PlaysEachListedAnimationThatIsStillThere) {
  engine::World world;
  auto legacy = [&](const char* name) {
    auto* a = world.createObject(name)->addComponent<engine::Animation>();
    // Automatic play is off, so an animation that plays later was started by the trigger; the
    // assertion before Trigger() confirms it.
    a->playAutomatically = false;
    a->clip = std::make_shared<engine::AnimationClip>();
    a->clip->length = 1;
    return a;
  };
  engine::Animation* first = legacy("First");
  engine::Animation* gone = legacy("Gone");
  engine::Animation* last = legacy("Last");
  auto* trigger = world.createObject("Clips")->addComponent<AnimationClipTrigger>();
  // The destroyed and the null entry stand between the live ones, so last plays only if the loop
  // skips both.
  trigger->animations = {first, gone, nullptr, last};
  world.destroyImmediate(&gone->gameObject());
  ASSERT_FALSE(first->isPlaying());
  trigger->Trigger();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(last->isPlaying());
}

TEST(LogicTriggerTest, RaisesTheWiredActionsAndTheSceneBoundCalls) {
  engine::World world;
  // Scene-bound calls name their method as text, so the song actions are registered with this
  // world before one is raised.
  registerSongActions(engine::UiActions::of(world));
  auto* trigger = world.createObject("Logic")->addComponent<LogicTrigger>();
  trigger->Trigger();  // nothing wired: nothing happens
  std::vector<std::string> order;
  int fired = 0;
  trigger->onTrigger.add([&] { order.push_back("code"); });
  auto* next = countTrigger(world, fired);
  // The bound call targets a second trigger, so its counter shows that the name "Trigger" was
  // resolved and run, while order records only the handler added in code.
  trigger->onTriggerCalls = {{next, "Trigger", ""}};
  trigger->Trigger();
  EXPECT_EQ(order, std::vector<std::string>{"code"});
  EXPECT_EQ(fired, 1) << "a bound call fires another trigger";
}

}  // namespace
}  // namespace game
