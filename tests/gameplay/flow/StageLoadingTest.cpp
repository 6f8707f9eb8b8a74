/*
 * Loads small test songs headless and checks what the loading routine leaves behind: the stage,
 * its characters, the tap line, the music and the camera size, or the menu scene a failed load
 * returns to. Choices travel through Prefs, so a test writes its keys first, then loads, then
 * reads the GameController. StageLoadingTest holds the log capture and the world for this, and the
 * parameterised fixtures build on it. Tests that need a fresh world per turn make their own
 * FlowWorld. Many expected positions are authored values times orthographicSize / 5, the factor by
 * which the board grows with the camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Camera.h"
#include "src/data/DataHooks.h"
#include "src/data/PrefsSystem.h"
#include "src/data/packs/AssetDeliveryDownload.h"
#include "src/devtools/TestMap.h"
#include "src/gameplay/flow/StageChoice.h"
#include "src/gameplay/flow/StageWiring.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/song/beat/BPMTick.h"
#include "tests/gameplay/flow/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowWorld;
using testing::SongSpec;

// Tests pick songs by index, so the order matters. Song 0 is the plain case, 1 has a stage that
// keeps its own characters and has no girlfriend, 2 takes its stage from the pack week-pack, and 3
// has start animations. A new entry belongs at the end, or the load(n) calls shift.
const std::vector<SongSpec> kSongs = {
    {"flow-song", 0, true, ""},
    {"flow-locked", 0, true, ""},
    {"flow-pack-song", 1, false, "week-pack"},
    {"flow-ending", 1, true, ""},
};

// An empty reference reads as "none", so a stage without a girlfriend can be compared like the
// others and nothing null is dereferenced.
std::string nameOf(const engine::Ref<Character>& character) {
  return character ? character->gameObject().name() : "none";
}

// Plays song `index` of the list and lets the loading routine run its waits.
GameController& loadSong(FlowWorld& flow, int index) {
  // The run comes first, so the scene is built with the song already picked.
  flow.run(kSongs, GameMode::FreePlay, index);
  GameController& controller = flow.buildPlayScene();
  // A failed load raises isLeavingScene instead of isStageLoaded, so either one ends the wait. The
  // caller has to check which of the two it got.
  flow.framesUntil([&] { return controller.isStageLoaded || controller.isLeavingScene; });
  return controller;
}

// Tests write choices with choose() and then call load(), which may be followed by more frames on
// the same world.
class StageLoadingTest : public ::testing::Test {
 protected:
  GameController& load(int index) { return loadSong(flow, index); }
  // Has to run before load(), because the keys are read while the stage is being set up.
  static void choose(std::string_view key, const std::string& id) { Prefs::setString(key, id); }

  // Declared before the world so that it already captures while the world is built and still does
  // while it is torn down.
  engine::LogCapture log;
  FlowWorld flow;
};

TEST_F(StageLoadingTest, WithoutChoicesABuiltInSongPlaysOnItsOwnStageWithTheDefaultTapLine) {
  GameController& c = load(0);
  ASSERT_TRUE(c.isStageLoaded);
  ASSERT_TRUE(c.mapData);
  EXPECT_EQ(c.mapData->gameObject().name(), "SongStage");
  EXPECT_EQ(c.mapData->transform().parent(), &c.background->transform());
  // The stage hangs under the background, which is scaled with the camera, so the local position
  // is compared and not the world one.
  EXPECT_FLOAT_EQ(c.mapData->transform().localPosition.y, -1) << "keeps its own placement";
  EXPECT_EQ(nameOf(c.mapData->myPlayer), "Player");
  EXPECT_EQ(nameOf(c.mapData->opPlayer), "Opponent");
  EXPECT_EQ(nameOf(c.mapData->girlFriendPlayer), "Girlfriend");
  for (const auto* who : {&c.mapData->myPlayer, &c.mapData->opPlayer, &c.mapData->girlFriendPlayer})
    EXPECT_TRUE((*who)->gameObject().activeSelf()) << nameOf(*who);
  ASSERT_TRUE(c.tTapArea);
  EXPECT_EQ(c.tTapArea->gameObject().name(), "DefaultLine");
  EXPECT_EQ(c.tTapArea->parent(), &c.transform());
  EXPECT_TRUE(c.tTapArea->gameObject().activeSelf()) << "no start animations";
  EXPECT_EQ(c.listTouchEffect.size(), 4u);
  EXPECT_FALSE(c.isLeavingScene);
  EXPECT_EQ(c.healthBar->maxHealth, 40) << "the stage's health rules";
  // A failed character lookup logs a line containing "chars"; none may appear when nothing was
  // chosen.
  EXPECT_FALSE(log.contains("chars"));
}

// Which characters end up on the stage for the chosen ids, and which keys survive the song.
struct CharacterCase {
  const char* name;
  int song;  // index in kSongs
  const char* player;
  const char* opponent;
  const char* girlfriend;
  const char* expectPlayer;
  const char* expectOpponent;
  const char* expectGirlfriend;
  // Whether the opponent's key is still stored after the load. A swap uses it up, while a stage
  // that allows no changes leaves it for a later song. It is also false where the case never sets
  // the key.
  bool opponentKeyKept;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure prints the raw bytes of the struct.
void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

class ChosenCharacterTest : public StageLoadingTest,
                            public ::testing::WithParamInterface<CharacterCase> {};

// Stores the ids of the case, loads its song and compares the three names on the stage, then the
// keys that remain, then that the replaced objects have left the hierarchy.
TEST_P(ChosenCharacterTest, ReplaceTheStagesCharactersWhereTheStageAllows) {
  const CharacterCase& p = GetParam();
  // Looks at the first character, so a case without an id leaves the key unset instead of storing
  // a blank one.
  if (*p.player) choose(StageChoice::kPlayerKey, p.player);
  if (*p.opponent) choose(StageChoice::kOpponentKey, p.opponent);
  if (*p.girlfriend) choose(StageChoice::kGirlfriendKey, p.girlfriend);
  GameController& c = load(p.song);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_EQ(nameOf(c.mapData->myPlayer), p.expectPlayer);
  EXPECT_EQ(nameOf(c.mapData->opPlayer), p.expectOpponent);
  EXPECT_EQ(nameOf(c.mapData->girlFriendPlayer), p.expectGirlfriend);
  EXPECT_EQ(Prefs::hasKey(StageChoice::kOpponentKey), p.opponentKeyKept);
  // The player's key survives wherever it was set, even in MissingCharacter, whose id finds
  // nothing.
  EXPECT_EQ(Prefs::hasKey(StageChoice::kPlayerKey), *p.player != '\0') << "the player's stays";
  // A frame has to pass before the lookups below, so that objects marked for destruction are
  // really gone.
  flow.frames(1);
  // The replaced characters are gone; the new ones stand on the stage.
  for (const char* gone : {"Player", "Opponent", "Girlfriend"}) {
    // A name the case still expects is skipped. OpponentOnlyUsedOnce keeps Player and Girlfriend,
    // so only Opponent is looked up, while AllChosen looks up all three. The std::string makes
    // this compare text and not pointers.
    if (std::string(p.expectPlayer) == gone || std::string(p.expectOpponent) == gone ||
        std::string(p.expectGirlfriend) == gone)
      continue;
    EXPECT_EQ(c.mapData->transform().find(gone), nullptr) << gone;
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenCharacterTest,
    ::testing::Values(CharacterCase{"AllChosen", 0, "flow-hero", "flow-rival", "flow-friend",
                                    "Hero", "Rival", "Friend", false},
                      CharacterCase{"OpponentOnlyUsedOnce", 0, "", "flow-rival", "", "Player",
                                    "Rival", "Girlfriend", false},
                      CharacterCase{"StageWithoutChanges", 1, "flow-hero", "flow-rival", "",
                                    "Player", "Opponent", "none", true},
                      CharacterCase{"MissingCharacter", 0, "nobody-here", "", "", "Player",
                                    "Opponent", "Girlfriend", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageLoadingTest, AChosenCharacterTakesThePlaceAndSizeOfTheOneItReplaces) {
  choose(StageChoice::kPlayerKey, "flow-hero");
  GameController& c = load(0);
  ASSERT_EQ(nameOf(c.mapData->myPlayer), "Hero");
  const engine::Transform& hero = c.mapData->myPlayer->transform();
  EXPECT_EQ(hero.parent(), &c.mapData->transform());
  // The stage grew with the camera after the swap.
  const float ratio = c.mainCamera->orthographicSize / 5;
  // position() is in world space and so includes the growth of the board. With a camera size of
  // 5.3333 the ratio is 1.0667 and the hero stands at x 2.1333.
  EXPECT_NEAR(hero.position().x, 2 * ratio, 1e-4);
  EXPECT_NEAR(hero.position().y, -1 * ratio, 1e-4);
  // The growth sits on an ancestor, so the local scale has no ratio in it.
  EXPECT_FLOAT_EQ(hero.localScale.x, 2) << "selection scale 2 over 1, both player templates";
}

// An unknown id must not stop the song: the log names the id, and the stage's own character stays
// in place and active.
TEST_F(StageLoadingTest, AMissingCharacterIsLoggedAndTheStagesOwnIsKept) {
  choose(StageChoice::kPlayerKey, "nobody-here");
  GameController& c = load(0);
  EXPECT_TRUE(log.contains("thu muc chars"));
  EXPECT_TRUE(log.contains("nobody-here"));
  EXPECT_EQ(nameOf(c.mapData->myPlayer), "Player");
  EXPECT_TRUE(c.mapData->myPlayer->gameObject().activeSelf());
}

// The id is aimed at maps/flow-song, which does exist, so a failed lookup would prove little. The
// log line shows that the form of the name was what turned it down.
TEST_F(StageLoadingTest, AnIdThatIsAPathIsNotLoaded) {
  choose(StageChoice::kPlayerKey, "../maps/flow-song");
  GameController& c = load(0);
  EXPECT_TRUE(log.contains("is not a plain name"));
  EXPECT_EQ(nameOf(c.mapData->myPlayer), "Player");
}

TEST_F(StageLoadingTest, AChosenStageBorrowsTheSongStagesMusicAndCharactersForOneSong) {
  choose(StageChoice::kMapKey, "flow-chosen");
  choose(StageChoice::kPlayerKey, "flow-hero");
  GameController& c = load(0);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_EQ(c.mapData->gameObject().name(), "ChosenStage");
  EXPECT_FALSE(Prefs::hasKey(StageChoice::kMapKey)) << "the next song uses its own stage";
  // Loading the same path again gives an equal reference, which lets the borrowed clip be compared
  // directly.
  auto inst = flow.resources().load<engine::AudioClip>("Audio/intro1");
  ASSERT_TRUE(inst);
  EXPECT_EQ(c.mapData->musicInst, inst);
  EXPECT_EQ(nameOf(c.mapData->myPlayer), "Hero") << "the chosen player still wins";
  EXPECT_EQ(nameOf(c.mapData->opPlayer), "Opponent") << "the song stage's opponent";
  EXPECT_EQ(nameOf(c.mapData->girlFriendPlayer), "Girlfriend");
  // The opponent comes from the song's stage but takes the spot of the one it replaces, x -6
  // before scaling. With a camera size of 5.3333 that is -6.4.
  EXPECT_NEAR(c.mapData->opPlayer->transform().position().x,
              -6 * c.mainCamera->orthographicSize / 5, 1e-4)
      << "where the chosen stage's opponent stood";
  flow.frames(1);
  EXPECT_EQ(flow.world().find("SongStage"), nullptr) << "the lending stage is gone";
}

// The developer's test scene plays one stage directly: the song lends it only its music.
TEST_F(StageLoadingTest, ATestStagePlaysWithItsOwnCharactersAndTheSongsMusic) {
  // TestMap keeps static state that outlives a world, so it is cleared here and again at the end;
  // otherwise the test stage could show up in another test.
  TestMap::ResetForTests();
  // Given its stage after its first frame, so it does not start a run of its own.
  auto* holder = flow.world().createObject("TestMap")->addComponent<TestMap>();
  flow.frames(1);
  holder->mapData = flow.resources().load<engine::Template>("maps/flow-chosen");
  ASSERT_TRUE(holder->mapData);
  GameController& c = load(0);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_EQ(c.mapData->gameObject().name(), "ChosenStage");
  EXPECT_EQ(c.mapData->musicInst, flow.resources().load<engine::AudioClip>("Audio/intro1"));
  EXPECT_EQ(nameOf(c.mapData->myPlayer), "ChosenPlayer");
  EXPECT_EQ(nameOf(c.mapData->opPlayer), "ChosenOpponent");
  EXPECT_EQ(nameOf(c.mapData->girlFriendPlayer), "ChosenGirlfriend");
  flow.frames(1);
  EXPECT_EQ(flow.world().find("SongStage"), nullptr) << "the lending stage is gone";
  TestMap::ResetForTests();
}

// The key is dropped even though its stage was never played, so the next song does not run into
// the same missing id.
TEST_F(StageLoadingTest, AMissingChosenStageIsForgottenAndTheSongsOwnStageIsPlayed) {
  choose(StageChoice::kMapKey, "no-such-stage");
  GameController& c = load(0);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_TRUE(log.contains("Chosen stage no-such-stage is not found"));
  EXPECT_EQ(c.mapData->gameObject().name(), "SongStage");
  EXPECT_FALSE(Prefs::hasKey(StageChoice::kMapKey));
  EXPECT_FALSE(c.isLeavingScene);
}

// Adds a pack that counts as downloaded, for song 2 of the list.
class PackedSongTest : public StageLoadingTest {
 protected:
  // Puts a bundle with one stage, stored under the song's id, into the download service and names
  // it as the current week. The week has to equal the pack name of the song for the stage to be
  // used. The assertion only leaves this helper, not the test that called it.
  void loadPack(const std::string& week) {
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    ASSERT_NE(packs, nullptr);
    auto bundle = std::make_shared<AssetBundle>(week);
    bundle->Add("flow-pack-song", flow.resources().load<engine::Template>("maps/flow-song"));
    packs->currentAsset = bundle;
    packs->weekId = week;
  }
};

TEST_F(PackedSongTest, ASongOfTheLoadedPackPlaysOnThePacksStage) {
  loadPack("week-pack");
  GameController& c = load(2);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_EQ(c.mapData->gameObject().name(), "SongStage");
}

// The pack's stage is the flow-song template, so the expected clip and player are the ones that
// template brings.
TEST_F(PackedSongTest, AChosenStageForAPackedSongTakesThePacksMusic) {
  loadPack("week-pack");
  choose(StageChoice::kMapKey, "flow-chosen");
  GameController& c = load(2);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_EQ(c.mapData->gameObject().name(), "ChosenStage");
  EXPECT_EQ(c.mapData->musicInst, flow.resources().load<engine::AudioClip>("Audio/intro1"));
  EXPECT_EQ(nameOf(c.mapData->myPlayer), "Player");
}

// Covers both ways to lack the pack: nothing loaded, and a different week loaded. Each turn has
// its own log and world, so messages and scene loads of the first cannot satisfy the second.
TEST(PackedSong, WithoutItsPackTheSongGoesBackToTheMenus) {
  for (const char* loaded : {"", "another-week"}) {
    SCOPED_TRACE(loaded);
    engine::LogCapture log;
    FlowWorld world;
    if (*loaded) {
      auto bundle = std::make_shared<AssetBundle>(loaded);
      AssetDeliveryDownload::Instance()->currentAsset = bundle;
      AssetDeliveryDownload::Instance()->weekId = loaded;
    }
    GameController& c = loadSong(world, 2);
    EXPECT_TRUE(log.contains("Map is not found from downloaded asset week-pack"));
    EXPECT_FALSE(c.mapData);
    EXPECT_TRUE(c.isLeavingScene);
    // The scene change comes with a delay after isLeavingScene is set, so time has to pass before
    // the loaded scenes are read.
    world.seconds(1.2);
    // Free play returns to the level select; the story mode run in MissingStage returns to Home.
    EXPECT_EQ(world.loadedScenes, std::vector<std::string>{"LevelSelect"});
    // The download service is static, so the week set in this turn has to be cleared before the
    // next world is built.
    AssetDeliveryDownload::ResetForTests();
  }
}

TEST(MissingStage, SendsThePlayerBackToTheMenus) {
  engine::LogCapture log;
  FlowWorld world;
  world.run({{"no-stage-song", 0, true, ""}}, GameMode::StoryMode, 0);
  GameController& c = world.buildPlayScene();
  world.frames(1);
  EXPECT_TRUE(log.contains("No stage for song no-stage-song"));
  EXPECT_FALSE(c.isStageLoaded);
  world.seconds(1.2);
  EXPECT_EQ(world.loadedScenes, std::vector<std::string>{"Home"});
}

// Asking for the swap is not enough. While the song is not on the unlock list the load takes the
// request back, and with it the flag on the run.
TEST(OtherSide, IsPlayedOnlyWhenItIsOpen) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    FlowWorld world;
    if (open) world.world().system<DataHooks>().swapDefaultUnlockSongIds.push_back("flow-song");
    LevelController& run = world.run(kSongs, GameMode::FreePlay, 0);
    // Set between run() and buildPlayScene(): the run must exist to carry the flag, and the load
    // reads it.
    run.isSwapCharacter = true;
    GameController& c = world.buildPlayScene();
    world.frames(1);
    ASSERT_TRUE(c.isStageLoaded);
    EXPECT_EQ(run.isSwapCharacter, open);
    EXPECT_EQ(nameOf(c.mapData->myPlayer), open ? "Opponent" : "Player");
  }
}

TEST_F(StageLoadingTest, WhileTheStartAnimationsRunTheTapLineIsHidden) {
  GameController& c = load(3);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_FALSE(c.isAnimationDone);
  EXPECT_FALSE(c.tTapArea->gameObject().activeSelf());
  flow.frames(3);
  EXPECT_TRUE(c.isAnimationDone) << "a video without a clip ends at once";
}

TEST_F(StageLoadingTest, AChosenSkinBringsItsTapLineOutOfTheSkin) {
  choose(StageChoice::kNoteKey, "flow-skin");
  GameController& c = load(0);
  ASSERT_TRUE(c.isStageLoaded);
  ASSERT_TRUE(c.tTapArea);
  EXPECT_EQ(c.tTapArea->gameObject().name(), "SkinLine");
  // The skin itself is switched off, as checked below, and a child of an inactive object is
  // inactive too. The line therefore has to leave the skin to be seen.
  EXPECT_EQ(c.tTapArea->parent(), nullptr) << "moved up to the skin's parent";
  EXPECT_TRUE(c.tTapArea->gameObject().activeInHierarchy());
  EXPECT_EQ(c.listTouchEffect.size(), 4u);
  engine::GameObject* skin = nullptr;
  for (const auto& o : flow.world().objects())
    if (o->name() == "Skin" && !o->isDestroyed()) skin = o.get();
  ASSERT_NE(skin, nullptr);
  EXPECT_FALSE(skin->activeSelf());
  // The stage's own reference now points at the line in use, so code that goes through mapData
  // reaches the same object.
  EXPECT_EQ(c.mapData->tapArea.get(), &c.tTapArea->gameObject());
}

// Uses song 1, whose stage has a tap line of its own; song 0 would end up with DefaultLine.
TEST_F(StageLoadingTest, AMissingSkinFallsBackToTheStagesTapLine) {
  choose(StageChoice::kNoteKey, "no-such-skin");
  GameController& c = load(1);
  EXPECT_TRUE(log.contains("thu muc notes"));
  ASSERT_TRUE(c.tTapArea);
  EXPECT_EQ(c.tTapArea->gameObject().name(), "TapLine") << "a copy of the stage's own";
  EXPECT_EQ(c.tTapArea->parent(), &c.transform());
  EXPECT_TRUE(c.tTapArea->gameObject().activeSelf());
  EXPECT_NEAR(c.tTapArea->position().y,
              GameConfig::linePositionY * (c.mainCamera->orthographicSize / 5), 1e-4);
  EXPECT_EQ(c.listTouchEffect.size(), 2u) << "hidden receptors count too";
}

// The camera shows 6.4 units across screens up to the widest aspect; the board follows.
struct CameraCase {
  int width;
  int height;
  // Expected orthographicSize, which is half the height of the view in world units.
  float size;
};

void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class CameraFitTest : public StageLoadingTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraFitTest, SizesTheCameraAndScalesTheBoardWithIt) {
  const CameraCase& p = GetParam();
  // The screen must have its size before the load, since the camera is fitted during it.
  engine::Screen::of(flow.world()).setSize(p.width, p.height);
  GameController& c = load(0);
  ASSERT_TRUE(c.isStageLoaded);
  EXPECT_NEAR(c.mainCamera->orthographicSize, p.size, 1e-4);
  const float ratio = p.size / 5.0f;
  EXPECT_NEAR(c.bottom1Transform->localPosition.y, -4 * ratio, 1e-4);
  EXPECT_NEAR(c.topTransform->localPosition.y, 4 * ratio, 1e-4);
  EXPECT_NEAR(c.tTapArea->localPosition.y, GameConfig::linePositionY * ratio, 1e-4);
  EXPECT_NEAR(c.background->transform().localScale.x, ratio, 1e-4);
  // Only the height of the line scales with the camera; the 7.1 stays fixed. The travel time
  // follows from this distance at the default box speed.
  const float distance = 7.1f - GameConfig::linePositionY * ratio;
  EXPECT_NEAR(c.distanceMoving, distance, 1e-4);
  EXPECT_NEAR(c.timeMoving, distance / GameConfig::defaultBoxSpeed, 1e-4);
  EXPECT_TRUE(log.contains("distanceMoving :: "));
}

// The size is 3.2 divided by the aspect, with the aspect capped at 0.6. 540x960 is 0.5625 and
// gives 5.6889, 720x960 is 0.75, capped, and gives 3.2 / 0.6 = 5.3333, and 300x1000 is 0.3 and
// gives 10.6667.
INSTANTIATE_TEST_SUITE_P(Aspects, CameraFitTest,
                         ::testing::Values(CameraCase{540, 960, 5.6889f},
                                           CameraCase{720, 960, 5.3333f},
                                           CameraCase{300, 1000, 3.2f / 0.3f}));

TEST(BeatTicks, ObjectsAddedAfterTheClockStartedStillTick) {
  FlowWorld flow;
  auto* clock = flow.world().createObject("Clock")->addComponent<BPMTick>();
  flow.frames(1);  // the clock has started
  engine::GameObject* singer = flow.world().createObject("Singer");
  auto* character = singer->addComponent<Character>();
  clock->AddTick(singer);
  // A null object is dropped and not stored, so the list below holds only the singer and RaiseTick
  // meets no empty entry.
  clock->AddTick(nullptr);
  clock->RaiseTick(90);
  EXPECT_FLOAT_EQ(character->lastBpm, 90);
  EXPECT_EQ(clock->listTick.size(), 1u);
}

// Aspects 0.75 and 2.0 both lie above the cap of 0.6 and so share one size, 3.2 / 0.6.
TEST(CameraSize, IsCappedAtTheWidestAspect) {
  EXPECT_NEAR(cameraSizeFor(0.5625f), 5.6889f, 1e-4);
  EXPECT_NEAR(cameraSizeFor(0.75f), 5.3333f, 1e-4);
  EXPECT_NEAR(cameraSizeFor(2.0f), 5.3333f, 1e-4);
}

}  // namespace
}  // namespace game
