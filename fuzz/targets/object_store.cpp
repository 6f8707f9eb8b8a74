// The object file store reading a ".dat" file of any bytes, as each stored type.
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/data/BinaryFileStore.h"

void fuzztarget::objectStore(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  static engine::World world;
  auto& store = world.system<game::BinaryFileStore>();
  const auto folder = fuzzsupport::freshScratch();
  store.setDataFolder(folder);
  fuzzsupport::writeFile(folder / "item.dat", fuzzsupport::text(data, size));
  store.LoadObject<std::vector<std::string>>("item");
  store.LoadObject<std::string>("item");
  store.LoadObject<int>("item");
}
