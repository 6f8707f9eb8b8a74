// ad_network.json in the data folder, read for both local networks.
#include "engine/platform/ads/LocalAdNetwork.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::adNetwork(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const auto file = fuzzsupport::freshScratch() / engine::LocalAdNetwork::kConfigFileName;
  fuzzsupport::writeFile(file, fuzzsupport::text(data, size));
  engine::LocalAdConfig::load(file);
  engine::LocalAdConfig::load(file, engine::LocalAdConfig::kVideoNetworkSection);
}
