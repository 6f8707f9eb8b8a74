/*
 * Fires animation events by function name at an AnimationTool and checks what they change in the
 * game. An event goes from animationEvent through GameStatic::ins to the controller, and from
 * there to its map data, characters and health bar. Setting that static is therefore what makes a
 * game "running": tests that need one call runGame first, and one test leaves it out to show that
 * nothing changes. The last test replaces the hand-fired events with the stage's real intro clip.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Image.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameStatic.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/health/PlayerHealth2.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/AnimationTool.h"
#include "src/gameplay/stage/MapData.h"
#include "tests/gameplay/stage/StageEngine.h"
#include "tests/gameplay/stage/StageTestRig.h"

namespace game {
namespace {

using Arg = engine::AnimationEventArg;
using stagetest::controllerWith;
using stagetest::makeCharacter;

Arg intArg(int v) {
  Arg a;
  a.kind = Arg::Kind::Int;
  a.intValue = v;
  return a;
}
// String, Object and Resource arguments all carry their name or path in stringValue; the kind
// tells the tool how to resolve it.
Arg textArg(Arg::Kind kind, std::string v) {
  Arg a;
  a.kind = kind;
  a.stringValue = std::move(v);
  return a;
}

// A running game as the tool reaches it: the hub, its controller, a stage with three
// characters and a health bar. The hub, controller and bar sit on inactive objects so their
// start-up work (preferences, scene wiring) stays out of the way.
class AnimationToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hidden = world().createObject("Hidden");
    // Has to come before the components are added: on an active object they would begin their
    // start-up work as soon as they were attached.
    hidden->setActive(false);
    hub = hidden->addComponent<GameStatic>();
    game = hidden->addComponent<GameController>();
    bar = hidden->addComponent<HealthBar>();
    myIcon = hidden->addComponent<engine::Image>();
    bar->myIcon = myIcon;
    game->healthBar = bar;
    hub->gameController = game;

    engine::GameObject* root = world().createObject("Stage");
    map = root->addComponent<MapData>();
    player = makeCharacter(world(), "Player", controllerWith({}), &root->transform());
    opponent = makeCharacter(world(), "Opponent", controllerWith({}), &root->transform());
    girlfriend = makeCharacter(world(), "Girlfriend", controllerWith({}), &root->transform());
    map->myPlayer = player;
    map->opPlayer = opponent;
    map->girlFriendPlayer = girlfriend;
    game->mapData = map;

    engine::GameObject* animated = world().createObject("Intro", &root->transform());
    tool = animated->addComponent<AnimationTool>();
  }
  // Both statics may point at components in this fixture's world, which is destroyed with the
  // fixture. Left set, they would dangle into the next test.
  void TearDown() override {
    GameStatic::ins = nullptr;
    PlayerHealth2::ins = nullptr;
  }
  // The hub sits on an inactive object and does not register itself, so the static is set by hand,
  // and only in tests that want a game.
  void runGame() { GameStatic::ins = hub; }
  // Returns the tool's answer: true if it knows the function name, even when there was nothing to
  // change.
  bool fire(const char* function, const Arg& arg = {}) {
    return tool->animationEvent(function, arg);
  }
  engine::World& world() { return stage.world(); }

  // Owns the world and everything created in it; the raw pointers below only refer to those
  // objects.
  stagetest::StageEngine stage;
  engine::GameObject* hidden = nullptr;
  GameStatic* hub = nullptr;
  GameController* game = nullptr;
  HealthBar* bar = nullptr;
  engine::Image* myIcon = nullptr;
  MapData* map = nullptr;
  Character* player = nullptr;
  Character* opponent = nullptr;
  Character* girlfriend = nullptr;
  AnimationTool* tool = nullptr;
};

TEST_F(AnimationToolTest, FocusPicksTheCharacterByNumber) {
  runGame();
  // 0 is the girlfriend and 1 the player; any other number tried, including 7 and -1, falls to the
  // opponent.
  const std::pair<int, Character**> cases[] = {
      {0, &girlfriend}, {1, &player}, {2, &opponent}, {7, &opponent}, {-1, &opponent}};
  for (const auto& [who, expected] : cases) {
    // Cleared on each pass, because three rows in succession expect the opponent and a leftover
    // focus would satisfy them.
    game->focusedCharacter = nullptr;
    EXPECT_TRUE(fire("FocusCharacter", intArg(who)));
    EXPECT_EQ(game->focusedCharacter.get(), *expected) << who;
  }
  map->girlFriendPlayer = nullptr;
  // Starts from a set focus so that the clearing can be seen: a missing girlfriend must replace it
  // with null, not leave the player focused.
  game->focusedCharacter = player;
  fire("FocusCharacter", intArg(0));
  EXPECT_FALSE(game->focusedCharacter) << "no girlfriend re-centres the view";
}

TEST_F(AnimationToolTest, InMapReplacementsChangeOnlyTheReferenceAndRefreshTheIcons) {
  runGame();
  engine::LogCapture log;
  // A stand-in for the opponent under the stage, and a prop without a character.
  Character* twin = makeCharacter(world(), "Twin", controllerWith({}), &map->transform());
  twin->icon = std::make_shared<engine::Sprite>();
  world().createObject("Prop", &map->transform());

  // The two failures differ: Prop exists but has no character, while Nobody does not exist at all.
  // Both give the same warning and keep the current reference.
  fire("ChangeOpPlayerInMap", textArg(Arg::Kind::String, "Prop"));
  EXPECT_TRUE(log.contains("ChangeOpPlayerInMap Prop"));
  EXPECT_TRUE(log.contains("Doi nhan vat khong thanh cong - kiem tra lai - null"));
  EXPECT_EQ(map->opPlayer.get(), opponent);

  log.clear();
  fire("ChangeMyPlayerInMap", textArg(Arg::Kind::String, "Nobody"));
  EXPECT_TRUE(log.contains("Doi nhan vat khong thanh cong - kiem tra lai - null"));
  EXPECT_EQ(map->myPlayer.get(), player);

  // An Object argument is found by its name too, just like a String one.
  fire("ChangeMyPlayerInMap", textArg(Arg::Kind::Object, "Twin"));
  EXPECT_EQ(map->myPlayer.get(), twin);
  EXPECT_EQ(myIcon->sprite, twin->icon) << "the health bar shows the new character";
  EXPECT_TRUE(player->gameObject().activeSelf()) << "the replaced one is left as it was";

  // Calls the method directly with an object in place of a name. Twin now stands on both sides at
  // once, which the tool does not prevent.
  tool->ChangeOpPlayerInMap(&twin->gameObject());
  EXPECT_EQ(map->opPlayer.get(), twin);
}

TEST_F(AnimationToolTest, ControllersGoToTheNamedSide) {
  runGame();
  const auto other = stage.resources().load<engine::AnimatorController>("chars/default-op/anim");
  ASSERT_TRUE(other);
  const Arg res = textArg(Arg::Kind::Resource, "chars/default-op/anim");
  const std::pair<const char*, Character**> cases[] = {{"ChangeMyPlayer", &player},
                                                       {"ChangeOpponentPlayer", &opponent},
                                                       {"ChangeGirlfriendPlayer", &girlfriend}};
  for (const auto& [function, target] : cases) {
    EXPECT_TRUE(fire(function, res));
    // Compares references, so it relies on the tool's load of this path giving the same controller
    // as the load at the top of the test.
    EXPECT_EQ((*target)->animator->controller, other) << function;
  }
  map->girlFriendPlayer = nullptr;
  EXPECT_TRUE(fire("ChangeGirlfriendPlayer", res));  // no girlfriend: nothing to change

  // An event whose controller is missing or does not load leaves the character animated.
  engine::LogCapture log;
  // One event has no controller and the other names a path that does not load. The player already
  // carries the new controller from the loop above, so that is what must remain, with one warning
  // for each event.
  for (const Arg& broken : {Arg{}, textArg(Arg::Kind::Resource, "chars/no-such/anim")}) {
    EXPECT_TRUE(fire("ChangeMyPlayer", broken));
    EXPECT_EQ(player->animator->controller, other);
  }
  EXPECT_EQ(log.count("keeps its own"), 2u);
}

TEST_F(AnimationToolTest, HealthEventsMoveTheBarsAndCanEndPlay) {
  runGame();
  int deaths = 0;
  bar->onDie.add([&deaths] { ++deaths; });
  bar->maxHealth = 30;
  bar->health = 10;
  fire("ChangeMainPlayerHealth", intArg(3));
  // Each unit is worth 2: 10 + 3 x 2 = 16.
  EXPECT_EQ(bar->health, 16) << "a positive amount raises health by the decrease step";
  // Would take the bar far below zero; it stops at 0 and reports a single death.
  fire("ChangeMainPlayerHealth", intArg(-100));
  EXPECT_EQ(bar->health, 0);
  EXPECT_EQ(deaths, 1);

  fire("ChangePlayerHealth2", intArg(-5));  // no second health: nothing
  auto* second = hidden->addComponent<PlayerHealth2>();
  // Set by hand, since the component was added to the inactive object. The same event above ran
  // while this was null and had to pass without effect.
  PlayerHealth2::ins = second;
  game->gameState = GameState::PLAYING;
  fire("ChangePlayerHealth2", intArg(-5));
  EXPECT_EQ(second->currentHealth, 15);
}

TEST_F(AnimationToolTest, WithoutARunningGameNothingChanges) {
  const auto other = stage.resources().load<engine::AnimatorController>("chars/default-op/anim");
  engine::LogCapture log;
  game->focusedCharacter = player;
  bar->health = 10;
  // With a game running, -5 would focus the opponent and lower the bar, so both values would
  // visibly change if the events got through.
  for (const char* f : {"FocusCharacter", "ChangeMainPlayerHealth"}) fire(f, intArg(-5));
  fire("ChangeMyPlayerInMap", textArg(Arg::Kind::String, "Opponent"));
  fire("ChangeOpponentPlayer", textArg(Arg::Kind::Resource, "chars/default-op/anim"));
  EXPECT_EQ(game->focusedCharacter.get(), player);
  EXPECT_EQ(bar->health, 10);
  EXPECT_EQ(map->myPlayer.get(), player);
  EXPECT_NE(opponent->animator->controller, other);
  EXPECT_FALSE(log.contains("Doi nhan vat")) << "no game: no warning either";
}

TEST_F(AnimationToolTest, MusicStopsWithoutAClipAndUnknownEventsAreLeftToOthers) {
  AudioManager2& audio = *AudioManager2::Instance();
  // 8000 samples at 8000 Hz make one second of sound. No frame is stepped before the check, so the
  // stop must come from the event and not from the clip running out.
  audio.PlayBGMusic(engine::AudioClip::create("loop", 8000, 1, std::vector<float>(8000, 0.2f)),
                    false);
  ASSERT_TRUE(audio.bgmSource && audio.bgmSource->isPlaying());
  // The event has no argument and therefore no clip, which means silence: the current music stops
  // and nothing replaces it.
  EXPECT_TRUE(fire("PlayBGMusic"));
  EXPECT_FALSE(audio.bgmSource->isPlaying());

  // No hub is set in this test, yet known names still return true. Only an unknown name returns
  // false, which leaves the event free for another receiver.
  EXPECT_TRUE(fire("PlaySound", textArg(Arg::Kind::Resource, "Audio/clickText")));
  EXPECT_TRUE(fire("ShowTextGameController", intArg(10)));
  EXPECT_FALSE(fire("Dance"));
}

// The stage's own intro clip calls the tool through the animator: it focuses the girlfriend
// and counts in with sounds that exist.
TEST_F(AnimationToolTest, TheStageIntroDrivesTheGameThroughItsEvents) {
  runGame();
  // Created before the stage is loaded, so problems during loading and instantiating count as well
  // as those while the intro plays.
  stagetest::ProblemLog problems;
  engine::GameObject* root =
      stage.resources().load<engine::Template>("maps/default-map")->instantiate(world());
  ASSERT_NE(root, nullptr);
  MapData* real = root->getComponent<MapData>();
  // The controller now points at the loaded stage, so the focus must land on that stage's
  // girlfriend and not on the fixture's.
  game->mapData = real;
  game->focusedCharacter = nullptr;
  // Switching the object on starts its clip; the steps that follow have to carry it past its focus
  // event.
  real->listStartAnimation.front()->setActive(true);
  stage.step(70);
  EXPECT_EQ(game->focusedCharacter.get(), real->girlFriendPlayer.get());
  EXPECT_EQ(problems.lines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
