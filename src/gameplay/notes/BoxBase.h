#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/gameplay/ScoreJudgement.h"

namespace game {

class GameController;
class ObjectPool;

// One note on the board, short (a head) or long (a head with a body the player holds). Its
// position is its lower end. Each frame it checks itself against the screen's lines: counts
// itself on screen, misses itself below the miss line, plays itself for the opponent, ends a
// hold at its top and goes back to its pool when it has left the board.
class BoxBase : public engine::Component {
 public:
  static constexpr float SIZE_X = 0.79f;
  static constexpr float EXTRA_X = 0.3f;
  static constexpr float EXTRA_Y = 0.5f;
  static constexpr float OFFSET_Y_END_LONG_NOTE = 0.0f;
  static constexpr float OFFSET_Y_SHOW_TOUCH = 0.5f;

  std::vector<std::shared_ptr<engine::Sprite>> iconSpriteList;
  std::vector<std::shared_ptr<engine::Sprite>> iconSpriteListOpponent;
  std::vector<std::shared_ptr<engine::Sprite>> lineSpriteList;
  std::vector<std::shared_ptr<engine::Sprite>> lineSpriteListOpponent;
  std::vector<std::shared_ptr<engine::Sprite>> lineEndSpriteList;
  std::vector<std::shared_ptr<engine::Sprite>> lineEndSpriteListOpponent;
  std::int32_t boxID = 0;
  std::int32_t num = 0;
  bool isTouched = false;
  float speed = 0;
  std::int32_t lengthNote = 0;
  bool canTouchLong = false;
  float sizeY = 0;
  bool isBoxTouchFail = false;
  float timeDelay = 0;
  float startTouchPositionY = 0;
  engine::Ref<engine::GameObject> lineObj;
  engine::Ref<engine::GameObject> cloneLineObj;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::SpriteRenderer> line;
  engine::Ref<engine::SpriteRenderer> lineEnd;
  engine::Ref<engine::SpriteRenderer> lineClone;
  engine::Ref<engine::SpriteRenderer> lineCloneEnd;
  bool isLastBox = false;
  engine::Ref<GameController> controller;
  ObjectPool* ownerPool = nullptr;
  float touchTime = 0;
  float touchContainerY = 0;
  float holdLength = 0;
  bool isEnded = false;
  bool hasEnteredTop = false;
  bool hasEnteredBottom = false;
  bool hasExitedBottom = false;
  bool isTriggerPerfect = false;
  // Counted as a miss when it passed the miss line untouched; it cannot be judged after that.
  bool isMissed = false;
  bool isEffectShown = false;
  ScoreJudgement judgement = ScoreJudgement::BAD;
  std::int32_t lane = 0;
  bool isOpponent = false;
  engine::Ref<BoxBase> nextBox;
  engine::Ref<BoxBase> previousBox;
  bool isShowNote = true;
  std::int32_t animIndex = 0;

  void fields(engine::Fields& f) override;
  void update() override;
  void fixedUpdate() override;

  // Set-up, in this order.
  void setInfo(GameController* owner, ObjectPool* pool);
  void initBox(std::int32_t id, std::int32_t numValue, float speedValue, float ignored,
               engine::Vector3 localPosition, std::int32_t laneValue, std::int32_t anim,
               bool opponent, bool showNote);
  void setScaleBox(float size, std::int32_t numValue);

  // Touch.
  bool touchedBox(float offset, float containerY);
  void longTouchedBox(float distance);
  void touchEnd();
  // Ends a hold that was not released (death, exit): its loop and pose stop, nothing scores.
  void dropHold();

  static bool IsLongNote(std::int32_t ignoredId, float size);
  bool IsLongNote() const;
  float getTopAnchor() const;
  float getTopAnchorLocal() const;
  bool isBonus() const { return false; }
  std::int32_t calculateScore() const;
  static std::int32_t calculateLength(float length);
  void reset();

  float WorldY() const;
  // The chain neighbours, or null when the link points at a pooled object that has since been
  // reused for another note.
  BoxBase* LivePrevious() const;
  BoxBase* LiveNext() const;

 private:
  // Ends the hold: the long note's lane loop and the singer's pose stop; with `scored` the
  // player's note counts as a release.
  void endHold(bool scored);
  void MissIfUntouched();
  void endMoving();
  bool IsHoldPastLine() const;
  void PlayJudgementEffect();
  void ShowParts(bool shown);
  void SetSprites();

  bool showPending_ = false;
};

}  // namespace game
