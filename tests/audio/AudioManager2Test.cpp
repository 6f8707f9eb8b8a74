/*
 * Exercises the audio manager's stored settings, its music source and its pools for effects and
 * voices. Each world carries its own preferences, and a test that seeds them does so before it
 * first asks for the manager, because creation applies the stored volumes. Later volume changes
 * must reach both the preferences and the sources already in use. The pool tests tell sources
 * apart by pointer, or by giving each effect a distinct volume.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/audio/AudioManager2.h"
#include "tests/audio/SoundTestWorld.h"

using game::AudioManager2;
using game::AudioPrefKeys;
using game::testing::SoundWorld;

TEST(AudioManager2Settings, FreshInstallReadsAndStoresTheDefaults) {
  SoundWorld w("fresh-install");
  AudioManager2& m = w.manager();
  EXPECT_FLOAT_EQ(m.musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(m.sfxVolume(), 0.5f);
  EXPECT_FLOAT_EQ(m.voiceVolume(), 0.5f);
  EXPECT_TRUE(m.bgmISLOOP());
  EXPECT_FLOAT_EQ(m.AllSoundValue(), 1.0f);
  // Creation applies the volumes, which writes them.
  EXPECT_FLOAT_EQ(w.prefs().getFloat(AudioPrefKeys::MUSIC_VOLUME_KEY, -1), 0.3f);
  // The fallback of -1 would come back for an absent key, so reading 0.5 proves that the value was
  // written and not merely defaulted.
  EXPECT_FLOAT_EQ(w.prefs().getFloat(AudioPrefKeys::SFX_VOLUME_KEY, -1), 0.5f);
  EXPECT_FLOAT_EQ(w.prefs().getFloat(AudioPrefKeys::VOICES_VOLUME_KEY, -1), 0.5f);
}

TEST(AudioManager2Settings, ManagerMadeOnDemandHasAWorkingMusicChannel) {
  SoundWorld w("on-demand");
  AudioManager2& m = w.manager();
  ASSERT_TRUE(m.bgmSource);
  EXPECT_FLOAT_EQ(m.bgmSource->volume, 0.3f);
  m.PlayBGMusic(game::testing::toneClip("music", 2.0), false);
  w.step();
  EXPECT_TRUE(m.bgmSource->isPlaying());
}

TEST(AudioManager2Settings, ManagerOnALaidOutObjectUsesItsSource) {
  SoundWorld w("laid-out");
  engine::GameObject* object = w.world.createObject("Sound");
  auto* own = object->addComponent<engine::AudioSource>();
  // The source is added first because the manager picks it up while being added; it is checked at
  // once, with no step between. Instance() must then return this manager and not make another.
  auto* m = object->addComponent<AudioManager2>();
  EXPECT_EQ(m->bgmSource.get(), own);
  EXPECT_EQ(AudioManager2::Instance(), m);
}

TEST(AudioManager2Settings, LoopFlagReadsTrueOnlyWhenAbsentOrExactlyOne) {
  struct Case {
    const char* stored;
    float value;
    bool expected;
  };
  // The 0.5 case shows that the flag is compared with one exactly, not tested for being non-zero.
  // For "absent" the value is unused, as nothing is written.
  const Case cases[] = {{"absent", 0, true}, {"1", 1, true}, {"0", 0, false}, {"0.5", 0.5f, false}};
  for (const Case& c : cases) {
    SoundWorld w(std::string("loop-flag-") + c.stored);
    if (std::string(c.stored) != "absent")
      w.prefs().setFloat(AudioPrefKeys::BGM_ISLOOP_KEY, c.value);
    // Read through the class, with no manager requested, so the answer comes from the preferences
    // alone.
    EXPECT_EQ(AudioManager2::bgmISLOOP(), c.expected) << "stored " << c.stored;
  }
}

TEST(AudioManager2Settings, VolumesComeFromTheirKeysAndGoBackAtOnce) {
  SoundWorld w("volumes");
  // Must be stored before manager() is called, since the music source takes its volume when the
  // manager is created.
  w.prefs().setFloat(AudioPrefKeys::MUSIC_VOLUME_KEY, 0.8f);
  w.prefs().setFloat(AudioPrefKeys::SFX_VOLUME_KEY, 0.7f);
  AudioManager2& m = w.manager();
  EXPECT_FLOAT_EQ(m.bgmSource->volume, 0.8f);

  // A volume of -1 asks for the stored one, so the new source plays at 0.7.
  m.PlaySFX("confirmMenu", "", -1);
  ASSERT_EQ(m.audioSourcesSFX.size(), 1u);
  EXPECT_FLOAT_EQ(m.audioSourcesSFX[0]->volume, 0.7f);

  m.ChangeSFXVolume(0.25f);
  EXPECT_FLOAT_EQ(w.prefs().getFloat(AudioPrefKeys::SFX_VOLUME_KEY), 0.25f);
  EXPECT_FLOAT_EQ(m.audioSourcesSFX[0]->volume, 0.25f) << "pool sources follow the change";

  m.ChangeBGMusicVolume(0.6f);
  EXPECT_FLOAT_EQ(w.prefs().getFloat(AudioPrefKeys::MUSIC_VOLUME_KEY), 0.6f);
  EXPECT_FLOAT_EQ(m.bgmSource->volume, 0.6f);

  m.SetBGMLoop(false);
  EXPECT_FLOAT_EQ(w.prefs().getFloat(AudioPrefKeys::BGM_ISLOOP_KEY, -1), 0.0f);
  EXPECT_FALSE(m.bgmSource->loop);
}

// Switching on does not restore the earlier volume: effects go from 0.9 to 0 and then to the
// default 0.5, music from 1.0 to 0 and then to 0.3.
TEST(AudioManager2Settings, SwitchesSetTheDefaultsWhateverCameBefore) {
  SoundWorld w("switches");
  AudioManager2& m = w.manager();
  m.ChangeSFXVolume(0.9f);
  m.EffectOn(false);
  EXPECT_FLOAT_EQ(m.sfxVolume(), 0.0f);
  m.EffectOn(true);
  EXPECT_FLOAT_EQ(m.sfxVolume(), 0.5f);

  m.ChangeBGMusicVolume(1.0f);
  m.MusicOn(false);
  EXPECT_FLOAT_EQ(m.bgmSource->volume, 0.0f);
  m.MusicOn(true);
  EXPECT_FLOAT_EQ(m.musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(m.bgmSource->volume, 0.3f);
}

// Muting overwrites the stored volumes, so lifting it brings none of them back and all three read
// 0. Sound returns only once a new volume is set, here 0.4 through the master volume.
TEST(AudioManager2Settings, MuteStoresZerosSoUnmuteStaysSilent) {
  SoundWorld w("mute");
  AudioManager2& m = w.manager();
  EXPECT_FALSE(m.IsMute());
  m.Mute(true);
  EXPECT_TRUE(m.IsMute());
  m.Mute(false);
  EXPECT_FLOAT_EQ(m.musicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(m.sfxVolume(), 0.0f);
  EXPECT_FLOAT_EQ(m.voiceVolume(), 0.0f);
  m.ChangeMasterVolume(0.4f);
  EXPECT_FALSE(m.IsMute());
  EXPECT_FLOAT_EQ(m.voiceVolume(), 0.4f);
}

TEST(AudioManager2Effects, VolumeAboveZeroIsUsedOtherwiseTheStoredOne) {
  struct Case {
    float requested;
    float played;
  };
  // Zero counts as "not given", just like -1, so both play at the stored 0.5 and an effect cannot
  // be requested silent. Values above zero are used as they are.
  const Case cases[] = {{-1, 0.5f}, {0, 0.5f}, {0.1f, 0.1f}, {1, 1}};
  SoundWorld w("effect-volume");
  AudioManager2& m = w.manager();
  for (const Case& c : cases) {
    m.PlaySFX("missnote1", "", c.requested);
    // No step runs between the calls, so the earlier sources are still busy and each call appends
    // a new one. Four cases stay below the limit of six, past which the last source would not be
    // the one just used.
    engine::AudioSource* last = m.audioSourcesSFX.back().get();
    EXPECT_TRUE(last->isPlaying());
    EXPECT_FLOAT_EQ(last->volume, c.played) << "requested " << c.requested;
  }
}

TEST(AudioManager2Effects, SeventhOverlappingEffectCutsTheFirstSource) {
  SoundWorld w("pool-limit");
  AudioManager2& m = w.manager();
  // The six share the volume 0.2, so a later effect at another volume reveals which source it
  // took.
  for (int i = 0; i < 6; ++i) m.PlaySFX("gameOverEnd", "", 0.2f);
  ASSERT_EQ(m.audioSourcesSFX.size(), 6u);
  std::set<engine::AudioSource*> distinct;
  for (const auto& s : m.audioSourcesSFX) distinct.insert(s.get());
  EXPECT_EQ(distinct.size(), 6u) << "each overlapping effect gets its own source";

  m.PlaySFX("gameOverEnd", "", 0.9f);
  ASSERT_EQ(m.audioSourcesSFX.size(), 6u) << "the pool never grows past its limit";
  EXPECT_FLOAT_EQ(m.audioSourcesSFX[0]->volume, 0.9f) << "the first source took the effect";
  for (size_t i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(m.audioSourcesSFX[i]->volume, 0.2f);

  // Round robin would have put this effect on the second source; the first must take it again,
  // going from 0.9 to 0.7.
  m.PlaySFX("gameOverEnd", "", 0.7f);
  EXPECT_FLOAT_EQ(m.audioSourcesSFX[0]->volume, 0.7f) << "always the first, not round robin";
  w.step();
  for (const auto& s : m.audioSourcesSFX) EXPECT_TRUE(s->isPlaying());
}

TEST(AudioManager2Effects, FinishedSourcesAreReusedAndVoicesHaveTheirOwnPool) {
  SoundWorld w("pool-reuse");
  AudioManager2& m = w.manager();
  m.PlaySFX("clickText", "", -1);
  engine::AudioSource* first = m.audioSourcesSFX.at(0).get();
  // The source has to finish before the next effect is played, or the pool would add a second one
  // instead of reusing it.
  w.secondsUntilSilent(*first);
  m.PlaySFX("confirmMenu", "", -1);
  EXPECT_EQ(m.audioSourcesSFX.size(), 1u);
  EXPECT_EQ(m.audioSourcesSFX[0].get(), first);

  // With a limit of two, the third voice has to reuse a source, and the effects pool must stay at
  // one.
  m.SetAudioSourceVoiceMax(2);
  for (int i = 0; i < 3; ++i) m.PlayVoiceClip("pixelText");
  EXPECT_EQ(m.audioSourcesVoices.size(), 2u);
  EXPECT_EQ(m.audioSourcesSFX.size(), 1u);
  EXPECT_FLOAT_EQ(m.audioSourcesVoices[0]->volume, m.voiceVolume());
  // Neither pool may hand out the music source, or an effect or voice would play over the music
  // channel.
  EXPECT_NE(m.audioSourcesVoices[0].get(), m.bgmSource.get());
  EXPECT_NE(m.audioSourcesSFX[0].get(), m.bgmSource.get());
}

TEST(AudioManager2Effects, MissingSoundIsLoggedAndTakesNoSource) {
  SoundWorld w("missing");
  AudioManager2& m = w.manager();
  // Capturing starts after the manager exists, so lines logged during its creation do not enter
  // the counts.
  engine::LogCapture log;
  m.PlaySFX("noSuchSound", "", -1);
  m.PlayVoiceClip("noSuchVoice");
  m.PlaySFX(std::shared_ptr<engine::AudioClip>{}, "");
  EXPECT_TRUE(log.contains("Not found Audio/noSuchSound"));
  EXPECT_TRUE(log.contains("Not found Audio/noSuchVoice"));
  // The third line comes from the empty clip pointer, which is reported like a missing name. The
  // count is taken before the music request below, which logs one more.
  EXPECT_EQ(log.count("Not found"), 3u);
  EXPECT_TRUE(m.audioSourcesSFX.empty());
  EXPECT_TRUE(m.audioSourcesVoices.empty());

  m.PlayBGMusic("noSuchMusic");
  EXPECT_TRUE(log.contains("Not found BGMusic: noSuchMusic"));
  EXPECT_FALSE(m.bgmSource->isPlaying());
}

TEST(AudioManager2Effects, AGivenFolderReplacesTheEffectsFolder) {
  SoundWorld w("folder");
  AudioManager2& m = w.manager();
  engine::LogCapture log;
  // The folder is put directly before the name, so it needs its trailing slash. An empty folder
  // means "Audio/", and no fallback to it happens when another folder lacks the sound.
  m.PlaySFX("confirmMenu", "Other/", -1);
  EXPECT_TRUE(log.contains("Not found Other/confirmMenu"));
  m.PlaySFX("confirmMenu", "Audio/", -1);
  EXPECT_EQ(m.audioSourcesSFX.size(), 1u);
}

// Every effect the game plays by name must ship, or the game goes silent with a log line.
TEST(AudioContent, EveryEffectTheGamePlaysByNameShips) {
  SoundWorld w("content");
  // The list is kept by hand: an effect newly played by name is covered only once it is added
  // here.
  const char* names[] = {"confirmMenu", "clickText",    "gameOverEnd", "intro1",
                         "intro2",      "intro3",       "intro4",      "intro5",
                         "missnote1",   "missnote2",    "missnote3",   "se_bt",
                         "se_bt_ok",    "se_bt_cancel", "pixelText",   "menuMusic"};
  auto& resources = *engine::Services::of(w.world).resources;
  for (const char* name : names) {
    auto clip = resources.load<engine::AudioClip>(std::string("Audio/") + name);
    // Stops at the first missing clip, because the length checks below dereference it.
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.0) << name;
    EXPECT_LT(clip->length(), 12.0) << name;
  }
}
