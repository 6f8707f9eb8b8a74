#pragma once

#include <string>

#include "tools/synth/lib/Synth.h"

namespace synth {

// Writes stereo samples at kRate; the format follows the extension: ".mp3" (MPEG Layer
// III), ".ogg" (Vorbis) or ".wav" (16-bit PCM). Logs and returns false on failure.
bool writeAudioFile(const std::string& path, const Buffer& samples);

}  // namespace synth
