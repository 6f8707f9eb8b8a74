// Placeholder bodies so the stage types link; replaced by the real ones.
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"
#include "src/gameplay/stage/NoteMappingData.h"
#include "src/gameplay/stage/NoteThemeData.h"

namespace game {

void NoteMappingItem::fields(engine::Fields& f) { f("id", id)("mappingId", mappingId); }
// Linear search in which the first entry with a matching id wins. An id with no entry maps to
// itself, so an empty list changes nothing: with one entry of id 4 and mappingId 1, 4 gives 1 and
// 7 stays 7.
std::int32_t NoteMappingData::GetMappedNoteId(std::int32_t id) const {
  for (const auto& item : list)
    if (item.id == id) return item.mappingId;
  return id;
}
// Binds no names, so reading a Character through this leaves its members at their defaults.
void Character::fields(engine::Fields&) {}
void Character::awake() {}
void Character::Idle(std::int32_t) {}
void Character::Tick(std::int32_t) {}
void Character::Sing(std::int32_t) {}
void Character::SingLongStart(std::int32_t) {}
void Character::SingLongEnd(std::int32_t) {}
void Character::MissNote(std::int32_t) {}
void Character::ResetLongSingTriggers() {}
void Character::RefreshAnimationSpeeds(float) {}
void Character::ChangeAnimator(std::shared_ptr<engine::AnimatorController>) {}
// The position getters return a value-initialised vector, whatever SetPosition was given.
engine::Vector3 Character::GetFootPosition() const { return {}; }
void Character::SetPosition(engine::Vector3) {}
std::int32_t Character::GetSortingOrder() const { return 0; }
void Character::SetSortingOrder(std::int32_t) {}
engine::Vector3 Character::GetLeftPosition() const { return {}; }
engine::Vector3 Character::GetRightPosition() const { return {}; }
engine::Vector3 Character::GetCenterPosition() const { return {}; }
engine::Vector3 Character::GetBottomPosition() const { return {}; }
// Null here means there is no focus target, so a caller has to test the result before using it.
engine::Transform* Character::GetFocusTransform() const { return nullptr; }
// One on each axis, so scaling by it leaves a size unchanged.
engine::Vector3 Character::GetFocusScale() const { return {1, 1, 1}; }
void MapData::fields(engine::Fields&) {}
void MapData::SwapCharacter() {}
void MapData::SwapCharacter(Character&, Character&, bool) {}
void NoteThemeData::fields(engine::Fields&) {}

}  // namespace game
