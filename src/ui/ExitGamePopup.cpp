/*
 * Polls the back key each frame to open the dialog object gShow; awake wires Yes to the quit
 * request and No to hiding the dialog.
 */
#include "src/ui/ExitGamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"

namespace game {

void ExitGamePopup::fields(engine::Fields& f) {
  f("btnYes", btnYes)("btnNo", btnNo)("gShow", gShow);
}

void ExitGamePopup::awake() {
  // The handlers hold a Ref and test it, so a click after this popup is gone does nothing.
  engine::Ref<ExitGamePopup> self = this;
  if (btnYes)
    btnYes->onClick.add([self] {
      if (self) self->QuitGame();
    });
  if (btnNo)
    btnNo->onClick.add([self] {
      if (self) self->Hide();
    });
}

void ExitGamePopup::update() {
  // Back pressed while the dialog is open leaves it open; it does not toggle.
  if (engine::Input::of(world()).backPressed()) Show();
}

void ExitGamePopup::Show() {
  if (gShow) gShow->setActive(true);
}

void ExitGamePopup::Hide() {
  if (gShow) gShow->setActive(false);
}

void ExitGamePopup::QuitGame() {
  engine::logInfo("Quit game");
  world().requestQuit();
}

}  // namespace game
