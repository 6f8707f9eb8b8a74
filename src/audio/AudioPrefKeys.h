/*
 * Names the audio channels, the folder each one loads its clips from and the Prefs keys of the
 * audio settings. The keys identify values already saved on a device, so changing a key's text
 * makes that setting fall back to its default.
 */
#pragma once

#include <string_view>

namespace game {

enum class AudioChannel { Background = 0, Voice = 1, SFX = 2 };

// Where each channel's clips live and where the volumes are kept.
class AudioPrefKeys {
 public:
  static constexpr std::string_view BACKGROUND_FOLDER = "Audio/";
  static constexpr std::string_view VOICE_FOLDER = "Audio/";
  static constexpr std::string_view SFX_FOLDER = "Audio/";

  static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
  static constexpr std::string_view SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
  static constexpr std::string_view VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
  static constexpr std::string_view BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
  static constexpr std::string_view ALL_SOUND_KEY = "ALL_SOUND_KEY";

  static constexpr std::string_view folderOf(AudioChannel channel) {
    switch (channel) {
      case AudioChannel::Background:
        return BACKGROUND_FOLDER;
      case AudioChannel::Voice:
        return VOICE_FOLDER;
      case AudioChannel::SFX:
        return SFX_FOLDER;
    }
    // Reached only by a value outside the enumerators, such as a cast from 3.
    return SFX_FOLDER;
  }
};

}  // namespace game
