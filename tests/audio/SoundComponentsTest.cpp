/*
 * Presses buttons and enables objects in a simulated world, then checks what the sound components
 * made the manager play. The effect is recognised by its length: a scratch folder holds one tone
 * per name, and the tests time how long the source sounds. ComponentWorld supplies that folder, a
 * stored effect volume of 0.7 and the manager's list of effect sources. The size of that list
 * shows whether anything was played at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "src/audio/AudioManager2.h"
#include "src/audio/ButtonController.h"
#include "src/audio/ButtonSound.h"
#include "src/audio/PlayOnEnable.h"
#include "src/audio/PlaySoundOnEnable.h"
#include "tests/audio/SoundTestWorld.h"

using namespace game;
using game::testing::SoundWorld;

namespace {

// Each effect has its own length, so how long the source plays tells which one was asked for.
struct Effect {
  const char* name;
  double seconds;
};
constexpr Effect kEffects[] = {
    {"se_bt", 0.1}, {"se_bt_ok", 0.2}, {"se_bt_cancel", 0.3}, {"clickText", 0.4}};

// A name that is not in the table gives 0, a length none of the tones has.
double lengthOf(const std::string& name) {
  for (const Effect& e : kEffects)
    if (name == e.name) return e.seconds;
  return 0;
}

// Effects are looked up by name inside Audio, so the tones go there while the parent folder is
// returned as the resource root.
std::filesystem::path effectsFolder() {
  auto root = game::testing::scratchDir("component-effects");
  std::filesystem::create_directories(root / "Audio");
  for (const Effect& e : kEffects)
    game::testing::writeTone(root / "Audio" / (std::string(e.name) + ".wav"), e.seconds);
  return root;
}

struct ComponentWorld : SoundWorld {
  // effectsFolder() is evaluated before the base constructor runs, so the tones are on disk before
  // the resources are set up.
  explicit ComponentWorld(const std::string& name) : SoundWorld(name, effectsFolder()) {
    // Needs the store that the base constructor opened. It is set before a test touches the
    // manager, and the value is unusual enough to show that the stored volume was used.
    prefs().setFloat(AudioPrefKeys::SFX_VOLUME_KEY, 0.7f);
  }
  // Call it only once effectSources() is above 0, because back() on an empty list is undefined;
  // the tests assert the count first.
  engine::AudioSource& lastEffect() { return *manager().audioSourcesSFX.back(); }
  size_t effectSources() { return manager().audioSourcesSFX.size(); }
};

}  // namespace

TEST(ButtonSounds, EachClickPlaysTheEffectOfItsTypeAtTheStoredVolume) {
  // Each type gets a new world, so the count of sources starts from 0 again.
  for (const auto type :
       {ButtonSoundType::se_bt, ButtonSoundType::se_bt_ok, ButtonSoundType::se_bt_cancel}) {
    const std::string name(soundNameOf(type));
    ComponentWorld w("button-sound-" + name);
    engine::GameObject* object = w.world.createObject("Button");
    auto* button = object->addComponent<engine::Button>();
    object->addComponent<ButtonSound>()->buttonType = type;
    // One frame passes before the press, so start-up work of the components is done by then.
    w.step();

    engine::LogCapture log;
    button->press();
    ASSERT_EQ(w.effectSources(), 1u) << name;
    EXPECT_FLOAT_EQ(w.lastEffect().volume, 0.7f) << name;
    EXPECT_NEAR(w.secondsUntilSilent(w.lastEffect()), lengthOf(name), 0.05) << name;
    // The first effect has been timed until it fell silent, so a playing source can only come from
    // this second press.
    button->press();
    EXPECT_TRUE(w.lastEffect().isPlaying()) << name << ": every click, not only the first";
    EXPECT_EQ(log.count("Not found"), 0u) << name;
  }
}

TEST(ButtonSounds, ButtonControllerPlaysClickText) {
  ComponentWorld w("button-controller");
  engine::GameObject* object = w.world.createObject("Button");
  auto* button = object->addComponent<engine::Button>();
  object->addComponent<ButtonController>();
  w.step();
  button->press();
  ASSERT_EQ(w.effectSources(), 1u);
  EXPECT_NEAR(w.secondsUntilSilent(w.lastEffect()), lengthOf("clickText"), 0.05);
}

TEST(ButtonSounds, WithoutAButtonOrAfterRemovalThereIsNoSound) {
  ComponentWorld w("button-missing");
  // Both components sit on an object without a button; they must get through their start-up
  // without one and add no source.
  engine::GameObject* bare = w.world.createObject("NoButton");
  bare->addComponent<ButtonSound>();
  bare->addComponent<ButtonController>();

  engine::GameObject* object = w.world.createObject("Button");
  auto* button = object->addComponent<engine::Button>();
  auto* sound = object->addComponent<ButtonSound>();
  w.step();
  w.world.destroy(sound);
  // Gives the world a frame to carry out the removal before the button is pressed.
  w.step();
  button->press();
  EXPECT_EQ(w.effectSources(), 0u);
  EXPECT_TRUE(button->onClick.empty()) << "the removed component let go of the click";
}

TEST(EnableSounds, PlayOnEnableRepeatsOnEveryEnable) {
  ComponentWorld w("play-on-enable");
  engine::GameObject* object = w.world.createObject("Fx");
  // Switched off first, so that soundFx is already set when the component is enabled for the first
  // time.
  object->setActive(false);
  auto* particles = object->addComponent<engine::ParticleSystem>();
  particles->playOnAwake = false;
  object->addComponent<PlayOnEnable>()->soundFx = "se_bt_ok";

  // The checks follow without a step: particles and sound must start within the setActive call.
  object->setActive(true);
  EXPECT_TRUE(particles->isPlaying());
  ASSERT_EQ(w.effectSources(), 1u);
  EXPECT_FLOAT_EQ(w.lastEffect().volume, 0.7f);
  EXPECT_NEAR(w.secondsUntilSilent(w.lastEffect()), lengthOf("se_bt_ok"), 0.05);

  object->setActive(false);
  object->setActive(true);
  EXPECT_TRUE(w.lastEffect().isPlaying()) << "enabling again plays again";
}

TEST(EnableSounds, PlayOnEnableWithNothingSetDoesNothing) {
  ComponentWorld w("play-on-enable-empty");
  engine::LogCapture log;
  engine::GameObject* object = w.world.createObject("Fx");
  // This object is active when the component arrives, so the empty settings go through an enable
  // here and again after the off and on.
  object->addComponent<PlayOnEnable>();
  object->setActive(false);
  object->setActive(true);
  w.step();
  EXPECT_EQ(w.effectSources(), 0u);
  EXPECT_EQ(log.count("Not found"), 0u);
}

TEST(EnableSounds, PlaySoundOnEnableStartsItsClipsTogetherOnTheirOwnSources) {
  ComponentWorld w("play-sound-on-enable");
  engine::GameObject* object = w.world.createObject("Fx");
  object->setActive(false);
  auto* component = object->addComponent<PlaySoundOnEnable>();
  // The null stands between valid clips to show that the entries after it still play: four entries
  // give three sources and one log line.
  component->listAudioClip = {game::testing::toneClip("a", 0.3), nullptr,
                              game::testing::toneClip("b", 0.3), game::testing::toneClip("c", 0.3)};
  engine::LogCapture log;
  object->setActive(true);
  EXPECT_EQ(log.count("Not found"), 1u) << "the empty entry is logged and skipped";
  ASSERT_EQ(w.effectSources(), 3u);
  // No frame has passed since the object was enabled, so clips played one after another would fail
  // here.
  for (const auto& source : w.manager().audioSourcesSFX) {
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
  }
}
