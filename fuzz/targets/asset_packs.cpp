// asset_packs.json in the data folder: where week packs come from.
#include "engine/platform/delivery/LocalAssetDelivery.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::assetPacks(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const auto file = fuzzsupport::freshScratch() / engine::LocalAssetDeliverySettings::kFileName;
  fuzzsupport::writeFile(file, fuzzsupport::text(data, size));
  engine::LocalAssetDeliverySettings settings;
  settings.readFile(file);
}
