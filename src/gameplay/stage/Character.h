/*
 * Declares the stage singer that reacts to notes and, as a beat receiver, to each Tick. Public
 * fields hold the template's settings along with a few values kept up to date at run time, and
 * MapData and AnimationTool work on these characters through the public methods.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/song/beat/IBeatReceiver.h"

namespace game {

// An animated singer on the stage: sings a pose per note, holds long poses, misses and idles
// on every beat.
class Character : public engine::Component, public IBeatReceiver {
 public:
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<engine::AnimationClip> idleClip;
  // Entry i sets the speed parameter of long pose i.
  std::vector<std::shared_ptr<engine::AnimationClip>> singLongClip;
  // Idle loops per beat: 1 fits the clip to one beat, 2 plays it twice.
  float idleSpeedScale = 1;
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> iconDie;
  // Horizontal distance from the centre to the points given by GetLeftPosition and
  // GetRightPosition.
  float offsetShowCam = 1;
  // Point that SetPosition aligns; when null, the object's own position is used.
  engine::Ref<engine::Transform> footTranform;
  engine::Ref<engine::Transform> focusCameraTranform;
  // Compared between two characters in MapData's swap; if they differ, the incoming one is
  // flipped.
  bool isPlayerTemplate = false;
  // Relative size used as a ratio when one character takes another's place.
  float characterSelectionScale = 1;
  float focusScale = 1;
  engine::Color colorChangeWhenMiss = engine::Color::fromBytes(85, 40, 193, 255);
  // Makes poses and misses use mirrored directions; set by MapData::SwapCharacter.
  bool isSwapCharacter = false;
  // Computed from clip length and tempo, not a setting to tune.
  float idleSpeed = 1;
  // Tempo the speeds were last computed for; from 0, the first positive tempo triggers the
  // computation.
  float lastBpm = 0;
  engine::Ref<engine::SpriteRenderer> mainRenderer;
  // Overwritten in awake when a renderer is found.
  engine::Color normalColor = engine::Color::white();

  void fields(engine::Fields& f) override;
  void awake() override;

  void Idle(std::int32_t bpm);
  void Tick(std::int32_t bpm) override;
  void Sing(std::int32_t index);
  void SingLongStart(std::int32_t index);
  void SingLongEnd(std::int32_t index);
  void MissNote(std::int32_t index);
  void ResetLongSingTriggers();
  void RefreshAnimationSpeeds(float bpm);
  void ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller);

  engine::Vector3 GetFootPosition() const;
  void SetPosition(engine::Vector3 point);
  std::int32_t GetSortingOrder() const;
  void SetSortingOrder(std::int32_t order);
  engine::Vector3 GetLeftPosition() const;
  engine::Vector3 GetRightPosition() const;
  engine::Vector3 GetCenterPosition() const;
  engine::Vector3 GetBottomPosition() const;
  engine::Transform* GetFocusTransform() const;
  engine::Vector3 GetFocusScale() const;

 private:
  bool hasParameter(std::string_view name) const;
  void tint(engine::Color color);
  std::int32_t mapIndex(std::int32_t index) const;
  // Sets the trigger of `names` for `index` (mirrored when swapped), falling back from the
  // second set of directions (4 to 7) to the first.
  void pose(const std::array<std::string_view, 8>& names, std::int32_t index);
};

}  // namespace game
