#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Fields;
}

namespace game {

class RhythmDataConverter;

// Hosted by a screen (the free-play list) that lets the player drop an audio file of their
// own on the window: MP3, OGG, WAV and FLAC files go to the converter, anything else is
// turned away with a toast.
class AudioFileDrop : public engine::Component {
 public:
  static constexpr const char* kWrongFileToast = "Hãy thả một tệp MP3, OGG, WAV hoặc FLAC để chơi!";

  engine::Ref<RhythmDataConverter> converter;

  static bool IsAudioFile(std::string_view path);

  void awake() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
