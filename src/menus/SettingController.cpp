/*
 * Reads and writes the player's settings straight through the preference store and redraws the
 * panel's labels. A click handler stores the flipped or shifted value, passes it on to haptics or
 * audio where they are concerned, and then calls RefreshTexts. The component keeps no copy of a
 * setting, so the labels show what was really stored.
 */
#include "src/menus/SettingController.h"

#include "engine/core/World.h"
#include "engine/platform/haptics/Haptics.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/NoteDelaySetting.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/hud/HudFormat.h"

namespace game {

namespace {

// A key that was never written reads as 1, so each switch starts out on; 0 or less means off.
bool readSwitch(std::string_view key) { return Prefs::getInt(key, 1) > 0; }
// Every change is on disk at once: a game killed right after keeps it.
void writeSwitch(std::string_view key, bool on) {
  Prefs::setInt(key, on ? 1 : 0);
  Prefs::save();
}

// Without a current World nothing is switched, but the stored preference is unaffected.
void setHaptics(bool on) {
  if (engine::World* world = engine::World::current()) engine::Haptics::of(*world).setEnabled(on);
}

// A label that is not wired up is skipped, so the others still refresh.
void write(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

float SettingController::timeNoteDelay() { return StoredNoteDelay(); }
void SettingController::setTimeNoteDelay(float milliseconds) {
  // Bounded before it is stored, so the step buttons can pass their sums without a range check.
  Prefs::setFloat(PrefKeys::timeNoteDelay, BoundNoteDelay(milliseconds));
  Prefs::save();
}
bool SettingController::isSfxOn() { return readSwitch(PrefKeys::isSfxOn); }
void SettingController::setIsSfxOn(bool on) { writeSwitch(PrefKeys::isSfxOn, on); }
bool SettingController::isBgMusicOn() { return readSwitch(PrefKeys::isBgMusicOn); }
void SettingController::setIsBgMusicOn(bool on) { writeSwitch(PrefKeys::isBgMusicOn, on); }
bool SettingController::isVibration() { return readSwitch(PrefKeys::isVibration); }
void SettingController::setIsVibration(bool on) { writeSwitch(PrefKeys::isVibration, on); }
bool SettingController::isDisplayOpNote() { return readSwitch(PrefKeys::isDisplayOpNote); }
void SettingController::setIsDisplayOpNote(bool on) { writeSwitch(PrefKeys::isDisplayOpNote, on); }

void SettingController::ApplySetting() { setHaptics(isVibration()); }

void SettingController::fields(engine::Fields& f) {
  f("txtOpponentNote", txtOpponentNote)("txtVibration", txtVibration)("txtDelayTime", txtDelayTime)(
      "txtSfx", txtSfx)("txtBGMusic", txtBGMusic);
}

void SettingController::start() { RefreshTexts(); }

void SettingController::OnDisPlayOpNoteClick() {
  setIsDisplayOpNote(!isDisplayOpNote());
  RefreshTexts();
}

void SettingController::OnVibrationClick() {
  setIsVibration(!isVibration());
  setHaptics(isVibration());
  RefreshTexts();
}

void SettingController::OnSfxClick() {
  setIsSfxOn(!isSfxOn());
  // The switch is already stored at this point, so the choice is kept even when there is no audio
  // manager.
  if (AudioManager2* audio = AudioManager2::Instance()) audio->EffectOn(isSfxOn());
  RefreshTexts();
}

void SettingController::OnBgMusicClick() {
  setIsBgMusicOn(!isBgMusicOn());
  if (AudioManager2* audio = AudioManager2::Instance()) audio->MusicOn(isBgMusicOn());
  RefreshTexts();
}

void SettingController::OnAddDelayTime() {
  // One press shifts the offset by 50 ms, so 100 becomes 150 before the bound is applied.
  setTimeNoteDelay(timeNoteDelay() + kDelayStep);
  RefreshTexts();
}

void SettingController::OnMinusDelayTime() {
  setTimeNoteDelay(timeNoteDelay() - kDelayStep);
  RefreshTexts();
}

// Only the ON or OFF part sits inside the colour tag; the name keeps the text's own colour.
std::string SettingController::SwitchLabel(const char* name, bool on) {
  std::string label = name;
  label += " : <color=#FBAF5E>";
  label += on ? "ON" : "OFF";
  label += "</color>";
  return label;
}

std::string SettingController::DelayLabel(float milliseconds) {
  return DefaultNumber(milliseconds) + "ms";
}

// All five labels are rewritten from the store whichever setting changed, so a handler need not
// know its own label.
void SettingController::RefreshTexts() {
  write(txtOpponentNote, SwitchLabel("OPPONENT NOTE", isDisplayOpNote()));
  write(txtVibration, SwitchLabel("VIBRATION", isVibration()));
  write(txtSfx, SwitchLabel("SOUND EFFECT", isSfxOn()));
  write(txtBGMusic, SwitchLabel("BG MUSIC", isBgMusicOn()));
  write(txtDelayTime, DelayLabel(timeNoteDelay()));
}

}  // namespace game
