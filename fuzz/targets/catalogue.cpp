// The song catalogue ("SongData.json") as a resource loader sees it.
#include "engine/assets/ResourceFile.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/data/SongData.h"

void fuzztarget::catalogue(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  engine::ResourceFile file;
  file.path = "SongData";
  file.extension = ".json";
  file.name = "SongData";
  file.source = "fuzz";
  file.bytes.assign(data, data + size);
  game::SongData::load(file);
}
