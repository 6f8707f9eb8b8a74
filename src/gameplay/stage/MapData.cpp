/*
 * Loads a stage's settings and exchanges its two singers. The overload without arguments handles
 * the whole side change: it moves the characters if allowed, swaps the two references and then
 * updates their mirroring. The overload with arguments handles only the scene side: parent, foot
 * position, scale and sorting order.
 */
#include "src/gameplay/stage/MapData.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Fields.h"
#include "src/data/LevelController.h"
#include "src/gameplay/effects/TextScoreBonusEffect.h"

namespace game {

void MapData::fields(engine::Fields& f) {
  Component::fields(f);
  f("myPlayer", myPlayer)("opPlayer", opPlayer)("girlFriendPlayer", girlFriendPlayer);
  f("textScoreBonusEffect", textScoreBonusEffect);
  f("listStartAnimation", listStartAnimation)("listEndAnimation", listEndAnimation);
  f("listLoseAnimation", listLoseAnimation)("listTick", listTick)("tapArea", tapArea);
  f("shortNote", shortNote)("longNote", longNote)("tapEffect", tapEffect);
  f("backgroundMusicStart", backgroundMusicStart)("backgroundMusicEnd", backgroundMusicEnd);
  f("musicInst", musicInst)("musicVoice", musicVoice)("noteDatas", noteDatas);
  f("noteMappingData", noteMappingData)("videoPlayer", videoPlayer);
  f("enemyDamage", enemyDamage)("maxHealth", maxHealth);
  f("isAllowChangeCharacter", isAllowChangeCharacter)("isAllowSwapPosition", isAllowSwapPosition);
  f("animCustomGameOver", animCustomGameOver);
}

void MapData::SwapCharacter() {
  // Moving needs two different characters, but the references below are swapped regardless, so the
  // roles change even where positions stay.
  if (isAllowSwapPosition && myPlayer && opPlayer && myPlayer != opPlayer)
    SwapCharacter(*myPlayer, *opPlayer, false);
  std::swap(myPlayer, opPlayer);
  bool otherSide = false;
  if (LevelController::ins)
    otherSide = LevelController::ins->isSwapCharacter;
  else
    engine::logWarning("SwapCharacter without a current run; the characters face their own side");
  // Directions are mirrored only on stages that let the characters trade places. Both characters
  // get the same value, and false clears an earlier swap.
  const bool mirrored = otherSide && isAllowSwapPosition;
  if (myPlayer) myPlayer->isSwapCharacter = mirrored;
  if (opPlayer) opPlayer->isSwapCharacter = mirrored;
}

void MapData::SwapCharacter(Character& first, Character& second, bool useSelectionScale) {
  if (&first == &second) return;
  engine::Transform& a = first.transform();
  engine::Transform& b = second.transform();
  // Foot, order and parent of first are saved now, because the next steps overwrite them and
  // second needs the old values.
  const engine::Vector3 firstFoot = first.GetFootPosition();
  const std::int32_t firstOrder = first.GetSortingOrder();
  engine::Transform* firstParent = a.parent();

  a.setParent(b.parent(), true);
  first.SetPosition(second.GetFootPosition());
  if (useSelectionScale) {
    // A zero size factor on the stage's character would divide by zero; treat it as equal.
    const float ratio = second.characterSelectionScale != 0
                            ? first.characterSelectionScale / second.characterSelectionScale
                            : 1.0f;
    // Templates drawn for opposite sides face opposite ways, so x is negated. With selection
    // scales 2 and 1 and a b scale of 0.5, a gets 2 * 0.5 = 1, or -1 on x when flipped.
    const float facing = first.isPlayerTemplate != second.isPlayerTemplate ? -1.0f : 1.0f;
    a.localScale = {ratio * b.localScale.x * facing, ratio * b.localScale.y, a.localScale.z};
  } else {
    a.localScale.x = -a.localScale.x;
  }
  first.SetSortingOrder(second.GetSortingOrder());

  b.setParent(firstParent, true);
  second.SetPosition(firstFoot);
  // In a plain swap both characters turn around. With selection scaling second keeps its own
  // scale, and only first is fitted to the place.
  if (!useSelectionScale) b.localScale.x = -b.localScale.x;
  second.SetSortingOrder(firstOrder);
}

}  // namespace game
