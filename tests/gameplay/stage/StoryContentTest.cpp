// The story content as the game ships it: the first story week's dialogues, the tutorial's
// templates and texts, and the letter game on its stage, opened by its own stage animation and
// played with real taps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/input/ScriptedInput.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCall.h"
#include "src/foundation/CaseMapping.h"
#include "src/gameplay/dialog/CodePoints.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/letters/TextGameController.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"
#include "src/gameplay/story/StoryComponents.h"
#include "src/gameplay/triggers/TimeMusicTrigger.h"
#include "src/song/SongComponents.h"
#include "src/song/trigger/AnimationTrigger.h"
#include "src/ui/motion/ImageAnimate.h"
#include "tests/gameplay/stage/StageEngine.h"

namespace game {
namespace {

using stagetest::ProblemLog;
using stagetest::StageEngine;

class StoryContent : public ::testing::Test {
 protected:
  engine::GameObject* instantiateClean(const std::string& path) {
    return stage.instantiateClean(path);
  }
  // A failed load is reported here and gives an empty string, so callers can go on without a null
  // check.
  std::string text(const std::string& path) {
    auto asset = stage.resources().load<engine::TextAsset>(path);
    EXPECT_TRUE(asset) << path;
    return asset ? asset->text : std::string{};
  }
  // Every line names a speaker that has a portrait in the box.
  void expectSpeakersHavePortraits(const std::string& path, const Dialog& dialog) {
    // Portrait names are lowered but speakers are compared as written, so an object "Rival" serves
    // a line that starts with ":rival:".
    std::set<std::string> portraits;
    for (const auto& p : dialog.listCustomPlayer)
      if (p) portraits.insert(casemap::toLower(p->name()));
    const std::string all = text(path);
    int lines = 0;
    size_t start = 0;
    // Splits at line feeds, with or without one at the end. For "ab\ncd" the first pass has end 2
    // and start 3; the second finds no break, takes end 5, and start 6 ends the loop.
    while (start < all.size()) {
      size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      const std::string line = all.substr(start, end - start);
      start = end + 1;
      // Lines under four code points, blank ones among them, are neither checked nor counted.
      if (codePointCount(line) < 4) continue;
      ++lines;
      // A fatal failure here leaves only this helper; the calling test carries on.
      ASSERT_EQ(line.front(), ':') << path << ": " << line;
      // For ":rival: hi" the second colon is at 6, so five characters from index 1 give "rival".
      // Without a second colon the rest of the line is taken as the speaker.
      const std::string speaker = line.substr(1, line.find(':', 1) - 1);
      EXPECT_TRUE(portraits.count(speaker)) << path << ": no portrait for '" << speaker << "'";
    }
    // Without this, an empty or unreadable text would pass, since the loop would have nothing to
    // check.
    EXPECT_GE(lines, 2) << path;
  }

