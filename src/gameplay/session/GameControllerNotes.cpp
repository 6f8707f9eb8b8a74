/*
 * Turns chart rows or analysed onsets into falling notes, sets the speeds they depend on and
 * slides the stage toward a character. Both generators work out a note's side, id and visibility,
 * then hand it to SpawnBox, which fetches a pooled object, places it in a lane and links it to the
 * note before it. They share spawnTime, lastPlayerNoteEndTime and the spawn count, so notes have
 * to come in time order. boxSpeed enters the spawn height, so a speed must be chosen before
 * spawning starts.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenSystem.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"
#include "src/song/custom/AnalysisData.h"

namespace game {

namespace {

// An onset's strength picks its lane; the analysis of a damaged clip can report NaN or
// infinity, which would poison the running minimum and maximum. Such an onset counts as 0.
float finiteStrength(float strength) { return std::isfinite(strength) ? strength : 0.0f; }
constexpr int kMaxLaneCode = 1'000'000;

// The gap must exceed the minimum: if that is 2 and the last player note ended at 10, an opponent
// note at 12 stays hidden and one at 12.5 shows.
bool opponentNoteShown(float startTime, float lastPlayerNoteEndTime, bool displayOpNote,
                       const std::string& songID) {
  return startTime - lastPlayerNoteEndTime > GameConfig::minTimeBetweenOpNotes && displayOpNote &&
         (songID != "tutorial" || GameConfig::isShowOpNoteInTutorial == 1);
}

}  // namespace

void GameController::GenerateChartNotes() {
  MusicController* music = musicController.get();
  if (music == nullptr) return;
  if (spawnedBoxCount >= music->levelData.noteCount || !music->CanGenerateNextNote()) return;
  const ChartRow* row = music->getNextNotes(false, spawnTime);
  if (row == nullptr) return;

  const LevelController* run = LevelController::ins.get();
  const bool isSwap = run != nullptr && run->isSwapCharacter;
  const NoteMappingData* mapping = mapData ? mapData->noteMappingData.get() : nullptr;
  int indexInRow = 0;
  for (const ChartGroup& group : *row) {
    // A held note is as tall as the distance covered during its length: 0.5 at speed 10 gives 5.
    // The default size is the floor, so a zero length still leaves something to touch.
    const float size = std::max(group.length * boxSpeed, GameConfig::defaultBoxSize);
    int noteId = mapping != nullptr ? mapping->GetMappedNoteId(group.noteId) : group.noteId;
    if (group.mustHitSection && noteId > 3) engine::logError("Anim index error {}", noteId);
    if (noteId < 0) {
      engine::logWarning("Anim index error {}", noteId);
      noteId = 0;
    }
    // Each swap flips the side and two cancel out: a mustHitSection group goes to the opponent
    // with one flag set and back to the player with both.
    const bool isPlayerNote = (group.mustHitSection != isSwap) != isDataSwap;
    bool isVisible = true;
    if (isPlayerNote)
      lastPlayerNoteEndTime = group.startTime + group.length;
    else
      isVisible = opponentNoteShown(group.startTime, lastPlayerNoteEndTime, displayOpNote_, songID);
    SpawnBox(group.startTime, group.num, group.length, group.speed, size, isPlayerNote, noteId,
             indexInRow, isVisible);
    ++indexInRow;
  }
}

void GameController::GenerateCustomSongNotes() {
  MusicController* music = musicController.get();
  if (music == nullptr || !music->CanGenerateNextNote()) return;
  onsetBuffer.clear();
  beatBuffer.clear();
  const LevelController* run = LevelController::ins.get();
  if (const AnalysisData* analysis = run != nullptr ? run->customSongData.get() : nullptr) {
    // Sized once for the whole clip, so later frames only copy.
    if (beatBuffer.capacity() < analysis->beats.size()) beatBuffer.reserve(analysis->beats.size());
    if (onsetBuffer.capacity() < 64) onsetBuffer.reserve(64);
    for (const engine::AnalysedOnset& onset : analysis->OnsetsIn(customNotesQueriedTime, spawnTime))
      onsetBuffer.push_back({onset.time, onset.length, finiteStrength(onset.strength)});
    for (const engine::AnalysedBeat& beat : analysis->BeatsUntil(spawnTime))
      beatBuffer.push_back(beat.time);
  }
  // The next query starts where this one ended; left unchanged, the same onsets would spawn again
  // on the next call.
  customNotesQueriedTime = spawnTime;
  const int perSide = GameConfig::beatsPerSideSwitch;
  // Counts finished blocks of beats and takes their parity: with 8 per switch, 20 beats give 2 and
  // side 0, 28 give 3 and side 1. The whole batch gets one side. A setting of zero or less keeps
  // side 0 and avoids a division by zero.
  const int side = perSide > 0 ? static_cast<int>(beatBuffer.size()) / perSide % 2 : 0;
  const bool isSwap = run != nullptr && run->isSwapCharacter;
  int indexInRow = 0;
  for (const CustomOnset& onset : onsetBuffer) {
    minOnsetStrength = std::min(minOnsetStrength, onset.strength);
    const float range = std::max(maxOnsetStrength, onset.strength) - minOnsetStrength;
    float divisor = range;
    // While strengths spread by less than 4, the divisor is 1 and the maximum is pulled back to
    // just above the minimum. From minimum 2 and maximum 3, strength 5 has range 3 and gives n
    // 500; strength 10 then has range 8 and gives n 125.
    if (range < 4) {
      divisor = 1;
      maxOnsetStrength = minOnsetStrength + 1;
    } else if (onset.strength > maxOnsetStrength) {
      maxOnsetStrength = onset.strength;
    }
    // Bounded before the conversion: the lane comes from it modulo 8, and abs(INT_MIN) is
    // undefined as well.
    const int n =
        std::abs(engine::clampedInt(onset.strength * 100 / divisor, -kMaxLaneCode, kMaxLaneCode));
    // Side 0 is the player's with neither flag set.
    const bool isPlayerNote = ((side != 0) == isSwap) != isDataSwap;
    bool isVisible = true;
    if (isPlayerNote)
      lastPlayerNoteEndTime = onset.time;
    else
      isVisible = opponentNoteShown(onset.time, lastPlayerNoteEndTime, displayOpNote_, songID);
    // Side 1 ids reach 7, yet the lane is the id modulo 4: n 125 becomes id 5 there and id 1 on
    // side 0, both in lane 1.
    SpawnBox(onset.time, 1, onset.length, 0, GameConfig::defaultBoxSize, isPlayerNote,
             side == 0 ? n % 4 : n % 8, indexInRow, isVisible);
    ++indexInRow;
  }
}

void GameController::SpawnBox(float startTime, int num, float length, float speed, float size,
                              bool isPlayerNote, int noteId, int indexInRow, bool isVisible) {
  BoxBase* box = GetBoxObject(num, size);
  if (box == nullptr) return;
  const float offset = NoteArrivalOffset();
  const engine::Transform* firstLane = defaulBoxPos.empty() ? nullptr : defaulBoxPos[0].get();
  const float spawnRow = firstLane != nullptr ? firstLane->localPosition.y : 0.0f;
  // With boxSpeed 10, elapsedMoveTime 2, spawnTime 3, startTime 3.5 and no offset, the note starts
  // 10 * 2.5 = 25 above the first lane's row.
  const float y = boxSpeed * (elapsedMoveTime - spawnTime + offset + startTime) + spawnRow;

  int lane = 0;
  const engine::Vector3 lanePoint = PickLanePosition(lane, indexInRow, noteId);
  engine::Vector3 position{lanePoint.x, y, lanePoint.z};
  if (spawnedBoxCount != 0) {
    position.z = mapData && mapData->videoPlayer ? -2.0f : 0.0f;
    if (indexInRow > 0 && rowFirstBox) position.y = rowFirstBox->localPosition.y;
  }
  // Raised before initBox, so ids run from 1 and the isLastBox test below can compare the count
  // directly with noteCount.
  ++spawnedBoxCount;

  const MusicController* music = musicController.get();
  const float minLength = music != nullptr ? static_cast<float>(music->levelData.minLength) : 0;
  box->initBox(spawnedBoxCount, num, speed, length == 0 ? minLength : length, position, lane,
               noteId, !isPlayerNote, isVisible);
  box->setScaleBox(size, num);
  box->isLastBox = music != nullptr && spawnedBoxCount == music->levelData.noteCount;
  if (indexInRow == 0) rowFirstBox = &box->transform();
  // A pooled note keeps the links of its earlier life until they are set again here.
  box->nextBox = nullptr;
  box->previousBox = lastBox;
  if (lastBox) lastBox->nextBox = box;
  lastBox = box;
}

engine::Vector3 GameController::PickLanePosition(int& lane, int /*indexInRow*/, int noteId) const {
  // The remainder keeps its sign, so the clamp is what sends a negative id to lane 0: -3 % 4 is
  // -3.
  lane = std::clamp(noteId % 4, 0, 3);
  const auto index = static_cast<size_t>(lane);
  if (index >= defaulBoxPos.size() || !defaulBoxPos[index]) return engine::Vector3::zero();
  return defaulBoxPos[index]->localPosition;
}

