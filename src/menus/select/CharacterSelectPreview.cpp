// The preview of a clicked cell: its template copied under the preview area, a character idling
// to a fixed beat, a stage without its characters; only the last click is shown.
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/gameplay/flow/StageChoice.h"
#include "src/gameplay/stage/Character.h"
#include "src/gameplay/stage/MapData.h"
#include "src/menus/CharacterSelect.h"
#include "src/menus/select/CharacterSelectCell.h"
#include "src/menus/select/SelectionShared.h"
#include "src/song/beat/BPMTick.h"

namespace game {

namespace {

// At 100 beats a minute the previewed character gets a beat every 0.6 seconds.
constexpr std::int32_t kPreviewBpm = 100;
constexpr int kPreviewSortingOrder = 1000;

void hide(const engine::Ref<Character>& character) {
  if (character) character->gameObject().setActive(false);
}

void setText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->text = value;
}

}  // namespace

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
  if (cell == nullptr) return;
  if (engine::Transform* show = tCharacterShow.get())
    for (engine::Transform* child : show->children()) world().destroy(&child->gameObject());
  // Stopping the earlier routine keeps a slow load from a previous click from placing its copy
  // beside the new one.
  if (isRoutineRunning(previewRoutine)) stopRoutine(previewRoutine);
  previewRoutine = startRoutine(OnCellClickCor(cell));
}

engine::Routine CharacterSelect::OnCellClickCor(engine::Ref<CharacterSelectCell> cell) {
  // Copied before any wait, because the cell may be destroyed while its template loads and the id
  // is still needed for the error message.
  const std::string id = cell->characterModel;
  // The id becomes part of a resource path: one plain name only.
  if (!isSafeResourceId(id) || !isSafeResourceId(templateFolder)) {
    engine::logError("Selection cell '{}' in folder '{}' is not a plain name; no preview", id,
                     templateFolder);
    co_return;
  }
  const std::string path = templateFolder + "/" + id;
  engine::Resources* resources = engine::Services::of(world()).resources.get();
  std::shared_ptr<engine::Template> asset;
  // A missing template or missing resources leave asset null, so both end in the one error below.
  if (resources != nullptr && resources->exists<engine::Template>(path)) {
    // Only this branch suspends; the other one loads the template within the same call.
    if (isLoadAsync) {
      auto request = resources->loadAsync<engine::Template>(path);
      co_await request;
      asset = request->result();
    } else {
      asset = resources->load<engine::Template>(path);
    }
  }
  if (!asset) {
    engine::logError(
        "Nhan vat {} khong ton tai trong thu muc Resources/{}, hay kiem tra lai characterModel "
        "cua o chon",
        id, templateFolder);
    co_return;
  }
  // The cell and the preview area are weakly held and may have gone during the asynchronous load,
  // so both are tested again before use.
  if (!cell || !tCharacterShow) co_return;

  engine::GameObject* copy = asset->instantiate(world(), tCharacterShow.get());
  if (copy == nullptr) co_return;
  engine::Transform& placed = copy->transform();
  // The template's own position is kept unless the flag asks for the centre of the preview area;
  // its rotation is dropped in both cases.
  if (isResetPosition) placed.localPosition = {};
  placed.localEulerZ = 0;
  if (auto* character = copy->getComponent<Character>()) {
    AddPreviewBeat(*copy);
    // This factor applies to characters alone and multiplies with customScale below: a template at
    // scale 1 with a selection scale of 0.5 and a customScale of 2 ends at 1.
    placed.localScale = placed.localScale * character->characterSelectionScale;
    if (auto* renderer = copy->getComponentInChildren<engine::SpriteRenderer>(true))
      renderer->sortingOrder = kPreviewSortingOrder;
  }
  // The stage's characters are switched off on the copy rather than destroyed, so the stage's
  // references to them stay valid.
  if (auto* stage = copy->getComponent<MapData>()) {
    hide(stage->myPlayer);
    hide(stage->girlFriendPlayer);  // a stage may have none
    hide(stage->opPlayer);
  }
  placed.localScale = placed.localScale * customScale;

  // The selection changes only once a copy stands, so a click whose template cannot be loaded
  // leaves the earlier cell selected. The buttons come last because they are drawn from the cell's
  // lock and in-use flags.
  selectedCell = cell;
  UpdateState();
  ShowPreviewButtons(*cell);
  // Done after the new copy is in place, so its own assets are in use while those of earlier
  // previews can be let go.
  if (resources != nullptr) resources->unloadUnused();
}

void CharacterSelect::AddPreviewBeat(engine::GameObject& character) {
  auto* beat = character.addComponent<BPMTick>();
  beat->bpm = kPreviewBpm;
  // The component sits on the character and also has that same object as its tick target.
  beat->AddTick(&character);
}

void CharacterSelect::ShowPreviewButtons(const CharacterSelectCell& cell) {
  const bool fromEvent = !cell.eventId.empty();
  // The shared rule sets the three buttons first and the event case then corrects it: a locked
  // cell priced 50 shows the coin button, but the same cell with an eventId has it hidden again.
  ShowUseButtons(gButtonUse.get(), gButtonUnlockAds.get(), gButtonUnlockCoin.get(), cell.isLock,
                 cell.coin, cell.isInUse);
  // An item an event gives is not sold for coins.
  if (fromEvent) showObject(gButtonUnlockCoin.get(), false);
  if (engine::GameObject* ads = gButtonUnlockAds.get()) {
    // The caption is written on each preview because the one button serves both kinds of item and
    // would otherwise keep the text of the cell shown before.
    if (auto* caption = ads->getComponentInChildren<engine::Text>(true))
      caption->text = fromEvent ? "EVENT" : "FREE";
    if (engine::Transform* mark = ads->transform().find("InUse"))
      mark->gameObject().setActive(!fromEvent);
  }
  setText(tCoinNumber.get(), std::to_string(cell.coin));
  setText(tName.get(), cell.characterName);
  setText(tDescription.get(), cell.characterDescription);
}

}  // namespace game
