#include "src/data/packs/AssetDeliveryDownload.h"

#include "engine/core/Log.h"
#include "src/data/DataHooks.h"
#include "src/data/Song.h"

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

void AssetDeliveryDownload::LoadPack(const Song& song, std::function<void()>,
                                     std::function<void()> failCallback) {
  isDone = false;
  weekId.clear();
  currentAsset.reset();
  // No delivery service in this build yet: every pack load fails at once.
  engine::logError("Couldn't load pack {} : {}", song.weekId, "no delivery service");
  isDone = true;
  if (failCallback) failCallback();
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
