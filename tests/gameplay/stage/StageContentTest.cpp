/*
 * Loads the real stages, characters, note skins and icons through an engine and checks that they
 * hold what the gameplay code relies on, from animator parameters and clips to sprites and child
 * objects. Stage ids are read from the song catalogue, while characters and skins come from a
 * table here. Tests instantiate templates by resource path and pass them to shared helpers for the
 * checks that several templates have in common. One test also steps the engine to see the poses
 * play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Files.h"
#include "engine/assets/TextAsset.h"
#include "engine/serialize/Template.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/effects/TextScoreBonusEffect.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/stage/MapData.h"
#include "src/gameplay/stage/NoteThemeData.h"
#include "src/song/beat/IBeatReceiver.h"
#include "src/ui/motion/ImageAnimate.h"
#include "tests/gameplay/stage/StageEngine.h"

namespace game {
namespace {

using stagetest::ProblemLog;
using stagetest::StageEngine;

// Used only where a test reads JSON files itself; templates and sprites go through the engine's
// resources.
const std::filesystem::path kResources =
    std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources";

// The stage ids the play session asks for: every built-in catalogue song, and the default.
std::vector<std::string> builtInStageIds() {
  std::vector<std::string> ids = {"default-map"};
  const auto text = engine::Files::readText(kResources / "SongData.json");
  // An unreadable catalogue leaves just the default id, which the caller catches by requiring more
  // than one.
  if (!text) return ids;
  const auto catalogue = nlohmann::json::parse(*text);
  // A song that doesn't say isIncludeInBuild counts as built in; only an explicit false leaves it
  // out.
  for (const auto& song : catalogue.at("listSong"))
    if (song.value("isIncludeInBuild", true)) ids.push_back(song.at("id").get<std::string>());
  return ids;
}

class StageContent : public ::testing::Test {
 protected:
  engine::GameObject* instantiateClean(const std::string& path) {
    return stage.instantiateClean(path);
  }

  // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on to its
  // next check. The asserts come before the dereferences they protect.
  static void expectVocabulary(const Character& c, const std::string& where) {
    ASSERT_TRUE(c.animator) << where;
    const engine::Animator& a = *c.animator;
    // Builds 2 + 5 x 4 = 22 names: the two idle ones, then five words for each of lanes 0 to 3,
    // such as SingLongEnd2.
    std::vector<std::string> names = {"Idle", "IdleSpeed"};
    for (const char* word : {"Sing", "SingLongStart", "SingLongEnd", "SingLongSpeed", "MissNote"})
      for (int i = 0; i < 4; ++i) names.push_back(word + std::to_string(i));
    for (const auto& n : names) EXPECT_TRUE(a.hasParameter(n)) << where << " lacks " << n;
    // Each trigger leads to a pose of its own.
    ASSERT_TRUE(a.controller) << where;
    for (const auto& n : names) {
      // IdleSpeed and the SingLongSpeed names are float parameters that set a pace, not triggers,
      // so no state bears their name.
      if (n.find("Speed") != std::string::npos) continue;
      EXPECT_GE(a.controller->findState(n), 0) << where << " has no state " << n;
    }
    ASSERT_TRUE(c.idleClip) << where;
    // Character derives the playing speed from the clip's length, so a length of 0 would give a
    // speed of 0 and a pose that never advances.
    EXPECT_GT(c.idleClip->length, 0) << where;
    ASSERT_EQ(c.singLongClip.size(), 4u) << where;
    // One clip per lane, tested for null before its length is read.
    for (const auto& clip : c.singLongClip) EXPECT_TRUE(clip && clip->length > 0) << where;
    EXPECT_TRUE(c.icon) << where;
    EXPECT_TRUE(c.iconDie) << where;
    EXPECT_TRUE(c.mainRenderer && c.mainRenderer->sprite) << where;
  }

  // A note skin: its tap line (inside it and on its own) with four animated receptors, and its
  // short and long note templates with heads of their own for the opponent.
  void expectNoteSkin(const std::string& skin) {
    engine::GameObject* root = instantiateClean(skin);
    ASSERT_NE(root, nullptr) << skin;
    auto* theme = root->getComponent<NoteThemeData>();
    ASSERT_NE(theme, nullptr) << skin;
    ASSERT_TRUE(theme->tapArea) << skin;
    ASSERT_TRUE(theme->shortNote) << skin;
    ASSERT_TRUE(theme->longNote) << skin;

    // The first path is the whole skin, the second the tap line as a template of its own; both
    // must offer the same four receptors.
    for (const std::string& path : {skin, skin + "/tapline"}) {
      engine::GameObject* line = instantiateClean(path);
      ASSERT_NE(line, nullptr) << path;
      // Only the skin's root carries NoteThemeData, which leads to the tap line inside it. The
      // separate template is the line itself and is used as loaded.
      if (auto* own = line->getComponent<NoteThemeData>()) line = own->tapArea.get();
      std::vector<ImageAnimate*> receptors;
      line->getComponentsInChildren(receptors, true);
      ASSERT_EQ(receptors.size(), 4u) << path;
      for (size_t i = 0; i < receptors.size(); ++i) {
        EXPECT_EQ(receptors[i]->spriteList.size(), 3u) << path << " lane " << i;
        for (const auto& s : receptors[i]->spriteList) EXPECT_TRUE(s) << path << " lane " << i;
        EXPECT_FALSE(receptors[i]->autoPlay) << path;
        // Lane 0 has no left neighbour. Comparing each receptor with the one before makes sure
        // that list order is also screen order.
        if (i > 0) {
          EXPECT_GT(receptors[i]->transform().position().x,
                    receptors[i - 1]->transform().position().x)
              << path << ": lanes run left to right";
        }
      }
    }

    // Both templates share the checks on their heads; the long one goes on to its body and end
    // cap.
    for (bool isLong : {false, true}) {
      engine::GameObject* note = instantiateClean(skin + (isLong ? "/long" : "/short"));
      ASSERT_NE(note, nullptr) << skin;
      auto* box = note->getComponent<BoxBase>();
      ASSERT_NE(box, nullptr) << skin;
      // The player's and the opponent's lists are both indexed by lane, so four entries are needed
      // before the comparison below may index them.
      for (const auto* list : {&box->iconSpriteList, &box->iconSpriteListOpponent}) {
        ASSERT_EQ(list->size(), 4u);
        for (const auto& s : *list) EXPECT_TRUE(s);
      }
      EXPECT_TRUE(box->icon);
      // The opponent's heads are their own picture, so the board tells whose a note is.
      for (size_t lane = 0; lane < 4; ++lane) {
        const engine::Sprite& mine = *box->iconSpriteList[lane];
        const engine::Sprite& theirs = *box->iconSpriteListOpponent[lane];
        // Two sprites are the same picture only if texture and rectangle both match, so different
        // cuts of one shared texture pass.
        EXPECT_FALSE(mine.texture == theirs.texture && mine.rect == theirs.rect)
            << skin << " lane " << lane << " of the " << (isLong ? "long" : "short") << " note";
      }
      // A short note has no held body, so the line checks below apply to the long template only.
      if (!isLong) continue;
      for (const auto* list : {&box->lineSpriteList, &box->lineSpriteListOpponent,
                               &box->lineEndSpriteList, &box->lineEndSpriteListOpponent})
        EXPECT_EQ(list->size(), 4u);
      EXPECT_TRUE(box->lineObj && box->cloneLineObj);
      EXPECT_TRUE(box->line && box->lineEnd && box->lineClone && box->lineCloneEnd);
      EXPECT_EQ(box->lineEnd->transform().parent(), &box->lineObj->transform())
          << "the end cap scales with the body it closes";
      EXPECT_FALSE(box->cloneLineObj->activeSelf()) << "the held copy shows only while held";
    }
  }

  StageEngine stage;
};

// The clean-load checks below are only as good as this log.
TEST_F(StageContent, AMissingTemplateIsSeenAsAProblem) {
  // Has to exist before the load, so that it hears the complaint.
  ProblemLog problems;
  EXPECT_FALSE(stage.resources().load<engine::Template>("maps/no-such-stage"));
  EXPECT_FALSE(problems.lines().empty());
}

TEST_F(StageContent, EveryBuiltInStageLoadsCompleteAndClean) {
  const auto ids = builtInStageIds();
  // The default id is always in the list, so a size of 1 would mean that the catalogue gave
  // nothing and the loop proves next to nothing.
  ASSERT_GT(ids.size(), 1u);
  for (const auto& id : ids) {
    engine::GameObject* root = instantiateClean("maps/" + id);
    ASSERT_NE(root, nullptr) << id;
    auto* map = root->getComponent<MapData>();
    ASSERT_NE(map, nullptr) << id;
    // These three are dereferenced below, so a missing one ends the test here.
    ASSERT_TRUE(map->myPlayer && map->opPlayer && map->girlFriendPlayer) << id;
    EXPECT_GT(map->myPlayer->GetFootPosition().x, 0) << id << ": the player stands right";
    EXPECT_LT(map->opPlayer->GetFootPosition().x, 0) << id << ": the opponent stands left";
    EXPECT_LT(std::abs(map->girlFriendPlayer->GetFootPosition().x), 0.5f) << id;
    EXPECT_TRUE(map->myPlayer->isPlayerTemplate) << id;
    for (const Character* c :
         {map->myPlayer.get(), map->opPlayer.get(), map->girlFriendPlayer.get()})
      expectVocabulary(*c, id + "/" + c->gameObject().name());
    EXPECT_TRUE(map->textScoreBonusEffect) << id;
    for (const auto* list :
         {&map->listStartAnimation, &map->listEndAnimation, &map->listLoseAnimation}) {
      // The last entry is the animation itself, and back() below needs one to exist. With a single
      // entry the loop is skipped, since 0 + 1 < 1 is false.
      ASSERT_FALSE(list->empty()) << id;
      // Only a story stage's dialogue box may come before the animation.
      for (size_t i = 0; i + 1 < list->size(); ++i) {
        const auto& box = (*list)[i];
        ASSERT_TRUE(box) << id;
        EXPECT_FALSE(box->activeSelf()) << id << ": shown only while it plays";
        EXPECT_NE(box->getComponent<Dialog>(), nullptr) << id;
        // A dialogue box is told from the animation by having a Dialog and no Animator. Its text
        // sits beside the stage under the stage id followed by Dialogue.
        EXPECT_EQ(box->getComponent<engine::Animator>(), nullptr) << id;
        EXPECT_TRUE(stage.resources().exists<engine::TextAsset>("maps/" + id + "Dialogue")) << id;
      }
      // Only the start list may have dialogue boxes in front; the end and lose lists hold exactly
      // the animation.
      if (list != &map->listStartAnimation) {
        ASSERT_EQ(list->size(), 1u) << id;
      }
      const auto& object = list->back();
      ASSERT_TRUE(object) << id;
      EXPECT_FALSE(object->activeSelf()) << id << ": shown only while it plays";
      auto* animator = object->getComponent<engine::Animator>();
      ASSERT_TRUE(animator && animator->controller) << id;
      ASSERT_FALSE(animator->controller->clips.empty()) << id;
      EXPECT_GT(animator->controller->clips.front().length, 0) << id;
    }
    ASSERT_FALSE(map->listTick.empty()) << id;
    for (const auto& object : map->listTick) {
      ASSERT_TRUE(object) << id;
      std::vector<IBeatReceiver*> receivers;
      // Looks components up by interface, so any kind of beat receiver will do; an object without
      // one would have nothing to react to a beat.
      object->getComponents(receivers);
      EXPECT_FALSE(receivers.empty()) << id << ": " << object->name();
    }
    EXPECT_EQ(map->maxHealth, 0) << id;
    EXPECT_EQ(map->enemyDamage, 0) << id << ": opponent notes must not drain a flawless run";
    EXPECT_TRUE(map->isAllowChangeCharacter) << id;
    EXPECT_FALSE(map->tapArea) << id << ": the play scene's or the skin's tap line is used";
    // Clears the world before the next stage, so that no two stages stand in it at once.
    stage.world().destroy(root);
  }
}

// Every item the selection screens offer: its template folder, and for a character whether it is
// a player-side template.
struct SelectableItem {
  const char* folder;
  const char* id;
  // Read only for characters; the note skins carry false as a filler.
  bool playerSide;
};
// An id names both the template in its folder and the picture under icons, for example
// chars/default-gf and icons/default-gf. All the tests below loop over this table, so a new row is
// covered by each that fits its folder.
constexpr SelectableItem kSelectableItems[] = {
    {"chars", "default-player", true},  {"chars", "player-ban-mai", true},
    {"chars", "player-chu-cuoi", true}, {"chars", "default-gf", false},
    {"chars", "gf-chi-hang", false},    {"chars", "default-op", false},
    {"chars", "op-ong-kep", false},     {"notes", "default-note", false},
    {"notes", "note-den-long", false}};

TEST_F(StageContent, TheSelectableCharactersLoadWithTheWholeVocabulary) {
  for (const auto& item : kSelectableItems) {
    // Wrapped in std::string to compare the text; two char pointers would be compared by address.
    if (std::string(item.folder) != "chars") continue;
    engine::GameObject* root = instantiateClean(std::string("chars/") + item.id);
    ASSERT_NE(root, nullptr) << item.id;
    auto* c = root->getComponent<Character>();
    ASSERT_NE(c, nullptr) << item.id;
    EXPECT_EQ(c->isPlayerTemplate, item.playerSide) << item.id;
    // This factor is the divisor when a stage's own character is replaced, where 0 turns resizing
    // off.
    EXPECT_GT(c->characterSelectionScale, 0) << item.id;
    expectVocabulary(*c, item.id);
    // The frames stand on the template's foot point: the sprite's pivot is at its soles.
    const engine::Sprite& frame = *c->mainRenderer->sprite;
    // The pivot is a fraction of the frame, measured from the bottom: below 0.1 means the lowest
    // tenth, and 0.5 across is the middle.
    EXPECT_LT(frame.pivot.y, 0.1f) << item.id;
    EXPECT_FLOAT_EQ(frame.pivot.x, 0.5f) << item.id;
    stage.world().destroy(root);
  }
}

TEST_F(StageContent, EverySelectableItemAndEventRewardHasItsIcon) {
  // Listens through the whole test, so complaints from both the icon loads and the reward lookups
  // end up in the final check.
  ProblemLog problems;
  for (const auto& item : kSelectableItems) {
    const std::string icon = std::string("icons/") + item.id;
    const auto sprite = stage.resources().load<engine::Sprite>(icon);
    ASSERT_TRUE(sprite) << icon;
    EXPECT_GT(sprite->rect.width, 0) << icon;
  }
  // An event names the pictures of its rewards by resource path.
  for (const auto& entry : std::filesystem::directory_iterator(kResources / "events")) {
    const auto text = engine::Files::readText(entry.path());
    ASSERT_TRUE(text) << entry.path();
    // The false turns parse exceptions off: a malformed file gives a discarded value, for which
    // contains() is false, so the loop moves on.
    const auto event = nlohmann::json::parse(*text, nullptr, false);
    if (!event.contains("eventData")) continue;
    for (const auto& reward : event["eventData"].value("listEventReward", nlohmann::json::array()))
      if (reward.contains("rewardIcon")) {
        const std::string icon = reward["rewardIcon"];
        EXPECT_TRUE(stage.resources().exists<engine::Sprite>(icon))
            << entry.path().filename() << " names " << icon;
      }
  }
  // Compared with an empty list rather than tested for emptiness, so that a failure prints the
  // lines collected.
  EXPECT_EQ(problems.lines(), std::vector<std::string>{});
}

TEST_F(StageContent, CharacterPosesPlayAndAHoldOutlastsTheBeat) {
  for (const auto& item : kSelectableItems) {
    if (std::string(item.folder) != "chars") continue;
    const std::string id = item.id;
    engine::GameObject* root = instantiateClean("chars/" + id);
    ASSERT_NE(root, nullptr) << id;
    Character& c = *root->getComponent<Character>();
    engine::Animator& a = *c.animator;

    // One step is enough to enter the pose, and the 40 that follow let it run out and return to
    // Idle with no further call.
    c.Sing(1);
    stage.step();
    EXPECT_TRUE(a.isInState("Sing1")) << id;
    stage.step(40);  // the pose ends by itself
    EXPECT_TRUE(a.isInState("Idle")) << id;

    c.SingLongStart(6);  // the second set falls back to lane 2
    stage.step();
    EXPECT_TRUE(a.isInState("SingLongStart2")) << id;
    // Calls Idle as a beat would during a hold. The 30 steps give an unwanted transition time to
    // show itself.
    c.Idle(120);
    stage.step(30);
    EXPECT_TRUE(a.isInState("SingLongStart2")) << id << ": a beat must not cut a held pose";
    // Releases the hold by its lane number, 2, the one the start fell back to. The closing pose
    // then returns to Idle by itself.
    c.SingLongEnd(2);
    stage.step();
    EXPECT_TRUE(a.isInState("SingLongEnd2")) << id;
    stage.step(30);
    EXPECT_TRUE(a.isInState("Idle")) << id;

    // Done last because the tint stays until Idle or a new sing call restores the colour; the next
    // character is a fresh instance.
    c.MissNote(3);
    stage.step();
    EXPECT_TRUE(a.isInState("MissNote3")) << id;
    EXPECT_EQ(c.mainRenderer->color, c.colorChangeWhenMiss) << id;
    stage.world().destroy(root);
  }
}

TEST_F(StageContent, EveryNoteSkinHasATapLineAndBothNoteTemplates) {
  for (const auto& item : kSelectableItems)
    if (std::string(item.folder) == "notes") expectNoteSkin(std::string("notes/") + item.id);
}

}  // namespace
}  // namespace game
