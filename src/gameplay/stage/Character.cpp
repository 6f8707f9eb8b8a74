/*
 * Drives a singer's animator from note and beat calls. Sing and the two long-note calls go through
 * pose, which mirrors the index if needed, checks that the animator has the parameter and fires
 * it. Idle, also reached through Tick, fires the idle trigger and rescales clip speeds when the
 * tempo changes. A miss tints the sprite, and the tint stays until the next Idle, Sing or
 * SingLongStart restores normalColor. awake has to run first, since it finds the renderer and
 * records that colour.
 */
#include "src/gameplay/stage/Character.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Fields.h"
#include "src/data/GameConfig.h"

namespace game {

namespace {

// Size of every name table below and the bound used by inTable, so the tables and the index check
// must change together.
constexpr int kIndexCount = 8;
using NameTable = std::array<std::string_view, kIndexCount>;

// Parameter names per animation index, spelled out so that posing never builds a string.
constexpr NameTable kSing = {"Sing0", "Sing1", "Sing2", "Sing3",
                             "Sing4", "Sing5", "Sing6", "Sing7"};
constexpr NameTable kSingLongStart = {"SingLongStart0", "SingLongStart1", "SingLongStart2",
                                      "SingLongStart3", "SingLongStart4", "SingLongStart5",
                                      "SingLongStart6", "SingLongStart7"};
constexpr NameTable kSingLongEnd = {"SingLongEnd0", "SingLongEnd1", "SingLongEnd2", "SingLongEnd3",
                                    "SingLongEnd4", "SingLongEnd5", "SingLongEnd6", "SingLongEnd7"};
constexpr NameTable kSingLongSpeed = {"SingLongSpeed0", "SingLongSpeed1", "SingLongSpeed2",
                                      "SingLongSpeed3", "SingLongSpeed4", "SingLongSpeed5",
                                      "SingLongSpeed6", "SingLongSpeed7"};
constexpr NameTable kMissNote = {"MissNote0", "MissNote1", "MissNote2", "MissNote3",
                                 "MissNote4", "MissNote5", "MissNote6", "MissNote7"};
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kIdleSpeed = "IdleSpeed";

// Has to pass before a table is indexed, because mapIndex returns values outside 0 to 7 unchanged.
bool inTable(std::int32_t index) { return index >= 0 && index < kIndexCount; }

// A mirrored character sings left for right: 0 and 3 swap, and so do 4 and 7.
std::int32_t mirrored(std::int32_t index) {
  switch (index) {
    case 0:
      return 3;
    case 3:
      return 0;
    case 4:
      return 7;
    case 7:
      return 4;
    default:
      return index;
  }
}

}  // namespace

// The quoted names identify the fields to the serializer, so their spelling, "footTranform"
// included, is part of the data format.
void Character::fields(engine::Fields& f) {
  Component::fields(f);
  f("animator", animator)("idleClip", idleClip)("singLongClip", singLongClip);
  f("idleSpeedScale", idleSpeedScale)("icon", icon)("iconDie", iconDie);
  f("offsetShowCam", offsetShowCam)("footTranform", footTranform);
  f("focusCameraTranform", focusCameraTranform)("isPlayerTemplate", isPlayerTemplate);
  f("characterSelectionScale", characterSelectionScale)("focusScale", focusScale);
  f("colorChangeWhenMiss", colorChangeWhenMiss)("isSwapCharacter", isSwapCharacter);
  f("idleSpeed", idleSpeed)("lastBpm", lastBpm);
  f("mainRenderer", mainRenderer)("normalColor", normalColor);
}

void Character::awake() {
  // A template that names no animator still animates through the one on its object.
  if (!animator) animator = getComponentInChildren<engine::Animator>(true);
  // Replaces whatever reference was loaded: the renderer on this object wins, then one found among
  // its children.
  mainRenderer = getComponent<engine::SpriteRenderer>();
  if (!mainRenderer) mainRenderer = getComponentInChildren<engine::SpriteRenderer>(true);
  if (!mainRenderer) return;
  // Taken before any tint is applied; a later read could record the miss colour as the normal one.
  normalColor = mainRenderer->color;
  // The setting is read once here, so this class does not react to later changes of it.
  mainRenderer->setEnabled(GameConfig::isShowCharacter > 0);
}

// Also covers a missing animator, which is why callers use animator without a further null check
// once this returns true.
bool Character::hasParameter(std::string_view name) const {
  return animator && animator->hasParameter(name);
}

void Character::tint(engine::Color color) {
  if (mainRenderer) mainRenderer->color = color;
}

std::int32_t Character::mapIndex(std::int32_t index) const {
  return isSwapCharacter ? mirrored(index) : index;
}

void Character::pose(const std::array<std::string_view, 8>& names, std::int32_t index) {
  const std::int32_t used = mapIndex(index);
  // The range test must come first, as the lookup in names relies on it.
  if (inTable(used) && hasParameter(names[static_cast<size_t>(used)])) {
    animator->setTrigger(names[static_cast<size_t>(used)]);
    return;
  }
  // The second set of directions falls back to the first; the fallback maps its own index.
  if (index > 3) pose(names, index % 4);
}

// The trigger fires on every call, but the speeds are recomputed only when bpm differs from the
// last one applied.
void Character::Idle(std::int32_t bpm) {
  if (hasParameter(kIdle)) animator->setTrigger(kIdle);
  RefreshAnimationSpeeds(static_cast<float>(bpm));
  tint(normalColor);
}

void Character::Tick(std::int32_t bpm) { Idle(bpm); }

void Character::Sing(std::int32_t index) {
  pose(kSing, index);
  tint(normalColor);
}

// Old start and end triggers are cleared first, so one still pending from an earlier hold cannot
// fire along with the new pose.
void Character::SingLongStart(std::int32_t index) {
  ResetLongSingTriggers();
  pose(kSingLongStart, index);
  tint(normalColor);
}

// Leaves the tint alone, so a miss colour set during the hold remains after it ends.
void Character::SingLongEnd(std::int32_t index) {
  ResetLongSingTriggers();
  pose(kSingLongEnd, index);
}

// Does not use pose, so there is no fallback: index 5 without a "MissNote5" parameter plays
// nothing, yet the tint still shows the miss.
void Character::MissNote(std::int32_t index) {
  const std::int32_t used = mapIndex(index);
  if (inTable(used) && hasParameter(kMissNote[static_cast<size_t>(used)]))
    animator->setTrigger(kMissNote[static_cast<size_t>(used)]);
  tint(colorChangeWhenMiss);
}

// Clears all eight directions, not just the current one, since the previous hold may have used
// another index.
void Character::ResetLongSingTriggers() {
  for (size_t i = 0; i < kIndexCount; ++i) {
    if (hasParameter(kSingLongStart[i])) animator->resetTrigger(kSingLongStart[i]);
    if (hasParameter(kSingLongEnd[i])) animator->resetTrigger(kSingLongEnd[i]);
  }
}

// Scales clips to the beat. At 120 bpm a beat lasts 60 / 120 = 0.5 s, so a 1 s idle clip with
// idleSpeedScale 1 gets speed 2 and plays once per beat.
void Character::RefreshAnimationSpeeds(float bpm) {
  if (bpm == lastBpm) return;
  // A tempo of zero or less has no beat length; the speeds stay as they are.
  if (bpm <= 0) return;
  const float beat = 60.0f / bpm;
  if (idleClip) {
    idleSpeed = idleClip->length * idleSpeedScale / beat;
    if (hasParameter(kIdleSpeed)) animator->setFloat(kIdleSpeed, idleSpeed);
  }
  for (size_t i = 0; i < kIndexCount; ++i) {
    // The clip list may be shorter than the name table or have empty slots; those directions keep
    // their current speed.
    if (i >= singLongClip.size() || !singLongClip[i]) continue;
    if (hasParameter(kSingLongSpeed[i]))
      animator->setFloat(kSingLongSpeed[i], singLongClip[i]->length / beat);
  }
  // Stored last and only for a positive tempo, so a rejected value does not count as applied.
  lastBpm = bpm;
}

// The controller is passed on without a null check; AnimationTool filters out null before calling.
void Character::ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller) {
  if (animator) animator->setController(std::move(controller));
}

