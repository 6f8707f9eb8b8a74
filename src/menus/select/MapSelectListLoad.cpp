/*
 * Builds the strip of stage cells in a routine that can be stopped and resumed. The routine walks
 * the current run's song list and makes a copy of the cell template for each accepted song; next_,
 * stripWidth_ and finished_ live in the component, so a restart goes on where the last one
 * stopped. AddMapCell places the copy, labels it, links it to the panel and sets its icon.
 */
#include "src/menus/select/MapSelectListLoad.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/LevelController.h"
#include "src/data/Song.h"
#include "src/foundation/ImageUtils.h"
#include "src/menus/CharacterSelect.h"
#include "src/menus/select/CharacterSelectCell.h"

namespace game {

namespace {

constexpr const char* kDivider = "\n-----------\n";
constexpr float kCellGap = 10.0f;

// The song's opponent icon fitted to the cell's height, or no image at all.
void showIcon(engine::Image* image, const std::string& path) {
  if (image == nullptr) return;
  engine::Services* services = engine::Services::current();
  std::shared_ptr<engine::Sprite> icon;
  if (!path.empty() && services != nullptr && services->resources &&
      services->resources->exists<engine::Sprite>(path))
    icon = services->resources->load<engine::Sprite>(path);
  // The whole image object is switched off without an icon, so the template's own picture does not
  // show for the wrong song.
  image->gameObject().setActive(icon != nullptr);
  if (!icon) return;
  image->sprite = icon;
  // The fit follows the sprite's proportions, so the sprite has to be set first.
  ImageUtils::FitHeightToSpriteAspect(image);
}

}  // namespace

void MapSelectListLoad::fields(engine::Fields& f) {
  f("BGSelect", BGSelect)("cellTemplate", cellTemplate);
}

void MapSelectListLoad::start() {
  if (isLoadStarted) return;
  // Set before the routine runs, as it is what tells onEnable that there is a load to resume. An
  // enable that comes before start therefore starts nothing, and the list is not loaded twice.
  isLoadStarted = true;
  startRoutine(LoadCells());
}

// Hiding the panel stops the routine; showing it again finishes the list.
void MapSelectListLoad::onEnable() {
  if (isLoadStarted && !finished_) startRoutine(LoadCells());
}

engine::Routine MapSelectListLoad::LoadCells() {
  if (next_ < 0) {
    Song placeholder;
    placeholder.id = kDefaultMapId;
    placeholder.singer = "Default Map";
    AddMapCell(placeholder);
    next_ = 0;
  }
  // The run and its list size are read again on every turn, because either may change while the
  // routine waits.
  while (LevelController::ins && next_ < static_cast<int>(LevelController::ins->listSong.size())) {
    const std::shared_ptr<Song> song = LevelController::ins->listSong[static_cast<size_t>(next_)];
    // Advanced before the cell is made and before the wait, so a resumed load does not repeat a
    // song: stopped after index 4, it goes on at 5. Songs that are passed over take a fixed step
    // too.
    ++next_;
    if (song && song->isSelectBackground && song->isIncludeInBuild) AddMapCell(*song);
    co_await engine::WaitForFixedUpdate{};
  }
  finished_ = true;
}

void MapSelectListLoad::AddMapCell(const Song& song) {
  if (!cellTemplate) return;
  engine::GameObject* copy = engine::SceneLoader(world()).instantiate(*cellTemplate, &transform());
  if (copy == nullptr) return;
  copy->setName(song.id);
  // Cells stand side by side from the left, and the strip grows to hold them.
  engine::Transform& placed = copy->transform();
  // Each copy is shifted by the width used so far. With cells 100 wide the shifts are 0, 110 and
  // 220, and after two cells the strip is at least 230 wide; it is never made narrower.
  placed.setAnchoredPosition(
      {placed.anchoredPosition().x + stripWidth_, placed.anchoredPosition().y});
  stripWidth_ += placed.sizeDelta().x + kCellGap;
  const engine::Vector2 size = transform().sizeDelta();
  transform().setSizeDelta({std::max(size.x, stripWidth_ + kCellGap), size.y});
  copy->setActive(true);
  if (auto* text = copy->getComponentInChildren<engine::Text>(true))
    text->text = song.singer + kDivider + song.songName;
  auto* cell = copy->getComponent<CharacterSelectCell>();
  if (cell == nullptr) return;
  // The id and the panel go in before the panel is asked to update the cell, so the update finds a
  // complete cell.
  cell->characterModel = song.id;
  cell->BGSelect = BGSelect;
  if (BGSelect) BGSelect->UpdateStateCell(cell);
  showIcon(cell->image.get(), song.opCharacterIcon);
}

}  // namespace game
