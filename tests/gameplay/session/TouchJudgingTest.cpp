/*
 * Exercises note judging, touches, holds, misses and focus switching on the fixture play scene,
 * and reads the outcome from score, combo, health, haptics and pools. A test builds a fresh
 * SessionWorld, places notes by height relative to the tap line at 0, queues finger events and
 * then runs frames, because a queued event has no effect until a frame processes it. playStill
 * keeps the notes where they were placed, which makes exact edges testable; playMoving lets them
 * fall at 8 units per second for holds, opponent notes and misses. The judging and focus tests
 * call the controller directly instead. Health starts at 15, which the expected values build on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/gameplay/effects/TextScoreBonusEffect.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::SessionWorld;

// The distance counts without its sign: up to 1 is PERFECT, up to 2 GOOD, up to 4 COOL and beyond
// that BAD. Each bound is tried exactly and 0.01 past it, so changing a <= to < fails a row.
TEST(Judging, ByDistanceFromTheTapLineWithInclusiveBounds) {
  SessionWorld w;
  struct Row {
    float y;
    ScoreJudgement expected;
  };
  const Row rows[] = {
      {0.0f, ScoreJudgement::PERFECT},  {1.0f, ScoreJudgement::PERFECT},
      {-1.0f, ScoreJudgement::PERFECT}, {1.01f, ScoreJudgement::GOOD},
      {2.0f, ScoreJudgement::GOOD},     {-2.0f, ScoreJudgement::GOOD},
      {2.01f, ScoreJudgement::COOL},    {4.0f, ScoreJudgement::COOL},
      {-4.0f, ScoreJudgement::COOL},    {4.01f, ScoreJudgement::BAD},
      {-4.01f, ScoreJudgement::BAD},
  };
  // The notes pile up in lane 0, which is harmless here: the method judges the box it is handed
  // and no touch has to choose between them.
  for (const Row& row : rows) {
    BoxBase& box = w.placeNote(0, row.y);
    EXPECT_EQ(w.controller->PlayBoxTouchedEffectText(box), row.expected) << row.y;
  }
}

// Only PERFECT extends the combo. The GOOD at 1.5 sets it to 0 and the next PERFECT starts again
// at 1; the text stays empty until the combo reaches 2.
TEST(Judging, ComboTextAndCountsFollowPerfectStreaks) {
  SessionWorld w;
  const TextScoreBonusEffect& effect = *w.controller->mapData->textScoreBonusEffect;
  struct Step {
    float y;
    int combo;
    const char* text;
    // Points at the effect's own reference, so the loop reads the word's state after the step has
    // been judged.
    const engine::Ref<engine::GameObject>* word;
  };
  const Step steps[] = {
      {0.5f, 1, "", &effect.gTextPerfect},     {0.2f, 2, " x2", &effect.gTextPerfect},
      {-0.9f, 3, " x3", &effect.gTextPerfect}, {1.5f, 0, "", &effect.gTextGood},
      {0.0f, 1, "", &effect.gTextPerfect},
  };
  for (const Step& step : steps) {
    w.controller->PlayBoxTouchedEffectText(w.placeNote(1, step.y));
    EXPECT_EQ(w.controller->comboCount, step.combo) << step.y;
    EXPECT_EQ(effect.mainText->text, step.text) << step.y;
    EXPECT_TRUE((*step.word)->activeSelf()) << step.y;
  }
  // Four of the five steps are PERFECT. Unlike the combo, this count survives the GOOD in between.
  EXPECT_EQ(w.controller->perfectCount, 4);
  EXPECT_FALSE(effect.gTextGood->activeSelf()) << "a new word hides the old one";
}

TEST(TouchPass, TapAtTheLineJudgesScoresAndHealsOnce) {
  SessionWorld w;
  w.playStill();
  BoxBase& box = w.placeNote(1, 0.5f);
  w.frame();
  w.down(0, w.laneX(1), 3.0f);  // the touch's height does not matter for finding notes
  w.frame();
  EXPECT_TRUE(box.isTouched);
  EXPECT_TRUE(box.isEnded) << "a short note ends in the step it is touched";
  EXPECT_EQ(box.judgement, ScoreJudgement::PERFECT);
  EXPECT_EQ(w.controller->score, 5) << "normal difficulty: 1 x (3 + 1 + 1)";
  EXPECT_EQ(w.controller->comboCount, 1);
  EXPECT_EQ(w.health().health, 16);
  EXPECT_EQ(w.haptics().count(engine::HapticKind::LightImpact), 1u);
  EXPECT_EQ(w.controller->touchEffectPool.usedObjects().size(), 1u) << "a PERFECT bursts";

  // Finger 0 is still down from the frame before. A frame with the finger resting and then a frame
  // with the lift must both leave score and health alone, or one tap would pay twice.
  w.frame();  // stationary on a finished short note: nothing more
  w.up(0, w.laneX(1));
  w.frame();
  EXPECT_EQ(w.controller->score, 5);
  EXPECT_EQ(w.health().health, 16);
}

TEST(TouchPass, HitAreaEdgesTable) {
  struct Case {
    float noteY;
    float dx;
    bool hit;
  };
  // Tap area: 0.79 either side, from 0.8 below the note to max(0.8, height) above it; the
  // fallback widens to 1.09 and takes 1.0 above the note at the default speed.
  const Case cases[] = {
      {0.0f, 0.79f, true}, {0.0f, -0.79f, true},  {0.0f, 1.0f, true}, {0.0f, 1.08f, true},
      {0.0f, 1.1f, false}, {0.8f, 0.0f, true},    {1.0f, 0.0f, true}, {1.01f, 0.0f, false},
      {-1.6f, 0.0f, true}, {-1.61f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SessionWorld w;
    w.playStill();
    BoxBase& box = w.placeNote(1, c.noteY);
    w.down(0, w.laneX(1) + c.dx);
    w.frame();
    EXPECT_EQ(box.isTouched, c.hit) << c.noteY << " dx " << c.dx;
  }
}

// One finger takes one note. The second finger finds the first note already touched and moves on
// to the next in the column, so both notes are hit in a single frame. Both lie within 1.0 of the
// line, hence two PERFECTs and a combo of 2.
TEST(TouchPass, TwoFingersInOneColumnTakeTheLowestNotesInTurn) {
  SessionWorld w;
  w.playStill();
  BoxBase& upper = w.placeNote(2, 0.6f);
  BoxBase& lower = w.placeNote(2, -0.3f);
  BoxBase& beside = w.placeNote(3, 0.0f);
  w.down(0, w.laneX(2));
  w.down(1, w.laneX(2));
  w.frame();
  EXPECT_TRUE(lower.isTouched);
  EXPECT_TRUE(upper.isTouched);
  EXPECT_FALSE(beside.isTouched);
  EXPECT_EQ(w.controller->comboCount, 2);
}

// A tie in height goes to the note placed first. Ordering candidates by height must therefore keep
// equal ones in their existing order, otherwise the choice would become arbitrary.
TEST(TouchPass, EqualHeightsKeepPoolOrder) {
  SessionWorld w;
  w.playStill();
  BoxBase& first = w.placeNote(1, 0.25f);
  BoxBase& second = w.placeNote(1, 0.25f);
  w.down(0, w.laneX(1));
  w.frame();
  EXPECT_TRUE(first.isTouched);
  EXPECT_FALSE(second.isTouched);
}

TEST(TouchPass, WrongTapCostsHealthAndComboButNoMiss) {
  for (bool notDie : {false, true}) {
    SessionWorld w;
    GameController::notDie = notDie;
    w.playStill();
    int raised = 0;
    // Listeners get a null box for a wrong tap, since no note is involved; any listener has to
    // accept that.
    w.controller->AddOnMissOrWrongTapBox([&](BoxBase* box) {
      EXPECT_EQ(box, nullptr);
      ++raised;
    });
    w.controller->comboCount = 4;
    w.down(0, w.laneX(0), 0.9f);  // within the band around the line
    w.frame();
    // A wrong tap costs 2 health, 15 to 13. With notDie the health stays, yet the combo reset, the
    // event and the haptic still happen.
    EXPECT_EQ(w.health().health, notDie ? 15 : 13);
    EXPECT_EQ(w.controller->comboCount, 0);
    EXPECT_EQ(w.controller->missCount, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(w.haptics().count(engine::HapticKind::MediumImpact), 1u);
  }
}

TEST(TouchPass, TapOutsideTheBandOrBesideAHeldNoteIsNoWrongTap) {
  SessionWorld w;
  w.playStill();
  // Heights 1.2 and -1.05 fall just outside the band that 0.9 falls inside in the wrong-tap test,
  // so neither finger is punished for its empty lane.
  w.down(0, w.laneX(0), 1.2f);
  w.down(1, w.laneX(3), -1.05f);
  w.frame();
  EXPECT_EQ(w.health().health, 15);

  // An earlier touch of the same frame holding a long note keeps an empty-lane tap silent.
  BoxBase& hold = w.placeNote(2, -0.5f, 6.0f);
  w.down(2, w.laneX(2));
  w.frame();
  ASSERT_TRUE(hold.isTouched);
  // Read after the hold was touched, because that touch itself heals 1; comparing with the
  // starting 15 would fail.
  const int healthBefore = w.health().health;
  w.down(3, w.laneX(0));
  w.frame();  // touch 2 is stationary on its hold and comes first
  EXPECT_EQ(w.health().health, healthBefore);
  EXPECT_EQ(w.haptics().count(engine::HapticKind::MediumImpact), 0u);
}

TEST(TouchPass, HoldReleasedEarlyScoresItsHeldLength) {
  SessionWorld w;
  w.playMoving();
  // Bottom 0.3 above the line, 8 units tall; the board falls 8 units per second.
  BoxBase& hold = w.placeNote(1, 0.3f, 8.0f);
  w.down(0, w.laneX(1));
  w.frame();
  ASSERT_TRUE(hold.isTouched);
  EXPECT_EQ(hold.judgement, ScoreJudgement::PERFECT);
  EXPECT_TRUE(hold.canTouchLong);
  EXPECT_TRUE(w.haptics().continuousPlaying());
  w.frames(30);  // held half a second more: the bottom is about 3.7 past the line
  // 31 counts the touch frame plus the 30 after it: 8 x 31 / 60 - 0.3 is about 3.8. The 0.3 comes
  // off because the length starts at the tap line, not where the finger first caught the note.
  EXPECT_NEAR(hold.holdLength, 8.0f * 31 * testing::kFrame - 0.3f, 0.2f);
  // Copied before the lift is processed, so the expectations below use the length at release. With
  // about 3.8 the score is ceil(2.4) = 3, plus 3, plus 1, so 7.
  const float held = hold.holdLength;
  w.up(0, w.laneX(1));
  w.frame();
  EXPECT_TRUE(hold.isEnded);
  EXPECT_FALSE(w.haptics().continuousPlaying());
  // ceil(held / 1.6) + PERFECT bonus (3 at combo 1) + normal difficulty (1).
  EXPECT_EQ(w.controller->score, static_cast<int>(std::ceil(held / 1.6f)) + 3 + 1);
  // The touch already healed 1 (15 to 16), so the release adds the length count less that 1.
  EXPECT_EQ(w.health().health, 16 + BoxBase::calculateLength(held) - 1);
}

TEST(TouchPass, HoldKeptToTheTopEndsByItself) {
  SessionWorld w;
  w.playMoving();
  BoxBase& hold = w.placeNote(1, 0.1f, 8.0f);
  w.down(0, w.laneX(1));
  w.frame();
  ASSERT_TRUE(hold.isTouched);
  // No lift is ever queued. The top starts 8.1 above the line and falls at 8 per second, so the
  // end comes after about 61 frames; the limit of 120 only stops a hold that never finishes.
  const int frames = w.framesUntil([&] { return hold.isEnded; }, 120);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(frames * testing::kFrame, 8.1f / 8.0f, 2 * testing::kFrame);
  EXPECT_NEAR(hold.holdLength, 8.0f, 0.2f);
  // 1 for the touch, then calculateLength(8) - 1 = 2 more at the end.
  EXPECT_EQ(w.health().health, 15 + 1 + 2);
}

TEST(TouchPass, SlidingOffAHoldOrLiftingEveryFingerDiffer) {
  SessionWorld w;
  w.playStill();
  BoxBase& hold = w.placeNote(1, -0.5f, 6.0f);
  w.down(0, w.laneX(1));
  w.frame();
  ASSERT_TRUE(hold.isTouched);
  w.move(0, w.laneX(2));
  w.frame();
  EXPECT_TRUE(hold.isEnded) << "sliding into the next column ends the hold in that frame";

  BoxBase& other = w.placeNote(3, -0.5f, 6.0f);
  w.down(1, w.laneX(3));
  w.up(0, w.laneX(2));
  w.frame();
  ASSERT_TRUE(other.isTouched);
  // Only the new note is held: the hold ended by sliding must have left the list, even though its
  // finger was lifted in the same frame as this touch.
  EXPECT_EQ(w.controller->heldBoxes.size(), 1u);
  // A cancelled finger goes; a frame with no touch at all empties the held list only.
  engine::ScriptedStep cancel;
  cancel.kind = engine::ScriptedStep::Kind::TouchCancel;
  cancel.touchId = 1;
  // Queued for the coming frame, so the first frame below delivers the cancel and the second is
  // the one with no touch at all.
  w.input().atFrame(w.world().time().frameCount + 1, cancel);
  w.frame();
  w.frame();
  EXPECT_TRUE(w.controller->heldBoxes.empty());
}

TEST(TouchPass, OpponentNotesPlayThemselvesAtTheLine) {
  // The damage is doubled and cut to a whole number: 0.4 gives 0.8 and costs nothing, while 1.5
  // costs 3 and leaves 12.
  for (float damage : {0.0f, 0.4f, 1.5f}) {
    SessionWorld w;
    w.controller->mapData->enemyDamage = damage;
    w.playMoving();
    BoxBase& box = w.placeNote(2, 0.5f, 1.6f, true);
    w.frame();
    EXPECT_FALSE(box.isTouched);
    // No finger is down. From 0.5 above the line the note needs about 4 frames at 8 units per
    // second, so it is still untouched after the first one.
    const int frames = w.framesUntil([&] { return box.isTouched; }, 30);
    EXPECT_GT(frames, 0);
    EXPECT_LE(box.WorldY(), 0.0f);
    EXPECT_EQ(w.health().health, 15 - static_cast<int>(2 * damage)) << damage;
    EXPECT_EQ(w.controller->score, 0);
    EXPECT_EQ(w.haptics().count(engine::HapticKind::LightImpact), 0u);
  }
}

TEST(Misses, PassingTheMissLineUntouchedCountsByLength) {
  struct Case {
    float size;
    int healthAfter;
  };
  // A short note counts 1; a long note of height 4 counts calculateLength(4) = 2.
  for (const Case& c : {Case{1.6f, 13}, Case{4.0f, 11}}) {
    SessionWorld w;
    w.playMoving();
    int raised = 0;
    w.controller->AddOnMissOrWrongTapBox([&](BoxBase*) { ++raised; });
    w.controller->comboCount = 3;
    BoxBase& box = w.placeNote(0, 0.0f, c.size);
    w.framesUntil([&] { return box.hasEnteredBottom; }, 60);
    EXPECT_EQ(w.controller->missCount, 1);
    EXPECT_EQ(w.controller->comboCount, 0);
    EXPECT_EQ(w.health().health, c.healthAfter);
    EXPECT_EQ(raised, 1);
    // Counted as a miss before it leaves: accuracy stays within 0..100 meanwhile.
    EXPECT_EQ(w.controller->playerBoxPassCount, 0);
    // Accuracy is measured over notes that have passed. With none passed yet it reads 100, and the
    // same miss turns it into 0 once the note has left and is counted.
    EXPECT_FLOAT_EQ(w.controller->GetAccuracy(), 100.0f);
    w.framesUntil([&] { return !box.gameObject().activeSelf(); }, 120);
    EXPECT_EQ(w.controller->playerBoxPassCount, 1);
    EXPECT_FLOAT_EQ(w.controller->GetAccuracy(), 0.0f);
    // Both pools are added up because the two rows differ in length, and the check should not
    // depend on which pool served the note.
    EXPECT_EQ(w.controller->boxSquarePool.usedObjects().size() +
                  w.controller->boxSquareLongPool.usedObjects().size(),
              0u)
        << "the note went back to its pool";
  }
}

TEST(Misses, AMissedNoteIsNotJudgedAgain) {
  // The fixture's miss line sits 2 below the tap line; a short note 2.5 tall still covers the
  // line there. Counted as a miss, it must not then score as a hit (tap or hold).
  for (const bool hold : {false, true}) {
    SessionWorld w;
    w.playStill();
    // At -2.1 the note is already under the miss line, so the first frame counts it. Its top is at
    // -2.1 + 2.5 = 0.4, above the tap line, so position alone would still let a tap find it; only
    // the missed state rules it out.
    BoxBase& box = w.placeNote(2, -2.1f, 2.5f);
    w.frame();
    ASSERT_TRUE(box.isMissed);
    ASSERT_EQ(w.controller->missCount, 1);
    const int health = w.health().health;
    w.down(0, w.laneX(2));
    w.frame();
    if (hold) {
      // Moves the finger to where it already is, so the second row also covers a touch that goes
      // on after its first frame.
      w.move(0, w.laneX(2));
      w.frame();
    }
    EXPECT_FALSE(box.isTouched) << "hold " << hold;
    EXPECT_EQ(w.controller->score, 0) << "hold " << hold;
    EXPECT_EQ(w.controller->missCount, 1) << "hold " << hold;
    // At most, not equal: with the note ruled out, the tap may be charged as a wrong one, but it
    // must not heal.
    EXPECT_LE(w.health().health, health) << "no hit heals it";
  }
}

TEST(Misses, NotDieKeepsHealthButCountsAndResets) {
  SessionWorld w;
  GameController::notDie = true;
  w.playMoving();
  int raised = 0;
  w.controller->AddOnMissOrWrongTapBox([&](BoxBase*) { ++raised; });
  w.controller->comboCount = 2;
  BoxBase& box = w.placeNote(0, 0.0f);
  w.framesUntil([&] { return box.hasEnteredBottom; }, 60);
  // Without notDie this short note would cost 2 and leave 13. Everything else about the miss,
  // including the event, stays as usual.
  EXPECT_EQ(w.health().health, 15);
  EXPECT_EQ(w.controller->missCount, 1);
  EXPECT_EQ(w.controller->comboCount, 0);
  EXPECT_EQ(raised, 1);
}

TEST(TouchEffects, PerfectBurstsStayInUseForTheirTimeThenAreReused) {
  SessionWorld w;
  ObjectPool& pool = w.controller->touchEffectPool;
  w.controller->addTouchEffect({1, 0, 0}, 0);
  w.frames(30);
  w.controller->addTouchEffect({2, 0, 0}, 1);
  EXPECT_EQ(pool.usedObjects().size(), 2u) << "two hits within a second use two objects";
  // 30 + 35 = 65 frames put the first burst past its 60, while the second has run only 35 and must
  // stay in use.
  w.frames(35);  // just past the first one's second
  EXPECT_EQ(pool.usedObjects().size(), 1u);
  w.controller->addTouchEffect({3, 0, 0}, 2);
  EXPECT_EQ(pool.usedObjects().size() + pool.freeObjects().size(), 2u) << "reused, not made";
  // The newest object is last in the used list. Its x of 3 shows that a reused object is moved to
  // the new hit and does not stay at its old place.
  EXPECT_FLOAT_EQ(pool.usedObjects().back()->transform().localPosition.x, 3.0f);
}

TEST(FocusAtTheLine, SwitchRulesByNeighboursSideTimeAndDistance) {
  struct Case {
    const char* name;
    bool hasPrevious;
    int next;  // -1 none, 0 a player note, 1 an opponent note
    float nextAbove;
    bool opponent;
    float sinceSwitch;
    bool onOpponentBefore;
    int focus;  // -1 unchanged, 0 the player, 1 the opponent
  };
  // The first note switches at once, to the side of the next note if there is one and otherwise to
  // its own, ignoring gap and distance. Later notes need more than 1 s since the last switch. Rule
  // A then follows a next note on the other side if it is more than 1.0 above; rule B returns to
  // the note's own side when the next is on that side or absent, and the focus is elsewhere.
  const Case cases[] = {
      {"first note alone", false, -1, 0, false, 0, true, 0},
      {"first note, next on the other side", false, 1, 0.5f, false, 0, false, 1},
      {"A: next on the other side, far and late enough", true, 1, 2, false, 2, false, 1},
      {"A needs the next note more than 1.0 above", true, 1, 1.0f, false, 2, false, -1},
      {"A and B need more than 1 s", true, 1, 2, false, 0.5f, true, -1},
      {"B: same-side next, focus on the other side", true, 0, 2, false, 2, true, 0},
      {"B: last note of the opponent", true, -1, 0, true, 2, false, 1},
      {"B: focus already on this side", true, -1, 0, true, 2, true, -1},
  };
  for (const Case& c : cases) {
    SessionWorld w;
    auto* me = w.world().createObject("Me")->addComponent<Character>();
    auto* op = w.world().createObject("Op")->addComponent<Character>();
    w.controller->mapData->myPlayer = me;
    w.controller->mapData->opPlayer = op;
    // 150 frames are 2.5 s, so a last switch set 2 s back still lies at a positive scene time.
    w.frames(150);  // the scene clock well past the switch gap
    if (c.hasPrevious) w.placeNote(0, -3.0f, 1.6f, !c.opponent);
    BoxBase& box = w.placeNote(1, 0.0f, 1.6f, c.opponent);
    if (c.next >= 0) w.placeNote(2, c.nextAbove, 1.6f, c.next == 1);
    const float now = static_cast<float>(w.world().time().timeSinceLevelLoad);
    w.controller->lastFocusSwitchTime = now - c.sinceSwitch;
    w.controller->isFocusOnOpponent = c.onOpponentBefore;

    EXPECT_TRUE(w.controller->isTriggerPerfect(box)) << c.name;
    // Nothing was focused before the call, so a row marked unchanged expects null here.
    Character* focused = w.controller->focusedCharacter.get();
    Character* expected = c.focus < 0 ? nullptr : c.focus == 1 ? static_cast<Character*>(op) : me;
    EXPECT_EQ(focused, expected) << c.name;
    if (c.focus >= 0) {
      EXPECT_EQ(w.controller->isFocusOnOpponent, c.focus == 1) << c.name;
      EXPECT_FLOAT_EQ(w.controller->lastFocusSwitchTime, now) << c.name;
    }
    // Once per note: a second crossing changes nothing.
    w.controller->focusedCharacter = nullptr;
    w.controller->lastFocusSwitchTime = -100;
    w.controller->isFocusOnOpponent = !w.controller->isFocusOnOpponent;
    EXPECT_TRUE(w.controller->isTriggerPerfect(box));
    EXPECT_EQ(w.controller->focusedCharacter.get(), nullptr) << c.name;
  }
}

TEST(TouchPass, TouchEventReportsTheTouchedNote) {
  SessionWorld w;
  w.playStill();
  std::vector<BoxBase*> touched;
  w.controller->AddOnTouchBox([&](BoxBase* box) { touched.push_back(box); });
  BoxBase& box = w.placeNote(3, 0.0f);
  w.down(0, w.laneX(3));
  w.frame();
  ASSERT_EQ(touched.size(), 1u);
  // Compares addresses: listeners receive the placed note itself, not a copy.
  EXPECT_EQ(touched[0], &box);
}

}  // namespace
}  // namespace game
