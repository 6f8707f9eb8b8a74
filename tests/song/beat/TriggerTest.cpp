#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/data/Song.h"
#include "src/song/music/MusicController.h"
#include "src/song/music/MusicPlayer.h"
#include "src/song/trigger/AnimationTick.h"
#include "src/song/trigger/ColliderDetector.h"
#include "src/song/trigger/LogicTrigger.h"
#include "src/song/trigger/TimeMusicTrigger.h"

namespace game {
namespace {

// Counts how often it was fired.
struct CountTrigger : DoTrigger {
  int* fired = nullptr;
  void Trigger() override { ++*fired; }
};

CountTrigger* countTrigger(engine::World& world, int& fired) {
  auto* t = world.createObject("Count")->addComponent<CountTrigger>();
  t->fired = &fired;
  return t;
}

TEST(TimeMusicTriggerTest, FiresOnceInTheFirstFramePastItsTimeEvenAfterASkip) {
  int fired = 0;
  engine::AudioSystem audio{true};
  engine::World world;
  world.system<engine::AudioHub>().audio = &audio;
  world.addPhaseHook(engine::Phase::Render, [&] { audio.update(world.time().unscaledDeltaTime); });

  auto* trigger = world.createObject("AtTwelve")->addComponent<TimeMusicTrigger>();
  trigger->timeTrigger = 12.0f;
  trigger->listTrigger = {countTrigger(world, fired), nullptr};
  for (int i = 0; i < 5; ++i) world.step(1.0 / 60.0);
  EXPECT_EQ(fired, 0) << "no play session";

  engine::GameObject* music = world.createObject("Music");
  music->addComponent<MusicPlayer>();
  auto* controller = music->addComponent<MusicController>();
  auto song = std::make_shared<Song>();
  song->id = "skip";
  song->hasVocal = false;
  auto stage = std::make_shared<SongStage>();
  stage->musicInst = engine::AudioClip::create("s", 8000, 1, std::vector<float>(8000 * 30, 0.0f));
  MusicSession session;
  session.mapData = stage;
  controller->Init(song, session);
  controller->LoadMusic(song);
  world.step(1.0 / 60.0);
  controller->PlayMusic();
  controller->SetTimePlayMusic(11.9f);
  for (int i = 0; i < 3; ++i) world.step(1.0 / 60.0);
  EXPECT_EQ(fired, 0);
  controller->SetTimePlayMusic(20.0f);  // skip past the time
  for (int i = 0; i < 2 && fired == 0; ++i) world.step(1.0 / 60.0);
  EXPECT_EQ(fired, 1) << "fired in the frame that sees the skip";
  controller->SetTimePlayMusic(0.0f);
  world.step(1.0 / 60.0);
  controller->SetTimePlayMusic(15.0f);
  for (int i = 0; i < 5; ++i) world.step(1.0 / 60.0);
  EXPECT_EQ(fired, 1) << "fires once in its lifetime";
}

TEST(ColliderDetectorTest, FiresOnlyForADetectorWithAListedTag) {
  struct Case {
    const char* name;
    bool otherHasDetector;
    const char* otherID;
    int fired;
  };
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
    detector->OnContact(*other);
    EXPECT_EQ(fired, c.fired) << c.name;
  }
}

// Two states; the trigger `name` moves the animator from Idle to Hit.
std::shared_ptr<engine::AnimatorController> controllerWithTrigger(const std::string& name) {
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
  tick->animators = {without, goneAnimator, with};
  world.destroyImmediate(gone);

  auto* clock = world.createObject("Clock")->addComponent<BPMTick>();
  clock->bpm = 60;
  clock->listTick = {&tick->gameObject()};
  world.step(0.01);
  EXPECT_TRUE(with->isInState("Hit")) << "the beat set the trigger";
  EXPECT_TRUE(without->isInState("Idle"));
  EXPECT_FALSE(log.contains("unknown parameter"));
}

TEST(LogicTriggerTest, RaisesTheWiredActions) {
  engine::World world;
  auto* trigger = world.createObject("Logic")->addComponent<LogicTrigger>();
  trigger->Trigger();  // nothing wired: nothing happens
  int raised = 0;
  trigger->onTrigger.add([&] { ++raised; });
  trigger->Trigger();
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace game
