#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The settings panel: four switches and the note timing offset, kept only in the preference
// store. The static properties read their key on every access and write it at once, so play
// picks up a change at the next song.
class SettingController : public engine::Component {
 public:
  static constexpr float kDelayStep = 50.0f;

  engine::Ref<engine::Text> txtOpponentNote;
  engine::Ref<engine::Text> txtVibration;
  engine::Ref<engine::Text> txtDelayTime;
  engine::Ref<engine::Text> txtSfx;
  engine::Ref<engine::Text> txtBGMusic;

  static float timeNoteDelay();
  static void setTimeNoteDelay(float milliseconds);
  static bool isSfxOn();
  static void setIsSfxOn(bool on);
  static bool isBgMusicOn();
  static void setIsBgMusicOn(bool on);
  static bool isVibration();
  static void setIsVibration(bool on);
  static bool isDisplayOpNote();
  static void setIsDisplayOpNote(bool on);

  // Haptics follow the vibration switch.
  static void ApplySetting();

  void fields(engine::Fields& f) override;
  void start() override;

  void OnDisPlayOpNoteClick();
  void OnVibrationClick();
  void OnSfxClick();
  void OnBgMusicClick();
  void OnAddDelayTime();
  void OnMinusDelayTime();

  // "VIBRATION : <color=#FBAF5E>ON</color>"
  static std::string SwitchLabel(const char* name, bool on);
  // "-150ms"
  static std::string DelayLabel(float milliseconds);

 private:
  void RefreshTexts();
};

}  // namespace game
