/*
 * Copies the icons of the stage's characters into the dialogue's portraits. refresh runs on
 * enabling and on each update, and show compares the icon with the face it copied last, so a frame
 * without a change writes nothing.
 */
#include "src/gameplay/dialog/DialogPortraits.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"
#include "src/ui/motion/ImageAnimate.h"

namespace game {

void DialogPortraits::fields(engine::Fields& f) {
  f("player", player)("girlfriend", girlfriend)("opponent", opponent);
}

void DialogPortraits::refresh() {
  GameController* game = GameController::THIS.get();
  MapData* stage = game != nullptr ? game->mapData.get() : nullptr;
  if (stage == nullptr) return;
  show(player.get(), stage->myPlayer.get(), playerFace_);
  show(girlfriend.get(), stage->girlFriendPlayer.get(), girlfriendFace_);
  show(opponent.get(), stage->opPlayer.get(), opponentFace_);
}

void DialogPortraits::show(engine::GameObject* portrait, Character* character,
                           std::shared_ptr<engine::Sprite>& shown) {
  // `shown` is the last face copied, not what the image holds now: a picture set by other code
  // stays until the character's icon changes. A missing icon leaves the portrait as it is.
  if (portrait == nullptr || character == nullptr || !character->icon || character->icon == shown)
    return;
  shown = character->icon;
  // The face is the portrait's only frame, so its talking animation cannot bring back another.
  if (auto* animate = portrait->getComponent<ImageAnimate>()) animate->spriteList = {shown};
  if (auto* image = portrait->getComponent<engine::Image>()) image->sprite = shown;
}

}  // namespace game
