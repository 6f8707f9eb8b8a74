/*
 * Shows the song's position while the session is PLAYING, reading the time from the music
 * controller and the length from its player. start sets the empty display, and update then
 * refreshes the slider each frame but each text only when its shown value changes. The skip button
 * moves the music itself, and the display follows on a later update.
 */
#include "src/gameplay/hud/MusicTimeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/foundation/GameUtils.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/hud/HudFormat.h"
#include "src/gameplay/session/GameController.h"

namespace game {

void MusicTimeBar::fields(engine::Fields& f) {
  f("sliderTime", sliderTime)("txtTimeLeft", txtTimeLeft)("txtTime", txtTime)(
      "buttonSkipTime", buttonSkipTime)("timeSkip", timeSkip);
}

void MusicTimeBar::start() {
  if (sliderTime) sliderTime->setValue(0);
  if (txtTimeLeft) txtTimeLeft->setText("00:00");
  if (txtTime) txtTime->gameObject().setActive(world().flags().isEditor);
  if (buttonSkipTime) buttonSkipTime->gameObject().setActive(false);
}

void MusicTimeBar::update() {
  GameController* controller = SessionController();
  if (controller == nullptr || controller->gameState != GameState::PLAYING) return;
  MusicController* music = controller->musicController.get();
  if (music == nullptr || !music->musicPlayer) return;
  const float t = music->GetCurrentTimePlay();
  const float length = music->musicPlayer->GetLength();
  if (txtTimeLeft) {
    // Rounded up, so 179.6 s left reads as 180 and zero appears only once the song has run out. A
    // position past the end also gives 0.
    const int left = std::max(0, static_cast<int>(std::ceil(length - t)));
    if (left != shownSecondsLeft_) {
      shownSecondsLeft_ = left;
      txtTimeLeft->setText(GameUtils::FormatClockTime(left));
    }
  }
  // Outside the editor start hides this text, so its formatting is skipped as well.
  if (txtTime && txtTime->gameObject().activeInHierarchy()) {
    // Cut rather than rounded: 12.37 s becomes 123 tenths and shows as "12.3".
    const long long tenths = static_cast<long long>(std::trunc(t * 10.0f));
    if (tenths != shownTenths_) {
      shownTenths_ = tenths;
      txtTime->setText(DefaultNumber(static_cast<float>(tenths) / 10.0f));
    }
  }
  // A length of zero would make the division meaningless, so the slider then keeps its place.
  if (sliderTime && length > 0) sliderTime->setValue(t / length);
}

void MusicTimeBar::OnBtnSkipTimeClick() {
  GameController* controller = SessionController();
  if (controller == nullptr || !controller->musicController) return;
  MusicController& music = *controller->musicController;
  music.SetTimePlayMusic(music.GetCurrentTimePlay() + timeSkip);
}

}  // namespace game
