// Judgement words, receptor dips and loops, haptics and the touch-effect pool on the fixture
// play scene.
#include <gtest/gtest.h>

#include "engine/serialize/Template.h"
#include "engine/ui/Text.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/effects/TextScoreBonusEffect.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::SessionWorld;

// An empty reference counts as hidden, so EXPECT_FALSE(shown(...)) passes for a word that does not
// exist as well as for one switched off.
bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

TEST(TouchFeedback, ALaterJudgementCutsTheEarlierWordShort) {
  SessionWorld w;
  TextScoreBonusEffect& effect = *w.controller->mapData->textScoreBonusEffect;
  effect.colorEffectPerfect = {1, 0.8f, 0.2f, 1};
  effect.PlayEffectByState(ScoreJudgement::GOOD, "");
  EXPECT_TRUE(shown(effect.gTextGood));
  // Read before any frame runs, so PlayEffectByState itself must set the half-size start; the
  // frames that follow only grow it.
  EXPECT_FLOAT_EQ(effect.mainText->transform().localScale.x, 0.5f);
  w.frames(9);
  EXPECT_NEAR(effect.mainText->transform().localScale.x, 1.0f, 0.06f) << "grown in 0.1 s";
  w.frames(21);  // 0.5 s after GOOD
  effect.PlayEffectByState(ScoreJudgement::PERFECT, " x2");
  EXPECT_FALSE(shown(effect.gTextGood)) << "the old word goes at once";
  EXPECT_TRUE(shown(effect.gTextPerfect));
  EXPECT_EQ(effect.mainText->text, " x2");
  EXPECT_FLOAT_EQ(effect.mainText->color.g, 0.8f);
  // The cut GOOD sequence would have finished at frame 60. This check falls on frame 66 (9 + 21 +
  // 36), so a sequence that had only been hidden, not stopped, would by now have switched off or
  // faded the PERFECT word.
  w.frames(36);  // 1.1 s after GOOD, 0.6 s after PERFECT
  EXPECT_TRUE(shown(effect.gTextPerfect)) << "the cut sequence did not hide the new word";
  EXPECT_GT(effect.mainText->color.a, 0.5f);
  // 36 + 28 = 64 frames after PERFECT, about 1.07 s, so the word's own second has run out.
  w.frames(28);  // just past 1 s after PERFECT
  EXPECT_FALSE(shown(effect.gTextPerfect));
  EXPECT_NEAR(effect.mainText->color.a, 0.0f, 1e-3);
}

TEST(TouchFeedback, ReceptorDipsOnATapAndLoopsWhileHeld) {
  SessionWorld w;
  ImageAnimate& receptor = *w.controller->listTouchEffect[2];
  w.controller->PlayTouchAnim(2);
  EXPECT_FALSE(receptor.isLoop);
  EXPECT_TRUE(receptor.isPlaying);
  // A tap is one dip: 6 frames (0.1 s) reach the bottom at -0.18, and 7 more make 13 frames, just
  // past the 0.2 s of the whole movement.
  w.frames(6);
  EXPECT_NEAR(receptor.transform().localPosition.y, -0.18f, 0.01f);
  w.frames(7);
  EXPECT_NEAR(receptor.transform().localPosition.y, 0.0f, 0.01f) << "and back after 0.2 s";

  w.controller->StartLoopTouchAnim(2);
  EXPECT_TRUE(receptor.isLoop);
  EXPECT_TRUE(receptor.isPlaying);
  ASSERT_TRUE(w.haptics().continuousPlaying());
  const engine::HapticEvent* buzz = w.haptics().recent(0);
  ASSERT_NE(buzz, nullptr);
  EXPECT_FLOAT_EQ(buzz->intensity, 0.05f);
  EXPECT_FLOAT_EQ(buzz->sharpness, 0.1f);
  EXPECT_FLOAT_EQ(buzz->seconds, 5.0f);
  w.frames(30);
  EXPECT_NEAR(receptor.transform().localPosition.y, -0.18f, 0.01f) << "held down while looping";
  w.controller->StopLoopTouchAnime(2);
  EXPECT_FALSE(receptor.isPlaying);
  EXPECT_FALSE(w.haptics().continuousPlaying());
  // isPlaying drops in the stop call itself, but the receptor is given 7 frames to travel back to
  // its rest height.
  w.frames(7);
  EXPECT_NEAR(receptor.transform().localPosition.y, 0.0f, 0.01f);
}

TEST(TouchFeedback, AnOpponentHoldEndingInTheLaneStopsThePlayersLoop) {
  SessionWorld w;
  w.playMoving();
  BoxBase& hold = w.placeNote(1, 0.1f, 8.0f);
  w.down(0, w.laneX(1));
  w.frame();
  ASSERT_TRUE(hold.isTouched);
  ASSERT_TRUE(w.haptics().continuousPlaying());
  // Both notes share lane 1 and so one receptor and one buzz. At 8 units per second the opponent's
  // note ends after about 3.05 / 8 = 0.38 s, while the player's needs about 8.1 / 8 = 1.01 s, so
  // the player's hold is still running when the loop is checked.
  BoxBase& theirs = w.placeNote(1, 0.05f, 3.0f, true);
  ASSERT_GT(w.framesUntil([&] { return theirs.isEnded; }, 60), 0);
  EXPECT_FALSE(hold.isEnded) << "the player still holds";
  EXPECT_FALSE(w.haptics().continuousPlaying());
  EXPECT_FALSE(w.controller->listTouchEffect[1]->isPlaying);
}

TEST(TouchFeedback, TheVibrationSettingSwitchesEveryVibration) {
  SessionWorld w;
  Prefs::setInt(PrefKeys::isVibration, 0);
  w.controller->ResumeGame();  // reads the settings again, as a resume does
  w.controller->StartLoopTouchAnim(0);
  EXPECT_FALSE(w.haptics().continuousPlaying());
  // The total is zero, so the loop start left no haptic event of any kind behind, not merely a
  // buzz that has already stopped.
  EXPECT_EQ(w.haptics().totalCount(), 0u);
  EXPECT_TRUE(w.controller->listTouchEffect[0]->isPlaying) << "the receptor still loops";
  Prefs::setInt(PrefKeys::isVibration, 1);
  w.controller->PauseGame();
  w.controller->ResumeGame();
  w.controller->StartLoopTouchAnim(0);
  EXPECT_TRUE(w.haptics().continuousPlaying());
}

TEST(TouchFeedback, AnEffectWithoutTouchEffectStillGoesBackToThePool) {
  SessionWorld w;
  // The spawned object carries no components, so nothing on it can time its own return; the
  // release has to come from outside the object.
  w.controller->mapData->tapEffect = std::make_shared<engine::Template>(
      engine::Json::parse(R"({ "objects": [ { "name": "Plain", "components": [] } ] })"), "plain");
  ObjectPool& pool = w.controller->touchEffectPool;
  w.controller->addTouchEffect({1, 0, 0}, 0);
  w.controller->addTouchEffect({2, 0, 0}, 1);
  EXPECT_EQ(pool.usedObjects().size(), 2u);
  w.frames(62);
  EXPECT_EQ(pool.usedObjects().size(), 0u) << "released after a second like any effect";
  w.controller->addTouchEffect({3, 0, 0}, 2);
  // Used plus free is the number of objects the pool has made. A third object would give 3; 2
  // shows that the call took back a released one.
  EXPECT_EQ(pool.usedObjects().size() + pool.freeObjects().size(), 2u) << "reused, not made";
}

}  // namespace
}  // namespace game
