/*
 * Each update walks the files dropped on the window, tests their extension and hands accepted
 * paths to the converter found in awake or set as a field. Refused files only raise a log line and
 * a toast.
 */
#include "src/menus/custom/AudioFileDrop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serialize/Fields.h"
#include "src/menus/custom/RhythmDataConverter.h"
#include "src/ui/ToastManager.h"

namespace game {

bool AudioFileDrop::IsAudioFile(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // Lowercasing makes "Song.MP3" give ".mp3" and match, while a path without an extension gives an
  // empty string and is refused.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kAudio{".mp3", ".ogg", ".wav", ".flac"};
  return std::find(kAudio.begin(), kAudio.end(), extension) != kAudio.end();
}

void AudioFileDrop::fields(engine::Fields& f) { f("converter", converter); }

void AudioFileDrop::awake() {
  if (!converter) converter = getComponent<RhythmDataConverter>();
}

void AudioFileDrop::update() {
  for (const std::string& path : engine::Input::of(world()).droppedFiles()) {
    if (!IsAudioFile(path) || !converter) {
      engine::logWarning("Dropped file {} is not a song to play", path);
      if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kWrongFileToast);
      continue;
    }
    engine::logInfo("Custom song dropped: {}", path);
    // The result is not used: of several songs dropped together, those that come while the
    // converter is busy are refused there with a log line.
    converter->AnalyzeFile(path);
  }
}

}  // namespace game
