/*
 * Carries one note from spawn to its return to the pool, for the player and the opponent alike.
 * initBox resets a reused box; update then watches the trigger zones through the controller and
 * starts touches, misses, hold ends and the release. touchedBox opens a touch, longTouchedBox
 * shrinks a held body, and endHold closes it and pays out. The flags isTouched, isMissed and
 * isEnded keep these steps from happening twice, and reset clears them for the next use.
 */
#include "src/gameplay/notes/BoxBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/foundation/ObjectPool.h"
#include "src/gameplay/Scoring.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/MapData.h"

namespace game {

namespace {

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

// Leaves the sprite as it is when the list has none for the lane.
void pick(engine::SpriteRenderer* renderer, const SpriteList& list, std::int32_t lane) {
  if (renderer == nullptr || lane < 0 || static_cast<size_t>(lane) >= list.size()) return;
  renderer->sprite = list[static_cast<size_t>(lane)];
}

void show(engine::SpriteRenderer* renderer, bool shown) {
  if (renderer != nullptr) renderer->setEnabled(shown);
}

void setActive(engine::GameObject* object, bool active) {
  // Skips objects already in the wanted state, as callers repeat the request freely.
  if (object != nullptr && object->activeSelf() != active) object->setActive(active);
}

}  // namespace

void BoxBase::fields(engine::Fields& f) {
  f("iconSpriteList", iconSpriteList)("iconSpriteListOpponent", iconSpriteListOpponent);
  f("lineSpriteList", lineSpriteList)("lineSpriteListOpponent", lineSpriteListOpponent);
  f("lineEndSpriteList", lineEndSpriteList)("lineEndSpriteListOpponent", lineEndSpriteListOpponent);
  f("isBoxTouchFail", isBoxTouchFail)("lineObj", lineObj)("cloneLineObj", cloneLineObj);
  f("scoreText", scoreText)("icon", icon)("line", line)("lineEnd", lineEnd);
  f("lineClone", lineClone)("lineCloneEnd", lineCloneEnd);
}

void BoxBase::setInfo(GameController* owner, ObjectPool* pool) {
  controller = owner;
  ownerPool = pool;
}

void BoxBase::initBox(std::int32_t id, std::int32_t numValue, float speedValue, float /*ignored*/,
                      engine::Vector3 localPosition, std::int32_t laneValue, std::int32_t anim,
                      bool opponent, bool showNote) {
  // Must come first: reset zeroes num and speed, which are assigned just below.
  reset();
  timeDelay = 0;

  boxID = id;
  num = numValue;
  speed = speedValue;
  lane = laneValue;
  isOpponent = opponent;
  isShowNote = showNote;
  animIndex = anim;
  transform().localPosition = localPosition;
  if (engine::Text* text = scoreText.get()) text->text.clear();

  // Settled again after the next fixed step, without a routine so that spawning allocates
  // nothing.
  showPending_ = true;
  SetSprites();
}

// The opponent flag chooses between two sets of art. The clone parts get their sprites here but no
// visibility, because touchedBox shows their object when a hold begins.
void BoxBase::SetSprites() {
  pick(icon.get(), isOpponent ? iconSpriteListOpponent : iconSpriteList, lane);
  show(icon.get(), isShowNote);
  const SpriteList& body = isOpponent ? lineSpriteListOpponent : lineSpriteList;
  const SpriteList& cap = isOpponent ? lineEndSpriteListOpponent : lineEndSpriteList;
  const bool laneHasBody = lane >= 0 && static_cast<size_t>(lane) < lineSpriteList.size();
  if (laneHasBody) pick(line.get(), body, lane);
  if (laneHasBody) pick(lineEnd.get(), cap, lane);
  show(line.get(), isShowNote);
  show(lineEnd.get(), isShowNote);
  if (laneHasBody) pick(lineClone.get(), body, lane);
  pick(lineCloneEnd.get(), cap, lane);
}

void BoxBase::fixedUpdate() {
  // Runs its body once per spawn. Touch flags set between initBox and this step are cleared again,
  // and the icon is shown if the note is visible.
  if (!showPending_) return;
  showPending_ = false;
  isTouched = false;
  isEnded = false;
  canTouchLong = false;
  if (isShowNote) show(icon.get(), true);
}

void BoxBase::setScaleBox(float size, std::int32_t /*numValue*/) {
  sizeY = size;
  if (IsLongNote(0, size)) {
    setActive(lineObj.get(), true);
    if (lineObj) lineObj->transform().localScale = {1, size, 0};
    // The cap takes the negative inverse of the body's stretch: for size 4 it is -0.25, and the
    // product stays -1, so the cap does not grow with the note.
    if (lineEnd) lineEnd->transform().localScale = {1, -1.0f / size, 0};
    return;
  }
  const float s = GameConfig::defaultBoxSize;
  transform().localScale = {s, s, 0};
}

bool BoxBase::IsLongNote(std::int32_t /*ignoredId*/, float size) {
  return size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
}

bool BoxBase::IsLongNote() const { return IsLongNote(0, sizeY); }

float BoxBase::WorldY() const { return transform().position().y; }

float BoxBase::getTopAnchor() const { return WorldY() + sizeY; }

float BoxBase::getTopAnchorLocal() const { return transform().localPosition.y + sizeY + 0.1f; }

BoxBase* BoxBase::LivePrevious() const {
  BoxBase* box = previousBox.get();
  // Boxes are pooled, so the link may point to one that now carries another note. The id decides:
  // box 8 accepts a previous box with id 7 and gets null for any other.
  return box != nullptr && box->boxID + 1 == boxID ? box : nullptr;
}

BoxBase* BoxBase::LiveNext() const {
  BoxBase* box = nextBox.get();
  return box != nullptr && box->boxID == boxID + 1 ? box : nullptr;
}

bool BoxBase::IsHoldPastLine() const {
  const GameController* owner = controller.get();
  if (owner == nullptr) return false;
  // True once the note's top end, with the offset added, has come down to the tap line or below
  // it.
  return owner->TapLineY() >= getTopAnchor() + OFFSET_Y_END_LONG_NOTE;
}

void BoxBase::update() {
  GameController* owner = controller.get();
  if (owner == nullptr || owner->gameState != GameState::PLAYING || isBoxTouchFail) return;
  // The three has-flags latch, so each zone is handled once per life of the note even though the
  // test is repeated every frame.
  if (!hasEnteredTop && owner->isTriggerEnterTop(*this)) {
    hasEnteredTop = true;
    owner->countBoxInScreen();
  }
  if (!hasEnteredBottom && owner->isTriggerEnterBottom1(*this)) {
    hasEnteredBottom = true;
    if (GameConfig::isTestMode)
      touchedBox(0, owner->boxsContainer ? owner->boxsContainer->transform().position().y : 0);
    else
      MissIfUntouched();
  }
  if (!hasExitedBottom && owner->isTriggerExitBottom1(*this)) {
    hasExitedBottom = true;
    if (GameConfig::isTestMode) {
      // In test mode nobody holds the note, so its full length is credited before the hold is
      // ended and scored.
      holdLength = sizeY;
      touchEnd();
    }
    endMoving();
  }
  // Opponent notes play themselves in the perfect zone. Later frames may call again, but
  // touchedBox returns false for a note already touched.
  if (owner->isTriggerPerfect(*this) && isOpponent)
    touchedBox(0, owner->boxsContainer ? owner->boxsContainer->transform().position().y : 0);
  if (isOpponent) {
    // The distance is how far the note has dropped since it was touched.
    if (IsLongNote() && isTouched) longTouchedBox(startTouchPositionY - WorldY());
    return;
  }
  if (IsLongNote() && isTouched && IsHoldPastLine()) touchEnd();
}

void BoxBase::MissIfUntouched() {
  GameController* owner = controller.get();
  if (isTouched || isMissed || owner == nullptr || !owner->isPlaying()) return;
  isMissed = true;
  // A missed long note costs its length in units, a single note 1.
  owner->MissNote(IsLongNote() ? calculateLength(sizeY) : 1);
}

bool BoxBase::touchedBox(float offset, float containerY) {
  // A touched or missed note is refused before any score, health or animation changes, so callers
  // can use the result to see if the tap was taken.
  if (isTouched || isMissed) return false;
  GameController* owner = controller.get();
  if (owner == nullptr) return false;
  owner->TruePressButton(isOpponent);
  MapData* stage = owner->mapData.get();
  if (HealthBar* bar = owner->healthBar.get()) {
    if (isOpponent) {
      if (stage != nullptr && stage->enemyDamage > 0) bar->Decrease(stage->enemyDamage);
    } else {
      bar->Increase(1);
    }
  }
  show(icon.get(), false);
  isTouched = true;
  touchTime = offset;
  // The starting point from which update measures the progress of an opponent's hold.
  startTouchPositionY = WorldY();
  touchContainerY = containerY;
  // Has to run before touchEnd below: it sets judgement, which calculateScore reads for the bonus.
  if (!isOpponent && !isEffectShown) {
    PlayJudgementEffect();
    isEffectShown = true;
  }
  Character* singer = stage == nullptr ? nullptr
                      : isOpponent     ? stage->opPlayer.get()
                                       : stage->myPlayer.get();
  if (IsLongNote()) {
    canTouchLong = true;
    // From here the clone stands in for the body. It takes over the body's position and scale, so
    // the swap causes no jump, and longTouchedBox can shorten it without changing lineObj.
    setActive(lineObj.get(), false);
    if (engine::GameObject* clone = cloneLineObj.get()) {
      if (isShowNote) setActive(clone, true);
      if (lineObj) {
        clone->transform().setPosition(lineObj->transform().position());
        clone->transform().localScale = lineObj->transform().localScale;
      }
      if (lineCloneEnd && lineEnd)
        lineCloneEnd->transform().localScale = lineEnd->transform().localScale;
    }
    // The lane loop starts before the past-the-line check, so a hold that ends at once also
    // stops it again.
    if (!isOpponent) owner->StartLoopTouchAnim(lane);
    if (singer != nullptr) singer->SingLongStart(animIndex);
    if (IsHoldPastLine()) touchEnd();
  } else {
    if (!isOpponent) owner->PlayTouchAnim(lane);
    if (singer != nullptr) singer->Sing(animIndex);
    // A single note has no hold, so it is scored within the same call.
    touchEnd();
  }
  if (GameConfig::isTestMode && isLastBox) owner->safePositionY = getTopAnchor() + 99999.0f;
  return true;
}

void BoxBase::PlayJudgementEffect() {
  GameController* owner = controller.get();
  if (owner == nullptr) return;
  judgement = owner->PlayBoxTouchedEffectText(*this);
  if (judgement == ScoreJudgement::PERFECT)
    owner->addTouchEffect(transform().position(), animIndex);
}

void BoxBase::longTouchedBox(float distance) {
  if (isEnded || !IsLongNote()) return;
  // The credited length can grow but not shrink, even if a smaller distance is reported later.
  holdLength = std::max(holdLength, distance);
  if (engine::GameObject* clone = cloneLineObj.get()) {
    engine::Transform& t = clone->transform();
    const GameController* owner = controller.get();
    engine::Vector3 p = t.position();
    if (owner != nullptr) p.y = owner->TapLineY();
    t.setPosition(p);
    // With sizeY 5 and a distance of 2, 3 units stay visible and the cap scale becomes -1/3. At 0
    // the cap is left alone, since its inverse would divide by zero.
    const float y = std::max(0.0f, sizeY - distance);
    t.localScale = {t.localScale.x, y, 1};
    if (y != 0 && lineCloneEnd) lineCloneEnd->transform().localScale = {1, -1.0f / y, 0};
  }
  if (IsHoldPastLine()) touchEnd();
}

void BoxBase::touchEnd() { endHold(true); }

void BoxBase::dropHold() { endHold(false); }

// Common end for a finished and a dropped touch. Both stop the lane loop and the singer's long
// note; a dropped one brings no score or health. The guard lets a touch end once, however many
// callers notice it.
void BoxBase::endHold(bool scored) {
  if (!isTouched || isEnded) return;
  if (GameController* owner = controller.get()) {
    const bool playerScores = scored && !isOpponent;
    if (playerScores) owner->updateScore(owner->score + calculateScore());
    if (IsLongNote()) {
      owner->StopLoopTouchAnime(lane);
      const MapData* stage = owner->mapData.get();
      Character* singer = stage == nullptr ? nullptr
                          : isOpponent     ? stage->opPlayer.get()
                                           : stage->myPlayer.get();
      if (singer != nullptr) singer->SingLongEnd(animIndex);
      // One unit is taken off because touchedBox already gave 1 health at the start: a held length
      // of 4 units adds 3 more.
      const std::int32_t n = playerScores ? std::max(0, calculateLength(holdLength) - 1) : 0;
      if (n > 0 && owner->healthBar) owner->healthBar->Increase(n);
    }
  }
  isEnded = true;
  setActive(cloneLineObj.get(), false);
}

void BoxBase::endMoving() {
  // Every note leaves through here, touched or not, and is counted as passed for its side.
  setActive(&gameObject(), false);
  if (ownerPool != nullptr) ownerPool->Release(&gameObject());
  if (GameController* owner = controller.get()) owner->countBoxPass(!isOpponent);
  setActive(cloneLineObj.get(), false);
}

std::int32_t BoxBase::calculateScore() const {
  const GameController* owner = controller.get();
  const int bonus = owner != nullptr ? owner->GetScoreTouchedBonus(judgement) : 0;
  const LevelController* run = LevelController::ins.get();
  // Without a running level the score uses difficulty 1 and, for single notes, boost 1.
  const int difficulty = run != nullptr ? static_cast<int>(run->gameDifficultMode) : 1;
  if (!IsLongNote()) {
    const float boost = run != nullptr ? run->GetBoostSpeedRate() : 1.0f;
    return Scoring::ShortNoteScore(bonus, difficulty, boost);
  }
  return Scoring::LongNoteScore(holdLength, GameConfig::defaultBoxSize, bonus, difficulty);
}

// Turns a world length into units of two box sizes, rounded up: with box size 1, length 5 gives
// 2.5 and so 3. The result stays between 1 and the configured maximum.
std::int32_t BoxBase::calculateLength(float length) {
  const int most = std::max(1, GameConfig::maxLongNoteLength);
  const float size = GameConfig::defaultBoxSize;
  // An unusable size or length skips the division: positive lengths, infinity included, give the
  // maximum, and NaN, zero or negative ones give 1.
  if (!(size > 0) || !std::isfinite(length)) return length > 0 ? most : 1;
  const double count = std::ceil(static_cast<double>(length) / size * 0.5);
  // Clamped while still a double, so the cast cannot overflow.
  return static_cast<std::int32_t>(std::clamp(count, 1.0, static_cast<double>(most)));
}

// Clears the per-note state of a pooled box. sizeY is not among it and keeps its value until
// setScaleBox writes a new one.
void BoxBase::reset() {
  isTouched = false;
  canTouchLong = false;
  isEffectShown = false;
  num = 0;
  speed = 0;
  touchTime = 0;
  touchContainerY = 0;
  holdLength = 0;
  isEnded = false;
  isLastBox = false;
  hasEnteredTop = false;
  hasEnteredBottom = false;
  hasExitedBottom = false;
  isTriggerPerfect = false;
  isMissed = false;
}

}  // namespace game