// Touch handling scans the long and short pools under different rules, so a note has to live in
// the pool that IsLongNote picks for it. A new object is made when the pool yields no note.
BoxBase* GameController::GetBoxObject(int num, float size) {
  const bool isLong = BoxBase::IsLongNote(num, size);
  ObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
  if (engine::GameObject* free = pool.Take())
    if (BoxBase* box = free->getComponent<BoxBase>()) return box;
  const auto& source = isLong ? boxSquareLongTemplate : boxSquareTemplate;
  if (!source) {
    engine::logError("No {} note template", isLong ? "long" : "short");
    return nullptr;
  }
  engine::Transform* parent = boxsContainer ? &boxsContainer->transform() : nullptr;
  engine::GameObject* made = source->instantiate(world(), parent);
  if (made == nullptr) return nullptr;
  BoxBase* box = made->getComponent<BoxBase>();
  if (box == nullptr) {
    engine::logError("Note template '{}' has no BoxBase", source->file());
    world().destroy(made);
    return nullptr;
  }
  pool.AddInUse(made);
  box->setInfo(this, &pool);
  return box;
}

// With a default of 5, offset 1, multiple 1.5 and boost 1, the speed becomes 9.
void GameController::resetSpeed() {
  const MusicController* music = musicController.get();
  const float offset = music != nullptr ? music->levelData.speedOffset : 0.0f;
  const LevelController* run = LevelController::ins.get();
  float multiple = 1;
  if (music != nullptr && music->currentSong && run != nullptr)
    multiple = music->currentSong->GetSpeedMultiple(run->gameDifficultMode);
  const float boost = run != nullptr ? run->GetBoostSpeedRate() : 1.0f;
  ChangeSpeed((GameConfig::defaultBoxSpeed + offset) * multiple * boost);
}

