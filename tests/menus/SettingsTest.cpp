/*
 * Runs a settings controller against five text labels and checks that a change reaches the label,
 * the stored preference and the sound or vibration service that obeys it. The fixture builds the
 * panel before each test, and the tests address its labels by their place in one vector. Presses
 * go in by method name, as a button binding would send them, or by direct call. Within a test, a
 * press builds on the state the earlier ones left.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/haptics/Haptics.h"
#include "engine/ui/UiCall.h"
#include "src/data/PrefKeys.h"
#include "src/menus/SettingController.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {
namespace {

class SettingsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    makeRun();
    engine::GameObject* panel = world().createObject("Settings");
    for (const char* name : {"OpNote", "Vibration", "Delay", "Sfx", "Music"})
      texts.push_back(makeText(name, panel));
    settings = panel->addComponent<SettingController>();
    // The labels are attached before the first frame runs, because that frame fills them: the
    // first test reads finished texts without having called the controller.
    settings->txtOpponentNote = texts[0];
    settings->txtVibration = texts[1];
    settings->txtDelayTime = texts[2];
    settings->txtSfx = texts[3];
    settings->txtBGMusic = texts[4];
    frames(1);
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const engine::Text* t : texts) out.push_back(t->text);
    return out;
  }
  // Through the operation the panel's buttons bind to.
  void press(const char* method) {
    EXPECT_TRUE(engine::UiActions::of(world()).invoke(*settings, method, engine::UiArg::none()));
  }
  bool haptics() { return engine::Haptics::of(world()).enabled(); }

  std::vector<engine::Text*> texts;
  SettingController* settings = nullptr;
};

TEST_F(SettingsTest, FreshSettingsReadOnAndTheDelayStepsWithinItsBound) {
  EXPECT_EQ(labels(), (std::vector<std::string>{"OPPONENT NOTE : <color=#FBAF5E>ON</color>",
                                                "VIBRATION : <color=#FBAF5E>ON</color>", "0ms",
                                                "SOUND EFFECT : <color=#FBAF5E>ON</color>",
                                                "BG MUSIC : <color=#FBAF5E>ON</color>"}));
  for (int i = 0; i < 3; ++i) settings->OnMinusDelayTime();
  EXPECT_EQ(texts[2]->text, "-150ms");
  EXPECT_FLOAT_EQ(Prefs::getFloat(PrefKeys::timeNoteDelay), -150.0f) << "what play reads";
  settings->OnAddDelayTime();
  EXPECT_EQ(texts[2]->text, "-100ms");
  // One step is 50 ms. From -100, twelve presses reach 500 and the other 28 have to stay there;
  // without the bound the label would end at 1900ms.
  for (int i = 0; i < 40; ++i) settings->OnAddDelayTime();
  EXPECT_EQ(texts[2]->text, "500ms");
}

TEST_F(SettingsTest, ADelayStoredOutsideTheBoundReadsAsTheBoundAndStepsFromIt) {
  struct Case {
    float stored;
    float playReads;
    const char* afterMinus;
  };
  // The stored number is brought into -500..500 first and stepped afterwards. For 3600 that gives
  // 500, then 450; stepping the raw number would give 3550 and still show 500ms. NaN reads as 0,
  // so its step shows -50ms.
  for (const Case& c : {Case{-1400.0f, -500.0f, "-500ms"}, Case{3600.0f, 500.0f, "450ms"},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0.0f, "-50ms"},
                        Case{-250.0f, -250.0f, "-300ms"}}) {
    Prefs::setFloat(PrefKeys::timeNoteDelay, c.stored);
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), c.playReads) << c.stored;
    settings->OnMinusDelayTime();
    EXPECT_EQ(texts[2]->text, c.afterMinus) << c.stored;
  }
}

TEST_F(SettingsTest, EachSwitchFlipsItsKeyItsLabelAndWhatItDrives) {
  struct Case {
    const char* click;
    std::string_view key;
    // Index into `texts`; 2 does not occur because the delay has no on/off switch.
    size_t label;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"OnDisPlayOpNoteClick", PrefKeys::isDisplayOpNote, 0, "OPPONENT NOTE"},
      {"OnVibrationClick", PrefKeys::isVibration, 1, "VIBRATION"},
      {"OnSfxClick", PrefKeys::isSfxOn, 3, "SOUND EFFECT"},
      {"OnBgMusicClick", PrefKeys::isBgMusicOn, 4, "BG MUSIC"},
  };
  AudioManager2& audio = *AudioManager2::Instance();
  audio.ChangeSFXVolume(0.9f);  // a custom level, which switching off and on does not restore
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    press(c.click);
    // The fallback is the opposite of the expected value, here and after the second press, so a
    // key that was not written fails the check.
    EXPECT_EQ(Prefs::getInt(c.key, 1), 0);
    EXPECT_EQ(texts[c.label]->text, c.name + " : <color=#FBAF5E>OFF</color>");
    press(c.click);
    EXPECT_EQ(Prefs::getInt(c.key, 0), 1);
    EXPECT_EQ(texts[c.label]->text, c.name + " : <color=#FBAF5E>ON</color>");
  }

  // The loop pressed each switch twice, so sound, music and vibration are on again here and the
  // next click turns one off.
  settings->OnSfxClick();
  EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.0f);
  settings->OnSfxClick();
  EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), AudioManager2::DEFAULT_VOLUME_VALUE);
  settings->OnBgMusicClick();
  EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.bgmSource->volume, 0.0f) << "the music falls silent at once";
  settings->OnBgMusicClick();
  EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), AudioManager2::DEFAULT_MUSIC_VALUE);

  settings->OnVibrationClick();
  EXPECT_FALSE(haptics());
  engine::Haptics::of(world()).lightImpact();
  EXPECT_EQ(engine::Haptics::of(world()).totalCount(), 0u) << "nothing vibrates while off";
  // Turns the device on without touching the preference, which is still 0, so that ApplySetting
  // has a difference to correct.
  engine::Haptics::of(world()).setEnabled(true);
  SettingController::ApplySetting();
  EXPECT_FALSE(haptics()) << "the stored setting wins";
  settings->OnVibrationClick();
  EXPECT_TRUE(haptics());
}

}  // namespace
}  // namespace game::testing
