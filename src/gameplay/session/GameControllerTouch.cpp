/*
 * Matches fingers to notes at the tap line, judges presses and misses, and turns the view toward
 * the side whose note is due. HandleTouch asks getBoxTouched for the notes in a finger's column,
 * passes them to TouchBox, LongTouchBox or TouchEndBox, and compares this frame's notes with
 * heldBoxes to end abandoned holds. A note is matched by its own height against TapLineY; the
 * finger's height matters only when an empty press is charged. Hits and misses meet in comboCount
 * and the voice volume.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/haptics/Haptics.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/gameplay/effects/TextScoreBonusEffect.h"
#include "src/gameplay/health/HealthBar.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"

namespace game {

namespace {

BoxBase* noteOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.get();
  return o != nullptr ? o->getComponent<BoxBase>() : nullptr;
}

bool holds(const std::vector<engine::Ref<engine::GameObject>>& list, std::int32_t boxID) {
  for (const auto& entry : list)
    if (const BoxBase* box = noteOf(entry); box != nullptr && box->boxID == boxID) return true;
  return false;
}

}  // namespace

void GameController::HandleTouch() {
  const engine::Input& input = engine::Input::of(world());
  const auto& touches = input.touches();
  if (touches.empty()) {
    heldBoxes.clear();
    return;
  }
  engine::Camera* camera = mainCamera.get();
  frameList_.clear();
  // The mouse arrives as touch 0, so it takes the same pass.
  for (const engine::Touch& touch : touches) {
    const engine::Vector2 at =
        camera != nullptr ? camera->screenToWorldPoint(touch.position) : touch.position;
    switch (touch.phase) {
      case engine::TouchPhase::Began: {
        const auto& hits = getBoxTouched(at.x, false, false);
        if (!hits.empty()) {
          // The list runs from the bottom up, so its front is the note furthest along; one tap
          // takes just that one.
          BoxBase* lowest = hits.front();
          TouchBox(lowest);
          frameList_.push_back(&lowest->gameObject());
        }
        // frameList_ gathers notes from all touches handled so far this frame, so an empty press
        // is charged only if no earlier touch in the pass has found a note.
        CheckMissPress(at.x, at.y, frameList_);
        break;
      }
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        for (BoxBase* box : getBoxTouched(at.x, true, true)) {
          LongTouchBox(box);
          frameList_.push_back(&box->gameObject());
        }
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        for (BoxBase* box : getBoxTouched(at.x, false, true)) TouchEndBox(box);
        break;
    }
  }
  // A finger that slid off a held note ends its hold.
  for (const auto& entry : heldBoxes)
    if (BoxBase* box = noteOf(entry); box != nullptr && !holds(frameList_, box->boxID))
      box->touchEnd();
  heldBoxes.swap(frameList_);
  frameList_.clear();
}

// Returns the shared hits_ buffer, so the result is good only until the next call; code run inside
// a loop over it must not call this method again.
const std::vector<BoxBase*>& GameController::getBoxTouched(float x, bool longOnly, bool holding) {
  hits_.clear();
  const float y = TapLineY();
  const auto collect = [&](const ObjectPool& pool, bool isLong, bool fallback) {
    for (const auto& object : pool.usedObjects()) {
      BoxBase* box = noteOf(object);
      if (box == nullptr) continue;
      const bool in = fallback ? IsBoxInHoldArea(x, y, *box, isLong, holding)
                               : IsBoxInTapArea(x, y, *box, isLong, holding);
      if (in) hits_.push_back(box);
    }
  };
  if (!longOnly) collect(boxSquarePool, false, false);
  collect(boxSquareLongPool, true, false);
  // A new tap that finds nothing gets a second pass with the wider area. A finger already down
  // gets no such help, so drifting out of a held note's tap area lets it go.
  if (!holding && hits_.empty()) {
    if (!longOnly) collect(boxSquarePool, false, true);
    collect(boxSquareLongPool, true, true);
  }
  // Lowest note first; an insertion sort keeps equal heights in pool order and needs no
  // buffer, unlike a sort whose comparator never answers "equal".
  for (size_t i = 1; i < hits_.size(); ++i) {
    BoxBase* box = hits_[i];
    const float key = box->transform().localPosition.y;
    size_t j = i;
    for (; j > 0 && hits_[j - 1]->transform().localPosition.y > key; --j) hits_[j] = hits_[j - 1];
    hits_[j] = box;
  }
  return hits_;
}

bool GameController::IsBoxInTapArea(float x, float y, const BoxBase& box, bool isLong,
                                    bool holding) const {
  const float localX = box.transform().localPosition.x;
  if (x < localX - BoxBase::SIZE_X || x > localX + BoxBase::SIZE_X) return false;
  const float worldY = box.WorldY();
  const float half = GameConfig::defaultBoxSize * 0.5f;
  // WorldY is the note's lower end and sizeY reaches up from it: with default size 2, WorldY 1 and
  // sizeY 6, a tap line from 0 to 7 matches.
  if (y < worldY - half || y > worldY + std::max(half, box.sizeY)) return false;
  if (box.isOpponent || box.isMissed) return false;
  return (isLong && holding) || !box.isTouched;
}

// Despite its name, getBoxTouched uses this as the wider fallback for new taps, not for holds.
bool GameController::IsBoxInHoldArea(float x, float y, const BoxBase& box, bool isLong,
                                     bool holding) const {
  const float localX = box.transform().localPosition.x;
  const float halfWidth = BoxBase::SIZE_X + BoxBase::EXTRA_X;
  if (x < localX - halfWidth || x > localX + halfWidth) return false;
  // Scaling by speed keeps the margin equal in time: tolerance 0.5 at double the default speed
  // gives w 1, crossed just as quickly. A default that is not positive counts as rate 1, since 0
  // would shrink the margin to nothing.
  const float speedRate =
      GameConfig::defaultBoxSpeed > 0 ? boxSpeed / GameConfig::defaultBoxSpeed : 1.0f;
  const float w = GameConfig::touchLineTolerance * speedRate;
  const float worldY = box.WorldY();
  if (y < worldY - w || y > worldY + std::max(w, box.sizeY)) return false;
  if (box.isOpponent || box.isMissed) return false;
  return (isLong && holding) || !box.isTouched;
}

void GameController::TouchBox(BoxBase* box) {
  if (box == nullptr) return;
  if (!box->isOpponent) {
    const float containerY = boxsContainer ? boxsContainer->transform().localPosition.y : 0.0f;
    box->touchedBox(TapLineY() - box->WorldY(), containerY);
  }
  if (!onTouchBox.empty()) onTouchBox.raise(box);
}

void GameController::LongTouchBox(BoxBase* box) {
  if (box != nullptr && box->canTouchLong) box->longTouchedBox(TapLineY() - box->WorldY());
}

void GameController::TouchEndBox(BoxBase* box) {
  if (box == nullptr) return;
  box->touchEnd();
  const engine::GameObject* object = &box->gameObject();
  // Taken out of heldBoxes so that the sweep at the end of HandleTouch does not end the same hold
  // again.
  const auto it = std::find(heldBoxes.begin(), heldBoxes.end(), object);
  if (it != heldBoxes.end()) heldBoxes.erase(it);
}

// Walks the long pool rather than heldBoxes, so it reaches each player hold that has begun and not
// ended. The flag chooses between finishing a hold through touchEnd and dropping it.
void GameController::EndHolds(bool scoreHolds) {
  for (const auto& object : boxSquareLongPool.usedObjects()) {
    BoxBase* box = noteOf(object);
    if (box == nullptr || box->isOpponent || !box->isTouched || box->isEnded) continue;
    if (scoreHolds)
      box->touchEnd();
    else
      box->dropHold();
  }
  heldBoxes.clear();
  engine::Haptics::of(world()).stopContinuous();
}

void GameController::CheckMissPress(float x, float y,
                                    const std::vector<engine::Ref<engine::GameObject>>& list) {
  if (!IsPressLine(y) || !list.empty()) return;
  const int lane = GetLanePress(x);
  if (lane >= 0 && static_cast<size_t>(lane) < defaulBoxPos.size()) MissPressButton(lane);
}

bool GameController::IsPressLine(float y) const {
  const float line = TapLineY();
  return line - GameConfig::touchLineTolerance <= y && y <= line + GameConfig::touchLineTolerance;
}

// Picks the nearest lane however far away x is; on a tie the lower index stays, and -1 means there
// is no lane.
int GameController::GetLanePress(float x) const {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < defaulBoxPos.size(); ++i) {
    const engine::Transform* point = defaulBoxPos[i].get();
    if (point == nullptr) continue;
    const float distance = std::fabs(point->position().x - x);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

// A press with no note costs health and combo but leaves missCount alone, so it does not enter
// GetAccuracy. TruePressButton brings the muted voice back.
void GameController::MissPressButton(int lane) {
  PlayTouchAnim(lane);
  if (mapData && mapData->myPlayer) mapData->myPlayer->MissNote(lane);
  engine::Haptics::of(world()).mediumImpact();
  SetVoiceVolume(0);
  if (!notDie && healthBar) healthBar->Decrease(1);
  if (AudioManager2* sound = AudioManager2::Instance()) {
    // "missnote1" to "missnote3", formatted without the heap.
    char name[] = "missnote0";
    name[8] = static_cast<char>('0' + world().random().range(1, 4));
    sound->PlaySFX(name, "", 0.1f);
  }
  comboCount = 0;
  onMissOrWrongTapBox.raise(nullptr);
}

// count scales the health loss only; missCount grows by one per call, whatever count is.
void GameController::MissNote(int count) {
  if (!notDie && healthBar) healthBar->Decrease(static_cast<float>(count));
  ++missCount;
  if (gameUI) gameUI->UpdateScoreInfo();
  comboCount = 0;
  onMissOrWrongTapBox.raise(nullptr);
}

void GameController::TruePressButton(bool isOpponentBox) {
  SetVoiceVolume(1);
  if (!isOpponentBox) engine::Haptics::of(world()).lightImpact();
  focusTimer = 0;
}

void GameController::SetVoiceVolume(float volume) {
  if (musicController && musicController->musicPlayer)
    musicController->musicPlayer->SetVolume(true, volume);
}

ScoreJudgement GameController::GetTouchAccuracy(const BoxBase& box) const {
  const float d = std::fabs(box.WorldY() - TapLineY());
  // Tested from the tightest range outward, so the ranges must grow from PERFECT to COOL. With
  // 0.2, 0.4 and 0.6, a distance of 0.5 is COOL, early or late alike.
  if (d <= PERFECT_RANGE) return ScoreJudgement::PERFECT;
  if (d <= GOOD_RANGE) return ScoreJudgement::GOOD;
  if (d <= COOL_RANGE) return ScoreJudgement::COOL;
  return ScoreJudgement::BAD;
}

// Judging also changes comboCount and perfectCount, so a second call for the same note would count
// it twice. Even GOOD resets the combo, and the second PERFECT in a row is the first to show a
// text, " x2".
ScoreJudgement GameController::PlayBoxTouchedEffectText(BoxBase& box) {
  const ScoreJudgement j = GetTouchAccuracy(box);
  if (j == ScoreJudgement::PERFECT) {
    ++comboCount;
    ++perfectCount;
  } else {
    comboCount = 0;
  }
  comboText_.clear();
  if (j == ScoreJudgement::PERFECT && comboCount >= 2) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, comboCount);
    comboText_.append(" x");
    comboText_.append(digits, written.ptr);
  }
  if (mapData && mapData->textScoreBonusEffect)
    mapData->textScoreBonusEffect->PlayEffectByState(j, comboText_);
  return j;
}

bool GameController::isTriggerEnterTop(const BoxBase& box) const {
  return topTransform && topTransform->localPosition.y >= box.WorldY();
}

bool GameController::isTriggerEnterBottom1(const BoxBase& box) const {
  return bottom1Transform && bottom1Transform->localPosition.y >= box.WorldY();
}

// True once the whole note is below the line: with the line at -5 and sizeY 3, WorldY must drop to
// -8.
bool GameController::isTriggerExitBottom1(const BoxBase& box) const {
  return bottom1Transform && bottom1Transform->localPosition.y - box.WorldY() >= box.sizeY;
}

// Stays true on later calls while the note is at or below the line; the flag set on the note keeps
// FocusOnBoxOwner from acting twice.
bool GameController::isTriggerPerfect(BoxBase& box) {
  if (TapLineY() >= box.WorldY()) {
    FocusOnBoxOwner(box);
    return true;
  }
  return false;
}

bool GameController::IsBoxTouchLine(const BoxBase& box) const {
  const float d = box.WorldY() - TapLineY();
  return -GameConfig::touchLineTolerance <= d && d <= GameConfig::touchLineTolerance;
}

bool GameController::IsBoxOverLine(const BoxBase& box, float distance) const {
  return box.WorldY() <= TapLineY() - distance;
}

void GameController::FocusOnBoxOwner(BoxBase& box) {
  if (box.isTriggerPerfect) return;
  const BoxBase* previous = box.LivePrevious();
  const BoxBase* next = box.LiveNext();
  // One untouched note after a touched one leaves the voice on; two in a row mute it.
  if (!box.isTouched && previous != nullptr && !previous->isTouched) SetVoiceVolume(0);
  const float now = TimeSinceLevelLoad();
  const bool timeOk = now - lastFocusSwitchTime > GameConfig::minTimeChangeFocus;
  // Looks ahead to the next note's side when the gap leaves room. With a minimum time of 1 and
  // distance of 3, a player note at 0 followed by an opponent note at 5 moves the focus to the
  // opponent if the last switch is more than 1 old; with the next note at 2, this note's own side
  // is used instead. Without a live previous note, neither limit applies.
  const bool switchA =
      previous == nullptr || (next != nullptr && next->isOpponent != box.isOpponent && timeOk &&
                              next->transform().localPosition.y - box.transform().localPosition.y >
                                  GameConfig::minDistanceChangeFocus);
  if (switchA) {
    const BoxBase& target = next != nullptr ? *next : box;
    isFocusOnOpponent = target.isOpponent;
    if (mapData)
      FocusCharacter(target.isOpponent ? mapData->opPlayer.get() : mapData->myPlayer.get());
    lastFocusSwitchTime = now;
  } else if (isFocusOnOpponent != box.isOpponent && timeOk) {
    if (mapData) FocusCharacter(box.isOpponent ? mapData->opPlayer.get() : mapData->myPlayer.get());
    lastFocusSwitchTime = now;
    isFocusOnOpponent = box.isOpponent;
  }
  box.isTriggerPerfect = true;
}

}  // namespace game
