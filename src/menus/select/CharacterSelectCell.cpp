/*
 * Ties a cell to its selection panel: a click is passed to the panel, which is looked up among the
 * parents when no reference was set. The icon is applied both in start and in Init, so cells laid
 * out beforehand and cells filled by code both show it.
 */
#include "src/menus/select/CharacterSelectCell.h"

#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "src/menus/CharacterSelect.h"

namespace game {

void CharacterSelectCell::fields(engine::Fields& f) {
  SelectionCell::fields(f);
  f("BGSelect", BGSelect)("image", image)("characterModel", characterModel)("sprite", sprite)(
      "coin", coin)("eventId", eventId)("characterName", characterName)("characterDescription",
                                                                        characterDescription);
}

void CharacterSelectCell::start() {
  // Called for its side effect of filling BGSelect.
  panel();
  if (sprite && image) image->sprite = sprite;
}

CharacterSelect* CharacterSelectCell::panel() {
  if (!BGSelect) BGSelect = getComponentInParent<CharacterSelect>();
  return BGSelect.get();
}

void CharacterSelectCell::OnClick() {
  if (CharacterSelect* select = panel()) select->OnCellClick(this);
}

void CharacterSelectCell::Init(CharacterSelect* panel, std::shared_ptr<engine::Sprite> icon,
                               std::string id) {
  BGSelect = panel;
  characterModel = std::move(id);
  sprite = std::move(icon);
  if (sprite && image) image->sprite = sprite;
}

}  // namespace game