  // The test framework builds a new fixture for each test, so each one gets its own engine and
  // world.
  StageEngine stage;
};

TEST_F(StoryContent, EverySongOfTheFirstStoryWeekOpensWithItsDialogue) {
  for (const std::string id : {"tutorial", "nang-som"}) {
    SCOPED_TRACE(id);
    engine::GameObject* root = instantiateClean("maps/" + id);
    ASSERT_NE(root, nullptr);
    const auto* map = root->getComponent<MapData>();
    // Fatal, because front() below needs a list that is not empty.
    ASSERT_EQ(map->listStartAnimation.size(), 2u);
    const auto* dialog = map->listStartAnimation.front()->getComponent<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isUseCustomCharacter);
    EXPECT_EQ(dialog->listCustomPlayer.size(), 4u) << "player, girlfriend, rival and coach";
    for (const auto& p : dialog->listCustomPlayer) {
      ASSERT_TRUE(p);
      auto* anim = p->getComponent<ImageAnimate>();
      ASSERT_NE(anim, nullptr) << p->name();
      EXPECT_EQ(anim->spriteList.size(), 2u) << p->name() << ": a talking pose";
    }
    EXPECT_TRUE(dialog->dialogText);
    expectSpeakersHavePortraits("maps/" + id + "Dialogue", *dialog);
    // Both songs share one world, so this stage is given up before the next is built.
    stage.world().destroy(root);
  }
}

// The dialogue's player, girlfriend and rival wear the faces of the characters on the stage,
// a chosen player's too; the coach, who is not on the stage, keeps his own portrait.
TEST_F(StoryContent, DialoguePortraitsAreTheFacesOfTheCharactersOnTheStage) {
  engine::GameObject* session = stage.world().createObject("Session");
  session->setActive(false);  // holds the stage reference only; the session itself never runs
  GameController::THIS = session->addComponent<GameController>();
  engine::GameObject* root = instantiateClean("maps/nang-som");
  ASSERT_NE(root, nullptr);
  auto* map = root->getComponent<MapData>();
  GameController::THIS->mapData = map;
  engine::GameObject* chosen = instantiateClean("chars/player-ban-mai");
  ASSERT_NE(chosen, nullptr);
  // The session, its map and the chosen player are all linked before the dialogue is activated,
  // because the portraits are expected to take their faces from them.
  map->myPlayer = chosen->getComponent<Character>();

  engine::GameObject* dialogue = map->listStartAnimation.front().get();
  dialogue->setActive(true);
  struct Case {
    const char* portrait;
    Character* character;
  } cases[] = {{"Player", map->myPlayer.get()},
               {"Girlfriend", map->girlFriendPlayer.get()},
               {"Rival", map->opPlayer.get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portrait);
    ASSERT_NE(c.character, nullptr);
    ASSERT_TRUE(c.character->icon);
    const engine::Transform* place =
        root->transform().find(std::string("Dialogue/Box/") + c.portrait);
    ASSERT_NE(place, nullptr);
    engine::GameObject* portrait = &place->gameObject();
    EXPECT_EQ(portrait->getComponent<engine::Image>()->sprite, c.character->icon);
    // The whole list is compared, not just the current sprite. The map's own portraits come with
    // two talking sprites, so a leftover one would put the old face back as soon as the animation
    // moved on.
    EXPECT_EQ(portrait->getComponent<ImageAnimate>()->spriteList,
              std::vector<std::shared_ptr<engine::Sprite>>{c.character->icon})
        << "talking cannot bring back another face";
  }
  const engine::Transform* coach = root->transform().find("Dialogue/Box/Coach");
  ASSERT_NE(coach, nullptr);
  EXPECT_EQ(coach->gameObject().getComponent<ImageAnimate>()->spriteList.size(), 2u);
  // The handle is static and would outlive the session object, which goes away with this fixture's
  // engine.
  GameController::THIS = nullptr;
}

TEST_F(StoryContent, TheTutorialTemplatesCarryTheirMarkersAndTexts) {
  for (const char* marker : {"tutorial-hand", "tutorial-warning"}) {
    engine::GameObject* made = instantiateClean(marker);
    ASSERT_NE(made, nullptr) << marker;
    auto* renderer = made->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << marker;
    EXPECT_TRUE(renderer->sprite) << marker;
    EXPECT_GT(renderer->sortingOrder, 200) << marker << ": above a raised note head";
  }
  engine::GameObject* box = instantiateClean("tutorial-opponent-note");
  ASSERT_NE(box, nullptr);
  const auto* dialog = box->getComponentInChildren<Dialog>(true);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->dialogTextId, "tutorial-opponent-note") << "the template names its own text";
  // One box serves all three texts, so its portraits must cover the speakers of each, not only
  // those of the text it names itself.
  for (const char* id : {"tutorial-opponent-note", "tutorial-long-note", "tutorial-wrong-tap"})
    expectSpeakersHavePortraits(std::string("maps/") + id, *dialog);
}

