// A week pack of any bytes mounted as a zip, then looked up through the resource layer.
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::zip(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const auto folder = fuzzsupport::freshScratch();
  std::filesystem::create_directories(folder / "builtin");
  fuzzsupport::writeFile(folder / "pack.zip", fuzzsupport::text(data, size));
  engine::Resources resources(folder / "builtin");
  resources.registerLoader<engine::TextAsset>(&engine::TextAsset::load, {".txt", ".json"});
  if (!resources.mountZip("pack", folder / "pack.zip")) return;
  for (const char* path : {"a", "song", "Level/song1", "data/SongData"}) {
    resources.exists<engine::TextAsset>(path);
    resources.load<engine::TextAsset>(path);
  }
}
