/*
 * Subscribes in start, unsubscribes in onDestroy, and looks up the effect name at each click, so a
 * changed buttonType applies from the next click.
 */
#include "src/audio/ButtonSound.h"

#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"

namespace game {

void ButtonSound::fields(engine::Fields& f) { f("buttonType", buttonType); }

void ButtonSound::start() {
  hook_.attach(*this, [this] { OnClick(); });
}

void ButtonSound::onDestroy() { hook_.detach(*this); }

void ButtonSound::OnClick() {
  if (AudioManager2* manager = AudioManager2::Instance())
    manager->PlaySFX(soundNameOf(buttonType), {}, -1);
}

}  // namespace game
