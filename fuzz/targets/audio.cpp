// An audio file of any bytes through the project's decoder, as packs and custom songs are.
#include <span>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::audio(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  std::string error;
  engine::AudioClip::decodeMemory(std::span<const std::uint8_t>(data, size), "fuzz", error);
}
