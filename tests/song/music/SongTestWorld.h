#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// A fresh folder under the test binary dir.
inline std::filesystem::path scratchDir(const std::string& name) {
  return testsupport::processFolder("scratch", name);
}

// Silence of a given length; a low rate keeps long songs small.
inline std::shared_ptr<engine::AudioClip> silentClip(double seconds, int rate = 8000) {
  const auto frames = static_cast<size_t>(seconds * rate + 0.5);
  return engine::AudioClip::create("silence", rate, 1, std::vector<float>(frames, 0.0f));
}

// Writes a real MP3 (or, for an empty length, a file with no frames at all).
inline bool writeMp3(const std::filesystem::path& file, double seconds, int rate = 22050) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (out == nullptr) return false;
  const auto frames = static_cast<sf_count_t>(seconds * rate);
  std::vector<float> samples(static_cast<size_t>(frames), 0.1f);
  const bool ok = sf_writef_float(out, samples.data(), frames) == frames;
  sf_close(out);
  return ok;
}

// A world whose audio mixes on the null device, so the music clock follows the stepped frames;
// its data and application folders are scratch folders.
struct SongWorld {
  engine::AudioSystem audio{true};
  engine::World world;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;

  explicit SongWorld(const std::string& name)
      : dataDir(scratchDir(name) / "data"), assetsDir(dataDir.parent_path() / "app") {
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(assetsDir / "resources");
    world.system<engine::AudioHub>().audio = &audio;
    world.addPhaseHook(engine::Phase::Render,
                       [this] { audio.update(world.time().unscaledDeltaTime); });
    auto& services = engine::Services::of(world);
    services.files = engine::Files(dataDir, assetsDir);
    services.resources = std::make_unique<engine::Resources>(assetsDir / "resources");
  }

  void frame(double dt = kFrame) { world.step(dt); }

  // Steps frames (with a little real time for decoding threads) until `done` or a timeout.
  bool frameUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      frame();
    }
    return true;
  }
};

}  // namespace game::testing
