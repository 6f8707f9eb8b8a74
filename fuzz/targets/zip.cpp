// A week pack of any bytes: checked entry by entry as a downloaded or stored pack is before it
// is kept or used, then mounted as a zip and looked up through the resource layer.
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipSource.h"
#include "engine/runtime/PackEntryCheck.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::zip(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const auto folder = fuzzsupport::freshScratch();
  std::filesystem::create_directories(folder / "builtin");
  const auto pack = folder / "pack.zip";
  fuzzsupport::writeFile(pack, fuzzsupport::text(data, size));
  // Entries capped below a pack's own 64 MB: an audio entry whose header claims more than it
  // holds may reserve 32 bytes for each of its bytes, and the fuzzer stops at 2 GB.
  engine::ZipLimits limits;
  limits.maxEntryBytes = 8u << 20;
  engine::checkZipPack(pack, limits, {}, {}, engine::checkPackEntry);
  engine::Resources resources(folder / "builtin");
  resources.registerLoader<engine::TextAsset>(&engine::TextAsset::load, {".txt", ".json"});
  if (!resources.mountZip("pack", pack)) return;
  for (const char* path : {"a", "song", "Level/song1", "data/SongData"}) {
    resources.exists<engine::TextAsset>(path);
    resources.load<engine::TextAsset>(path);
  }
}