TEST_F(StoryContent, TheLetterGameOpensOnItsStageAndIsPlayedByTapping) {
  auto& actions = engine::UiActions::of(stage.world());
  // The stage's calls are looked up by method name in this table, so the song and story actions
  // must be in it before the loop below invokes them.
  registerSongActions(actions);
  registerStoryActions(actions);
  // A play camera, as the play scene has: presses are picked through it.
  engine::GameObject* eye = stage.world().createObject("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().localPosition = {0, 0, -10};
  eye->addComponent<engine::Camera>()->orthographicSize = 5.6889f;
  engine::GameObject* root = instantiateClean("maps/nang-som");
  ASSERT_NE(root, nullptr);
  TextGameController* game = TextGameController::ins.get();
  ASSERT_NE(game, nullptr) << "the stage's letter game registered itself";
  EXPECT_FALSE(game->isOpen());
  ASSERT_FALSE(game->dataConfig.empty());
  for (const auto* list : {&game->onCompleteText, &game->onOutOfTime, &game->onWrongText}) {
    ASSERT_FALSE(list->empty());
    for (const auto& call : *list) {
      ASSERT_TRUE(call.target) << call.method;
      // Content names its methods as plain strings, so a misspelt one shows up only when it is
      // invoked. This happens while the letter game is still closed.
      EXPECT_TRUE(actions.invoke(*call.target, call.method, engine::UiArg::none()))
          << call.method << " resolves to nothing";
    }
  }

  // Every word of the table has art for each of its letters.
  const auto table = game->dataConfig;
  for (const auto& row : table)
    for (const auto& word : row.listText) {
      // A table of one row with one word leaves Play no other word to pick, so each word is
      // checked for certain rather than by chance.
      game->dataConfig = {TextGameTextList{row.time, 1, {word}}};
      game->Play(60);
      for (size_t i = 0; i < game->letters().size(); ++i)
        EXPECT_FALSE(game->missingTextList[i]->spriteList.empty()) << word << " " << i;
      // Closed after each word, so the next Play starts from a closed game.
      game->Close();
    }
  // The shipped table must be back before the cue runs, or the game would open with the last
  // single word of the loop.
  game->dataConfig = table;

  // The stage's cue: at its music time the trigger runs its animation, whose event opens the
  // game.
  engine::GameObject* cue = stage.world().find("Stage/LetterCue");
  ASSERT_NE(cue, nullptr);
  auto* timer = cue->getComponent<TimeMusicTrigger>();
  ASSERT_NE(timer, nullptr);
  EXPECT_GT(timer->timeTrigger, 0);
  ASSERT_EQ(timer->listTrigger.size(), 1u);
  // Fires the cue's action directly, so no song has to play up to timeTrigger; the time itself is
  // only checked to be above zero.
  timer->listTrigger[0]->Trigger();
  // Thirty frames are half a second, the time the animation gets to reach its event.
  stage.step(30);
  ASSERT_TRUE(game->isOpen()) << "the animation event opened the letter game";
  EXPECT_GE(game->timeLimit, 8);

  // The player taps the letters in order on the screen.
  auto& input = engine::ScriptedInput::of(stage.world());
  for (const std::string& letter : game->letters()) {
    engine::Text* key = nullptr;
    // Hidden keys are passed over. If two active keys show the same letter, the later one in
    // textList is used.
    for (const auto& k : game->textList)
      if (k && k->gameObject().activeInHierarchy() && k->text == letter) key = k.get();
    ASSERT_NE(key, nullptr) << letter;
    const engine::Rect r = key->screenRect();
    ASSERT_GT(r.width, 0) << letter;
    // The tap is set for the coming frame, and the three frames after it let the game handle the
    // letter before the next key is looked up.
    input.tap(stage.world().time().frameCount + 1, r.center(), 3, 1);
    stage.step(3);
  }
  // Checked before the long step below: the verdict has to show while the player can still see it,
  // and the game closes only afterwards.
  EXPECT_EQ(game->lettersFound, static_cast<int>(game->letters().size()));
  ASSERT_TRUE(game->txtVerdict);
  EXPECT_TRUE(game->txtVerdict->gameObject().activeInHierarchy()) << "the player is told";
  EXPECT_EQ(game->txtVerdict->text, game->rightText);
  // One second of frames, in which the game must close by itself; nothing here calls Close.
  stage.step(60);
  EXPECT_FALSE(game->isOpen()) << "the finished word closes the game";
}

}  // namespace
}  // namespace game
