// The first-play tutorial on the fixture play scene, answered through real taps.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "src/gameplay/notes/BoxBase.h"
#include "tests/gameplay/tutorial/TutorialTestWorld.h"

namespace game {
namespace {

using testing::TutorialWorld;

// Below the line by more than half the tolerance: the hand prompt's distance.
constexpr float kPastLine = -0.6f;

TEST(Tutorial, FirstSongScenarioRunsEveryPromptInItsOrder) {
  TutorialWorld w;
  EXPECT_EQ(GameConfig::isShowOpNoteInTutorial, 0) << "opponent notes hidden until a hand answer";
  w.playStill();

  // An opponent note at the line before any hand prompt raises nothing.
  BoxBase& early = w.placeNote(0, 0.0f, 1.6f, true);
  w.frame();
  EXPECT_FALSE(w.paused()) << "the opponent prompt needs an answered hand prompt first";
  early.gameObject().setActive(false);

  // Hand prompt: a player note let past the line holds the song with a hand over it.
  BoxBase& first = w.placeNote(1, kPastLine);
  w.frame();
  ASSERT_TRUE(w.paused());
  engine::GameObject* hand = w.marker("TutorialHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_FLOAT_EQ(hand->transform().position().x, w.laneX(1));
  EXPECT_FLOAT_EQ(hand->transform().position().y, w.controller->TapLineY());
  EXPECT_EQ(w.tutorial->hintObject.get(), hand);

  // A wrong tap while the hand is open costs health but raises no prompt.
  const int health = w.health().health;
  w.tapLane(3);
  EXPECT_LT(w.health().health, health);
  EXPECT_EQ(w.openDialog(), nullptr);
  EXPECT_FALSE(w.tutorial->isWrongTapHintShown);

  // Tapping the note answers: play resumes, the hand goes, opponent notes may show.
  w.tapLane(1);
  EXPECT_TRUE(first.isTouched);
  EXPECT_EQ(w.controller->gameState, GameState::PLAYING);
  w.frame();
  EXPECT_EQ(w.count("TutorialHand"), 0);
  EXPECT_EQ(GameConfig::isShowOpNoteInTutorial, 1);

  // Opponent prompt: a warning, a dialogue, the note's head above it, once.
  BoxBase& op = w.placeNote(2, 0.2f, 1.6f, true);
  const int headOrder = op.icon->sortingOrder;
  w.frame();
  ASSERT_TRUE(w.paused());
  EXPECT_TRUE(w.tutorial->isOpponentHintShown);
  EXPECT_EQ(w.count("TutorialWarning"), 1);
  EXPECT_EQ(op.icon->sortingOrder, 200);
  ASSERT_NE(w.openDialog(), nullptr);
  w.frames(240);
  EXPECT_NE(w.dialogText().find("đối thủ"), std::string::npos) << w.dialogText();
  w.closeDialog();
  EXPECT_EQ(w.controller->gameState, GameState::PLAYING) << "closing the dialogue resumes";
  w.frame();
  EXPECT_EQ(w.count("TutorialWarning"), 0);
  EXPECT_EQ(op.icon->sortingOrder, headOrder);
  op.gameObject().setActive(false);
  w.placeNote(0, 0.0f, 1.6f, true);
  w.frame();
  EXPECT_FALSE(w.paused()) << "the opponent prompt is shown once";

  // Long-note prompt: a hand and the long-note dialogue, once.
  BoxBase& hold = w.placeNote(3, 0.5f, 6.0f);
  w.frame();
  ASSERT_TRUE(w.paused());
  EXPECT_EQ(w.count("TutorialHand"), 1);
  ASSERT_NE(w.openDialog(), nullptr);
  EXPECT_EQ(w.openDialog()->dialogTextId, "tutorial-long-note");
  w.frames(240);
  EXPECT_NE(w.dialogText().find("nốt dài"), std::string::npos) << w.dialogText();
  w.closeDialog();
  EXPECT_FALSE(w.paused());
  w.frame();
  EXPECT_EQ(w.count("TutorialHand"), 0);
  hold.gameObject().setActive(false);
  w.placeNote(3, 0.5f, 6.0f);
  w.frame();
  EXPECT_FALSE(w.paused()) << "the long-note prompt is shown once";

  // Wrong-tap prompt: a tap on an empty lane while playing, on the line at x 0, once.
  w.tapLane(0);
  ASSERT_TRUE(w.paused());
  engine::GameObject* warning = w.marker("TutorialWarning");
  ASSERT_NE(warning, nullptr);
  EXPECT_FLOAT_EQ(warning->transform().position().x, 0.0f);
  ASSERT_NE(w.openDialog(), nullptr);
  EXPECT_EQ(w.openDialog()->dialogTextId, "tutorial-wrong-tap");
  w.closeDialog();
  EXPECT_FALSE(w.paused());
  w.tapLane(0);
  EXPECT_FALSE(w.paused()) << "the wrong-tap prompt is shown once";
}

TEST(Tutorial, AnsweringALongNoteByTappingItResumesAtOnce) {
  TutorialWorld w;
  w.playStill();
  BoxBase& hold = w.placeNote(2, 0.3f, 6.0f);
  w.frame();
  ASSERT_TRUE(w.paused());
  w.input().tap(w.world().time().frameCount + 1, w.screenAt(w.laneX(2), 0), 1, 30);
  w.frame();
  EXPECT_TRUE(hold.isTouched);
  EXPECT_EQ(w.controller->gameState, GameState::PLAYING);
  // A hand prompt that comes later is not ended by the long-note dialogue's late close.
  w.frames(30);
  w.placeNote(0, kPastLine);
  w.frame();
  ASSERT_TRUE(w.paused());
  w.closeDialog();
  EXPECT_TRUE(w.paused()) << "the late close ended another prompt's pause";
  EXPECT_EQ(w.count("TutorialHand"), 1) << "the late close removed another prompt's marker";
}

// A prompt box the player left open (the long note was tapped instead) closes as the next
// prompt opens: one box, one line, never two drawn over each other.
TEST(Tutorial, ANewPromptClosesTheBoxLeftOpen) {
  TutorialWorld w;
  w.playStill();
  w.placeNote(2, 0.3f, 6.0f);
  w.frame();
  ASSERT_TRUE(w.paused());
  w.input().tap(w.world().time().frameCount + 1, w.screenAt(w.laneX(2), 0), 1, 30);
  w.frames(31);
  ASSERT_EQ(w.controller->gameState, GameState::PLAYING);
  const engine::Ref<Dialog> left = w.openDialog();
  ASSERT_TRUE(left) << "the long-note box is still up";
  w.tapLane(0);  // a wrong tap: the wrong-tap prompt
  ASSERT_TRUE(w.paused());
  std::vector<Dialog*> open;
  for (Dialog* d : w.dialogs())
    if (!d->isClosed()) open.push_back(d);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open.front()->dialogTextId, "tutorial-wrong-tap");
  EXPECT_TRUE(left->isClosed());
}

TEST(Tutorial, ATouchedLongNoteRaisesNoPrompt) {
  TutorialWorld w;
  w.playStill();
  w.input().tap(w.world().time().frameCount + 1, w.screenAt(w.laneX(1), 0), 1, 60);
  BoxBase& hold = w.placeNote(1, 0.3f, 6.0f);
  w.frame();
  ASSERT_TRUE(hold.isTouched);
  w.frames(5);
  EXPECT_FALSE(w.paused());
  EXPECT_FALSE(w.tutorial->isLongNoteHintShown);
}

TEST(Tutorial, AChordPastTheLineLeavesOneMarker) {
  TutorialWorld w;
  w.playStill();
  w.placeNote(0, kPastLine);
  w.placeNote(3, kPastLine);
  w.frame();
  ASSERT_TRUE(w.paused());
  EXPECT_EQ(w.count("TutorialHand"), 1) << "one prompt a frame";
  w.tapLane(0);
  // The answer resumes play, and in the same frame the other note raises its own prompt.
  EXPECT_TRUE(w.paused());
  w.frame();
  EXPECT_EQ(w.count("TutorialHand"), 1);
  ASSERT_TRUE(w.tutorial->hintObject);
  EXPECT_FLOAT_EQ(w.tutorial->hintObject->transform().position().x, w.laneX(3));
  w.tapLane(3);
  EXPECT_FALSE(w.paused());
  w.frame();
  EXPECT_EQ(w.count("TutorialHand"), 0) << "no stray marker is left";
}

TEST(Tutorial, NoMarkerIsCreatedOnceTheSongHasEnded) {
  TutorialWorld w;
  w.placeNote(1, kPastLine);
  for (GameState state :
       {GameState::PRE_GAME_OVER, GameState::GAME_OVER, GameState::PAUSE, GameState::PREPARING}) {
    w.controller->gameState = state;
    w.frames(30);
    EXPECT_EQ(w.count("TutorialHand"), 0) << "state " << static_cast<int>(state);
  }
}

TEST(Tutorial, AMissingDialogueTextDoesNotLeavePlayPaused) {
  TutorialWorld w;
  w.world().system<engine::Services>().resources->mountFolder(
      "missing-text", testing::tutorialFixture() / "missing-text");
  engine::LogCapture log;
  GameConfig::isShowOpNoteInTutorial = 1;
  w.playStill();
  w.placeNote(2, 0.0f, 1.6f, true);
  w.frame();
  EXPECT_TRUE(w.tutorial->isOpponentHintShown);
  EXPECT_EQ(w.controller->gameState, GameState::PLAYING) << "the failed dialogue resumed play";
  EXPECT_TRUE(log.contains("Error load text assets"));
  w.frame();
  EXPECT_EQ(w.count("TutorialWarning"), 0);
}

}  // namespace
}  // namespace game
