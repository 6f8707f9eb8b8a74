#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Registration.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "src/audio/AudioManager2.h"
#include "src/data/PrefsSystem.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFrame = 0.02;

// A fresh folder under the test binary dir.
inline std::filesystem::path scratchDir(const std::string& name) {
  return testsupport::processFolder("scratch", name);
}

// A mono tone of the given length, so how long a source plays tells which clip it got.
inline void writeTone(const std::filesystem::path& file, double seconds) {
  constexpr int kRate = 8000;
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::vector<float> samples(static_cast<size_t>(std::lround(seconds * kRate)));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.3f * static_cast<float>(std::sin(i * 0.2));
  SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (out == nullptr) return;
  sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(out);
}

inline std::shared_ptr<engine::AudioClip> toneClip(const std::string& name, double seconds) {
  constexpr int kRate = 8000;
  return engine::AudioClip::create(name, kRate, 1,
                                   std::vector<float>(static_cast<size_t>(seconds * kRate), 0.25f));
}

// A world with audio on the null device, a preference store in a scratch folder and
// resources from `resourceRoot`, wired as the running engine wires them.
struct SoundWorld {
  explicit SoundWorld(const std::string& name,
                      std::filesystem::path resourceRoot =
                          std::filesystem::path(RHYTHM_SOURCE_DIR) / "content" / "resources")
      : dir(scratchDir(name)) {
    AudioManager2::ResetForTests();
    world.system<engine::AudioHub>().audio = &audio;
    world.addPhaseHook(engine::Phase::Render,
                       [this] { audio.update(world.time().unscaledDeltaTime); });
    world.system<PrefsSystem>().open(dir / "prefs.db");
    auto& services = engine::Services::of(world);
    services.resources = std::make_unique<engine::Resources>(std::move(resourceRoot));
    engine::registerAudioResources(*services.resources);
  }

  engine::Preferences& prefs() { return world.system<PrefsSystem>().store(); }
  AudioManager2& manager() { return *AudioManager2::Instance(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Frames until the source falls silent, in seconds; gives up after `limit`.
  double secondsUntilSilent(engine::AudioSource& source, double limit = 3.0) {
    double t = 0;
    while (source.isPlaying() && t < limit) {
      step();
      t += kFrame;
    }
    return t;
  }

  std::filesystem::path dir;
  engine::AudioSystem audio{true};
  engine::World world;
};

}  // namespace game::testing
