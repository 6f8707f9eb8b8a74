/*
 * Runs the tutorial's prompts on top of a play session. update() scans the two note pools while
 * the song plays, and the session's touch and miss callbacks bring in the player's taps. A
 * dialogue prompt creates its box, pauses the song, places a marker and hands the dialogue a
 * callback from Completion() that undoes all this. That order matters, because the callback
 * remembers the serial number of the pause just made.
 */
#include "src/gameplay/tutorial/TutorialController.h"

#include <memory>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/data/GameConfig.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/notes/BoxBase.h"
#include "src/gameplay/session/GameController.h"

namespace game {

namespace {

constexpr int kRaisedSortingOrder = 200;

// Gives null for a destroyed object, an inactive one and one without a BoxBase, so the scans skip
// all three with one test.
BoxBase* liveBox(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.get();
  return o != nullptr && o->activeInHierarchy() ? o->getComponent<BoxBase>() : nullptr;
}

void destroyObject(const engine::Ref<engine::GameObject>& object) {
  if (object) object->world().destroy(object.get());
}

}  // namespace

// Falls back to the global session while game_ is empty, as it is before start() or once the held
// session is gone.
GameController* TutorialController::Game() const {
  if (game_) return game_.get();
  return GameController::THIS.get();
}

void TutorialController::start() {
  // A session on the same object takes precedence over the global one.
  game_ = getComponent<GameController>();
  if (!game_) game_ = GameController::THIS;
  GameController* game = game_.get();
  if (game == nullptr) {
    engine::logError("Tutorial: no play session; no prompts are shown");
    return;
  }
  // The lambdas hold a bare `this`; passing `this` as the key as well lets onDestroy() remove them
  // before the pointer goes stale.
  game->AddOnTouchBox([this](BoxBase* box) { OnTouchBox(box); }, this);
  game->AddOnMissOrWrongTapBox([this](BoxBase* box) { OnMissOrWrongTap(box); }, this);
  // This global outlives the component, so it is reset here; OnTouchBox sets it to 1 again.
  GameConfig::isShowOpNoteInTutorial = 0;
}

void TutorialController::onDestroy() {
  // Uses game_ rather than Game(), so the callbacks are removed from the session they were added
  // to and not from a newer global one.
  if (GameController* game = game_.get()) {
    game->RemoveOnTouchBox(this);
    game->RemoveOnMissOrWrongTapBox(this);
  }
}

void TutorialController::update() {
  GameController* game = Game();
  // Only while the song plays: after its end a note left below the line must not raise a
  // prompt every frame.
  if (game == nullptr || game->gameState != GameState::PLAYING) return;
  // One prompt a frame: a chord passing the line together leaves one marker.
  if (ScanShortNotes(*game)) return;
  ScanLongNotes(*game);
}

bool TutorialController::ScanShortNotes(GameController& game) {
  const float tolerance = GameConfig::touchLineTolerance * 0.5f;
  for (const auto& object : game.boxSquarePool.usedObjects()) {
    BoxBase* box = liveBox(object);
    if (box == nullptr) continue;
    // Applies to each player note let past the line; unlike the other prompts it has no shown-once
    // flag.
    if (!box->isOpponent && !box->isTouched && game.IsBoxOverLine(*box, tolerance)) {
      Pause();
      ShowMarker(kHandTemplate, box->transform().position().x);
      return true;
    }
    if (!isOpponentHintShown && GameConfig::isShowOpNoteInTutorial > 0 && box->isOpponent &&
        game.IsBoxTouchLine(*box)) {
      // Set before the dialogue is made, so a template that fails is not tried again every frame.
      isOpponentHintShown = true;
      Dialog* dialog = CreateDialog(nullptr);
      // Nothing has been paused yet, so the song plays on without this prompt and the long notes
      // are still scanned.
      if (dialog == nullptr) return false;
      Pause();
      engine::Ref<engine::GameObject> marker =
          ShowMarker(kWarningTemplate, box->transform().position().x);
      // The note's head shows above the warning until the dialogue is closed.
      engine::Ref<engine::SpriteRenderer> head = box->icon;
      // The old order is captured by value for the callback, which restores it if the note's
      // sprite still exists by then.
      const int order = head ? head->sortingOrder : 0;
      if (head) head->sortingOrder = kRaisedSortingOrder;
      dialog->Load("", Completion(marker, [head, order] {
                     if (head) head->sortingOrder = order;
                   }));
      return true;
    }
  }
  return false;
}

bool TutorialController::ScanLongNotes(GameController& game) {
  if (isLongNoteHintShown) return false;
  for (const auto& object : game.boxSquareLongPool.usedObjects()) {
    BoxBase* box = liveBox(object);
    if (box == nullptr || box->isOpponent || box->isTouched || !game.IsBoxTouchLine(*box)) continue;
    isLongNoteHintShown = true;
    Dialog* dialog = CreateDialog(kLongNoteText);
    if (dialog == nullptr) return false;
    Pause();
    engine::Ref<engine::GameObject> marker =
        ShowMarker(kHandTemplate, box->transform().position().x);
    dialog->Load("", Completion(marker));
    return true;
  }
  return false;
}

void TutorialController::OnTouchBox(BoxBase* /*box*/) {
  GameController* game = Game();
  // Taps during normal play end here; only one that arrives while the tutorial holds the song
  // counts as an answer.
  if (game == nullptr || game->gameState != GameState::PAUSE_TUTORIAL) return;
  game->ResumeTutorial();
  // The marker goes, but an open dialogue stays. Its callback later copes with a marker that no
  // longer exists.
  destroyObject(hintObject);
  hintObject = nullptr;
  GameConfig::isShowOpNoteInTutorial = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase* /*box*/) {
  GameController* game = Game();
  // A miss while the song is held is ignored without using up this one-time hint.
  if (game == nullptr || game->gameState != GameState::PLAYING || isWrongTapHintShown) return;
  isWrongTapHintShown = true;
  Dialog* dialog = CreateDialog(kWrongTapText);
  if (dialog == nullptr) return;
  Pause();
  // A wrong tap belongs to no note position, so the marker sits at x = 0.
  engine::Ref<engine::GameObject> marker = ShowMarker(kWarningTemplate, 0.0f);
  dialog->Load("", Completion(marker));
}

// Returns null after one log line, whether the resource service is absent, the template does not
// load or it yields no object.
engine::GameObject* TutorialController::Create(const char* name) const {
  engine::Resources* resources = engine::Services::of(world()).resources.get();
  std::shared_ptr<engine::Template> made =
      resources != nullptr ? resources->load<engine::Template>(name) : nullptr;
  engine::GameObject* object = made ? made->instantiate(world()) : nullptr;
  if (object == nullptr) engine::logError("Tutorial: template '{}' could not be made", name);
  return object;
}

// Returns null and leaves hintObject as it was when the marker cannot be made.
engine::GameObject* TutorialController::ShowMarker(const char* name, float x) {
  engine::GameObject* marker = Create(name);
  if (marker == nullptr) return nullptr;
  const GameController* game = Game();
  marker->transform().setPosition({x, game != nullptr ? game->TapLineY() : 0.0f, 0.0f});
  hintObject = marker;
  return marker;
}

Dialog* TutorialController::CreateDialog(const char* textId) {
  // One prompt box at a time: a box the player left open (a note touched past it) closes
  // before the next one shows, so no two lines are drawn in the same place.
  if (Dialog* open = openDialog_.get(); open != nullptr && !open->isClosed()) open->CloseDialog();
  engine::GameObject* object = Create(kDialogTemplate);
  if (object == nullptr) return nullptr;
  Dialog* dialog = object->getComponentInChildren<Dialog>(true);
  if (dialog == nullptr) {
    engine::logError("Tutorial: '{}' carries no Dialog; the prompt is skipped", kDialogTemplate);
    object->world().destroy(object);
    return nullptr;
  }
  // With a null textId the dialogue keeps the text id its template came with.
  if (textId != nullptr) dialog->dialogTextId = textId;
  openDialog_ = dialog;
  return dialog;
}

void TutorialController::Pause() {
  if (GameController* game = Game()) game->PauseTutorial();
  ++pauseSerial_;
}

std::function<void()> TutorialController::Completion(engine::Ref<engine::GameObject> marker,
                                                     std::function<void()> extra) {
  engine::Ref<TutorialController> self(this);
  // Identifies the pause this callback may end. Say dialogue A pauses with serial 1, a tap resumes
  // the song, and dialogue B pauses with serial 2: if A's callback runs now, 1 differs from 2 and
  // B's pause holds.
  const unsigned serial = pauseSerial_;
  return [self, serial, marker = std::move(marker), extra = std::move(extra)] {
    // Runs before the check on `self`, so a raised note gets its order back even if the tutorial
    // is gone.
    if (extra) extra();
    if (marker) {
      // A newer prompt may have put its own marker in hintObject; that one must be kept.
      if (self && self->hintObject == marker.get()) self->hintObject = nullptr;
      destroyObject(marker);
    }
    if (!self || self->pauseSerial_ != serial) return;
    GameController* game = self->Game();
    // A tap may already have resumed the song, so the state is checked as well as the serial.
    if (game != nullptr && game->gameState == GameState::PAUSE_TUTORIAL) game->ResumeTutorial();
  };
}

}  // namespace game
