/*
 * Hooks OnClick to the button in start and unhooks it in onDestroy; a click without an
 * AudioManager2 instance passes silently.
 */
#include "src/audio/ButtonController.h"

#include "src/audio/AudioManager2.h"

namespace game {

void ButtonController::start() {
  hook_.attach(*this, [this] { OnClick(); });
}

void ButtonController::onDestroy() { hook_.detach(*this); }

void ButtonController::OnClick() { PlayClickSound(); }

void ButtonController::PlayClickSound() {
  if (AudioManager2* manager = AudioManager2::Instance()) manager->PlaySFX("clickText", {}, -1);
}

}  // namespace game
