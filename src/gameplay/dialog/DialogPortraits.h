#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Sprite;
}

namespace game {

class Character;

// Puts the faces of the characters on the stage into a dialogue's portraits, so the one who
// speaks looks like the one who sings: the player's chosen character, the girlfriend and the
// opponent in use. Keeps them in step while the dialogue is open, as chosen characters may
// arrive after it opened; a portrait without a character on the stage keeps its own picture.
class DialogPortraits : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> girlfriend;
  engine::Ref<engine::GameObject> opponent;

  void fields(engine::Fields& f) override;
  void onEnable() override { refresh(); }
  void update() override { refresh(); }

  void refresh();

 private:
  static void show(engine::GameObject* portrait, Character* character,
                   std::shared_ptr<engine::Sprite>& shown);

  std::shared_ptr<engine::Sprite> playerFace_, girlfriendFace_, opponentFace_;
};

}  // namespace game
