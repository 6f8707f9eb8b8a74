#include "src/data/packs/AssetDeliveryDownload.h"

#include "engine/core/Log.h"
#include "engine/platform/delivery/AssetDelivery.h"
#include "engine/runtime/Services.h"
#include "src/data/DataHooks.h"

namespace game {

namespace {

engine::AssetDelivery* deliveryOf(engine::World& world) {
  return engine::Services::of(world).delivery.get();
}

}  // namespace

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

std::string AssetDeliveryDownload::ProgressText(float progress) {
  // Whole hundredths first, then whole percent: 0.4567 shows 45.
  const int hundredths = static_cast<int>(progress * 10000);
  return "Downloading data..." + std::to_string(hundredths / 100) + "%";
}

void AssetDeliveryDownload::LoadPack(const std::shared_ptr<Song>& song, Callback successCallback,
                                     Callback failCallback) {
  static const Song kNoSong;
  LoadPack(song ? *song : kNoSong, std::move(successCallback), std::move(failCallback));
}

void AssetDeliveryDownload::LoadPack(const Song& song, Callback successCallback,
                                     Callback failCallback) {
  isDone = false;
  weekId.clear();
  if (currentAsset) {
    currentAsset->Unload(true);
    currentAsset.reset();
  }
  startRoutine(
      LoadRoutine(song.weekId, std::move(successCallback), std::move(failCallback), ++generation_));
}

engine::Routine AssetDeliveryDownload::LoadRoutine(std::string pack, Callback successCallback,
                                                   Callback failCallback, unsigned generation) {
  engine::AssetDelivery* delivery = deliveryOf(world());
  if (delivery == nullptr) {
    Fail(pack, "no asset-delivery service", failCallback);
    co_return;
  }
  const std::shared_ptr<engine::AssetPackRequest> request = delivery->retrieve(pack);
  for (;;) {
    if (request->isDone()) {
      if (generation != generation_) {
        engine::logInfo("Pack {} arrived after a newer load started; released", pack);
        co_return;
      }
      EndLoad(pack, *request, successCallback, failCallback);
      co_return;
    }
    statusText = ProgressText(request->progress());
    while (request->status() == engine::AssetPackStatus::WaitingForWifi) {
      delivery = deliveryOf(world());
      if (delivery == nullptr) break;
      const auto confirmation = delivery->showCellularDataConfirmation();
      co_await confirmation;
      if (!confirmation->accepted()) {
        // Asking again at once would trap the player behind the overlay.
        request->cancel();
        if (generation == generation_)
          Fail(pack, engine::toString(engine::AssetPackError::Declined), failCallback);
        co_return;
      }
    }
    co_await engine::WaitNextFrame{};
  }
}

void AssetDeliveryDownload::EndLoad(const std::string& pack,
                                    const engine::AssetPackRequest& request,
                                    const Callback& successCallback, const Callback& failCallback) {
  if (request.error() != engine::AssetPackError::None) {
    if (const std::string detail = request.errorDetail(); !detail.empty())
      engine::logWarning("Pack {}: {}", pack, detail);
    Fail(pack, engine::toString(request.error()), failCallback);
    return;
  }
  auto bundle = AssetBundle::Mount(request.location());
  if (!bundle) {
    Fail(pack, engine::toString(engine::AssetPackError::CorruptPack), failCallback);
    return;
  }
  isDone = true;
  currentAsset = std::move(bundle);
  weekId = pack;
  if (successCallback) successCallback();
  engine::logInfo("All asset packs loaded");
}

void AssetDeliveryDownload::Fail(const std::string& pack, std::string_view error,
                                 const Callback& failCallback) {
  isDone = true;
  engine::logError("Couldn't load pack {} : {}", pack, error);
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
