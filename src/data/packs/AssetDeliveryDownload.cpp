#include "src/data/packs/AssetDeliveryDownload.h"

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"

namespace game {

void AssetBundle::Add(const std::string& assetName, std::shared_ptr<engine::Template> asset) {
  assets_[assetName] = std::move(asset);
}

std::shared_ptr<engine::Template> AssetBundle::LoadAsset(const std::string& assetName) const {
  auto it = assets_.find(assetName);
  if (it != assets_.end()) return it->second;
  engine::logWarning("Asset pack {} has no asset {}", name_, assetName);
  return nullptr;
}

AssetDeliveryDownload* AssetDeliveryDownload::Peek() {
  return isQuitting ? nullptr : instance.get();
}

std::string AssetDeliveryDownload::LoadedWeekId() {
  const AssetDeliveryDownload* self = Peek();
  return self != nullptr && self->currentAsset ? self->weekId : std::string{};
}

std::shared_ptr<AssetBundle> AssetDeliveryDownload::LoadedPackOf(const std::string& week) {
  const AssetDeliveryDownload* self = Peek();
  if (self == nullptr || !self->currentAsset || week.empty() || self->weekId != week)
    return nullptr;
  return self->currentAsset;
}

void AssetDeliveryDownload::awake() {
  Singleton::awake();
  // The run's next-song rule asks the data hooks which pack is loaded.
  if (DataHooks* hooks = DataHooks::get()) hooks->loadedPackWeekId = [] { return LoadedWeekId(); };
}

void AssetDeliveryDownload::onDestroy() {
  Singleton::onDestroy();
  if (DataHooks* hooks = DataHooks::get()) hooks->loadedPackWeekId = nullptr;
}

}  // namespace game