void GameController::ChangeSpeed(float speed) {
  // A zero or broken speed would stop the board for good and divide the lead time by zero.
  if (!(speed > 0) || !std::isfinite(speed)) {
    engine::logWarning("speed change ignored :: {}", speed);
    return;
  }
  boxSpeed = speed;
  timeMoving = distanceMoving / speed;
  const MusicController* music = musicController.get();
  const LevelController* run = LevelController::ins.get();
  const float multiple = music != nullptr && music->currentSong && run != nullptr
                             ? music->currentSong->GetSpeedMultiple(run->gameDifficultMode)
                             : 1.0f;
  engine::logInfo(
      "speed change :: {} - timeMoving :: {} - distanceMoving :: {}--- speed multiple : {}", speed,
      timeMoving, distanceMoving, multiple);
}

// False means nothing changed, as for a zero, negative, NaN or already current rate. World time
// and song playback take the same rate, or the notes would drift from the music.
bool GameController::changeGameSpeed(float rate) {
  if (!(rate > 0) || rate == gameSpeed) return false;
  world().time().timeScale = rate;
  gameSpeed = rate;
  if (musicController && musicController->musicPlayer)
    musicController->musicPlayer->ChangePlaybackSpeed(rate);
  return true;
}

float GameController::GetSpeedRate() const {
  return GameConfig::defaultBoxSpeed > 0 ? boxSpeed / GameConfig::defaultBoxSpeed : 0.0f;
}

float GameController::GetTrueSpeed() const {
  const MusicController* music = musicController.get();
  return GameConfig::defaultBoxSpeed + (music != nullptr ? music->levelData.speedOffset : 0.0f);
}

// Seconds between focus changes: 8 beats at 120 bpm last 4. An unusable tempo gives 0.
float GameController::ComputeFocusInterval(float bpm) {
  if (!(bpm > 0) || !std::isfinite(bpm)) return 0;
  return static_cast<float>(GameConfig::focusChangeBeats) * 60.0f / bpm;
}

void GameController::FocusCharacter(Character* character) {
  focusedCharacter = character;
  focusTimer = 0;
  if (!background) return;
  auto& tweens = world().system<engine::TweenSystem>();
  engine::Transform& stage = background->transform();
  if (character == nullptr) {
    tweens.moveX(stage, 0, 0.5f);
    return;
  }
  // Ends the earlier move first, or two tweens would pull the stage toward different targets.
  tweens.killTweensOf(stage);
  const bool isPlayer = mapData && character == mapData->myPlayer.get();
  float focusX = isPlayer ? character->GetLeftPosition().x : character->GetRightPosition().x;
  float focusY = 0;
  if (const engine::Transform* point = character->focusCameraTranform.get()) {
    focusX = point->position().x;
    focusY = point->position().y;
  }
  // The stage moves against the focus point to bring it to the centre: stage x 1 and focus x 3
  // give a target of -2. A focus height of exactly 0 sends the stage to height 0.
  const engine::Vector3 at = stage.position();
  tweens.move(stage, {at.x - focusX, focusY == 0 ? 0 : at.y - focusY, 0}, 0.5f);
}

}  // namespace game