engine::Vector3 Character::GetFootPosition() const {
  return footTranform ? footTranform->position() : transform().position();
}

// Moves the object so that its foot, not its origin, lands on point. With the origin at y 3 and
// the foot at y 1 the offset is -2, so a point at y 5 puts the origin at 7 and the foot at 5.
void Character::SetPosition(engine::Vector3 point) {
  const engine::Vector3 offset = GetFootPosition() - transform().position();
  transform().setPosition(point - offset);
}

std::int32_t Character::GetSortingOrder() const {
  return mainRenderer ? mainRenderer->sortingOrder : 0;
}

void Character::SetSortingOrder(std::int32_t order) {
  if (mainRenderer) mainRenderer->sortingOrder = order;
}

engine::Vector3 Character::GetCenterPosition() const {
  // Without a sprite there are no bounds; the object's own position stands in.
  if (!mainRenderer || !mainRenderer->sprite) return transform().position();
  const engine::Vector2 c = mainRenderer->bounds().center();
  // x and y come from the sprite's bounds, while z is the renderer's own depth, as the bounds are
  // flat.
  return {c.x, c.y, mainRenderer->transform().position().z};
}

engine::Vector3 Character::GetLeftPosition() const {
  return GetCenterPosition() - engine::Vector3(offsetShowCam, 0, 0);
}

engine::Vector3 Character::GetRightPosition() const {
  return GetCenterPosition() + engine::Vector3(offsetShowCam, 0, 0);
}

// With the centre at y 4 and a height of 6 the result is y 1. Without a sprite half is 0 and this
// equals the object's position.
engine::Vector3 Character::GetBottomPosition() const {
  const float half = mainRenderer && mainRenderer->sprite ? mainRenderer->bounds().height / 2 : 0;
  return GetCenterPosition() - engine::Vector3(0, half, 0);
}

engine::Transform* Character::GetFocusTransform() const { return focusCameraTranform.get(); }

// focusScale counts only when a focus transform is set; otherwise the scale is one.
engine::Vector3 Character::GetFocusScale() const {
  return focusCameraTranform ? engine::Vector3::one() * focusScale : engine::Vector3::one();
}

}  // namespace game
