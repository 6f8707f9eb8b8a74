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

const std::filesystem::path kResources =
    std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources";

// The stage ids the play session asks for: every built-in catalogue song, and the default.
std::vector<std::string> builtInStageIds() {
  std::vector<std::string> ids = {"default-map"};
  const auto text = engine::Files::readText(kResources / "SongData.json");
  if (!text) return ids;
  const auto catalogue = nlohmann::json::parse(*text);
  for (const auto& song : catalogue.at("listSong"))
    if (song.value("isIncludeInBuild", true)) ids.push_back(song.at("id").get<std::string>());
  return ids;
}

class StageContent : public ::testing::Test {
 protected:
  engine::GameObject* instantiateClean(const std::string& path) {
    return stage.instantiateClean(path);
  }

  static void expectVocabulary(const Character& c, const std::string& where) {
    ASSERT_TRUE(c.animator) << where;
    const engine::Animator& a = *c.animator;
    std::vector<std::string> names = {"Idle", "IdleSpeed"};
    for (const char* word : {"Sing", "SingLongStart", "SingLongEnd", "SingLongSpeed", "MissNote"})
      for (int i = 0; i < 4; ++i) names.push_back(word + std::to_string(i));
    for (const auto& n : names) EXPECT_TRUE(a.hasParameter(n)) << where << " lacks " << n;
    ASSERT_TRUE(c.idleClip) << where;
    EXPECT_GT(c.idleClip->length, 0) << where;
    ASSERT_EQ(c.singLongClip.size(), 4u) << where;
    for (const auto& clip : c.singLongClip) EXPECT_TRUE(clip && clip->length > 0) << where;
    EXPECT_TRUE(c.icon) << where;
    EXPECT_TRUE(c.iconDie) << where;
    EXPECT_TRUE(c.mainRenderer && c.mainRenderer->sprite) << where;
  }

  StageEngine stage;
};

// The clean-load checks below are only as good as this log.
TEST_F(StageContent, AMissingTemplateIsSeenAsAProblem) {
  ProblemLog problems;
  EXPECT_FALSE(stage.resources().load<engine::Template>("maps/no-such-stage"));
  EXPECT_FALSE(problems.lines().empty());
}

TEST_F(StageContent, EveryBuiltInStageLoadsCompleteAndClean) {
  const auto ids = builtInStageIds();
  ASSERT_GT(ids.size(), 1u);
  for (const auto& id : ids) {
    engine::GameObject* root = instantiateClean("maps/" + id);
    ASSERT_NE(root, nullptr) << id;
    auto* map = root->getComponent<MapData>();
    ASSERT_NE(map, nullptr) << id;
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
      ASSERT_FALSE(list->empty()) << id;
      // Only a story stage's dialogue box may come before the animation.
      for (size_t i = 0; i + 1 < list->size(); ++i) {
        const auto& box = (*list)[i];
        ASSERT_TRUE(box) << id;
        EXPECT_FALSE(box->activeSelf()) << id << ": shown only while it plays";
        EXPECT_NE(box->getComponent<Dialog>(), nullptr) << id;
        EXPECT_EQ(box->getComponent<engine::Animator>(), nullptr) << id;
        EXPECT_TRUE(stage.resources().exists<engine::TextAsset>("maps/" + id + "Dialogue")) << id;
      }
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
      object->getComponents(receivers);
      EXPECT_FALSE(receivers.empty()) << id << ": " << object->name();
    }
    EXPECT_EQ(map->maxHealth, 0) << id;
    EXPECT_EQ(map->enemyDamage, 0) << id << ": opponent notes must not drain a flawless run";
    EXPECT_TRUE(map->isAllowChangeCharacter) << id;
    EXPECT_FALSE(map->tapArea) << id << ": the play scene's or the skin's tap line is used";
    stage.world().destroy(root);
  }
}

TEST_F(StageContent, TheSelectableCharactersLoadWithTheWholeVocabulary) {
  const std::pair<const char*, bool> chars[] = {
      {"default-player", true}, {"default-gf", false}, {"default-op", false}};
  for (const auto& [id, player] : chars) {
    engine::GameObject* root = instantiateClean(std::string("chars/") + id);
    ASSERT_NE(root, nullptr) << id;
    auto* c = root->getComponent<Character>();
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->isPlayerTemplate, player) << id;
    expectVocabulary(*c, id);
  }
}

TEST_F(StageContent, CharacterPosesPlayAndAHoldOutlastsTheBeat) {
  engine::GameObject* root = instantiateClean("chars/default-op");
  ASSERT_NE(root, nullptr);
  Character& c = *root->getComponent<Character>();
  engine::Animator& a = *c.animator;

  c.Sing(1);
  stage.step();
  EXPECT_TRUE(a.isInState("Sing1"));
  stage.step(40);  // the pose ends by itself
  EXPECT_TRUE(a.isInState("Idle"));

  c.SingLongStart(6);  // the second set falls back to lane 2
  stage.step();
  EXPECT_TRUE(a.isInState("SingLongStart2"));
  c.Idle(120);
  stage.step(30);
  EXPECT_TRUE(a.isInState("SingLongStart2")) << "a beat must not cut a held pose";
  c.SingLongEnd(2);
  stage.step();
  EXPECT_TRUE(a.isInState("SingLongEnd2"));
  stage.step(30);
  EXPECT_TRUE(a.isInState("Idle"));

  c.MissNote(3);
  stage.step();
  EXPECT_TRUE(a.isInState("MissNote3"));
  EXPECT_EQ(c.mainRenderer->color, c.colorChangeWhenMiss);
}

TEST_F(StageContent, TheNoteSkinHasATapLineAndBothNoteTemplates) {
  engine::GameObject* root = instantiateClean("notes/default-note");
  ASSERT_NE(root, nullptr);
  auto* theme = root->getComponent<NoteThemeData>();
  ASSERT_NE(theme, nullptr);
  ASSERT_TRUE(theme->tapArea);
  ASSERT_TRUE(theme->shortNote);
  ASSERT_TRUE(theme->longNote);

  for (const char* path : {"notes/default-note", "notes/default-note/tapline"}) {
    engine::GameObject* line = instantiateClean(path);
    ASSERT_NE(line, nullptr) << path;
    if (auto* skin = line->getComponent<NoteThemeData>()) line = skin->tapArea.get();
    std::vector<ImageAnimate*> receptors;
    line->getComponentsInChildren(receptors, true);
    ASSERT_EQ(receptors.size(), 4u) << path;
    for (size_t i = 0; i < receptors.size(); ++i) {
      EXPECT_EQ(receptors[i]->spriteList.size(), 3u) << path << " lane " << i;
      for (const auto& s : receptors[i]->spriteList) EXPECT_TRUE(s) << path << " lane " << i;
      EXPECT_FALSE(receptors[i]->autoPlay) << path;
      if (i > 0) {
        EXPECT_GT(receptors[i]->transform().position().x,
                  receptors[i - 1]->transform().position().x)
            << path << ": lanes run left to right";
      }
    }
  }

  for (bool isLong : {false, true}) {
    engine::GameObject* note =
        instantiateClean(isLong ? "notes/default-note/long" : "notes/default-note/short");
    ASSERT_NE(note, nullptr);
    auto* box = note->getComponent<BoxBase>();
    ASSERT_NE(box, nullptr);
    for (const auto* list : {&box->iconSpriteList, &box->iconSpriteListOpponent}) {
      ASSERT_EQ(list->size(), 4u);
      for (const auto& s : *list) EXPECT_TRUE(s);
    }
    EXPECT_TRUE(box->icon);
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

}  // namespace
}  // namespace game
