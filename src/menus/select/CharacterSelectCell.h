#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "src/menus/select/SelectionCell.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class CharacterSelect;

// One item of a selection panel: the template it previews (`characterModel`), its icon, price,
// the event that gives it, and its name and description for the panel.
class CharacterSelectCell : public SelectionCell {
 public:
  engine::Ref<CharacterSelect> BGSelect;
  engine::Ref<engine::Image> image;
  std::string characterModel;
  std::shared_ptr<engine::Sprite> sprite;
  int coin = 0;
  std::string eventId;
  std::string characterName;
  std::string characterDescription;

  void fields(engine::Fields& f) override;
  void start() override;

  void OnClick();
  void Init(CharacterSelect* panel, std::shared_ptr<engine::Sprite> icon, std::string id);
  const std::string& GetName() const { return characterModel; }

 private:
  CharacterSelect* panel();
};

}  // namespace game
