// backend_settings.json in the data folder, and the address built from what it holds.
#include "engine/assets/Files.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/online/BackendSettings.h"

void fuzztarget::backendSettings(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const auto folder = fuzzsupport::freshScratch();
  fuzzsupport::writeFile(folder / game::BackendSettings::kFileName, fuzzsupport::text(data, size));
  const game::BackendSettings settings = game::BackendSettings::Load(engine::Files(folder, folder));
  if (settings.HasAddress()) settings.CallbackAddress();
}
