/*
 * Loads one week pack at a time. `LoadPack` drops the old bundle and starts `LoadRoutine`, which
 * polls the delivery request each frame, puts the mobile-data question when the service waits for
 * Wi-Fi, and finishes through `EndLoad` or `Fail`. Each new load and each `Abandon` raises
 * `generation_`, and a routine that finds its own number out of date ends without running its
 * callbacks. `isDone` says only that a load has ended; whether it succeeded shows in
 * `currentAsset`.
 */
#include "src/data/packs/AssetDeliveryDownload.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/delivery/AssetDelivery.h"
#include "engine/runtime/Services.h"
#include "src/data/DataHooks.h"
#include "src/data/packs/MobileDataPrompt.h"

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
  // An empty week never matches, so a song without a `weekId` is not given the loaded pack by
  // accident.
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
  // A null song stands for one with an empty `weekId`: the old pack is still unloaded and a load
  // still starts.
  static const Song kNoSong;
  LoadPack(song ? *song : kNoSong, std::move(successCallback), std::move(failCallback));
}

void AssetDeliveryDownload::LoadPack(const Song& song, Callback successCallback,
                                     Callback failCallback) {
  isDone = false;
  weekId.clear();
  // The old pack goes before the new one is requested, so between the two `LoadedPackOf` finds
  // nothing and `LoadedWeekId` is empty.
  if (currentAsset) {
    currentAsset->Unload(true);
    currentAsset.reset();
  }
  // Raising the generation here makes a routine that is still running out of date. If load 1 is
  // waiting when load 2 starts, load 1 compares 1 with 2 and leaves.
  startRoutine(
      LoadRoutine(song.weekId, std::move(successCallback), std::move(failCallback), ++generation_));
}

// The pack name and callbacks are taken by value, because the coroutine goes on after the caller's
// arguments are gone.
engine::Routine AssetDeliveryDownload::LoadRoutine(std::string pack, Callback successCallback,
                                                   Callback failCallback, unsigned generation) {
  pack_ = pack;
  request_.reset();
  // Differs from a progress of 0..1, so the first `NoteProgress` counts as movement.
  lastProgress_ = -1;
  lastMoveAt_ = time().unscaledTime;
  engine::AssetDelivery* delivery = deliveryOf(world());
  if (delivery == nullptr) {
    Fail(pack, "no asset-delivery service", failCallback);
    co_return;
  }
  // The routine polls its own local request, since a newer load may replace `request_` while this
  // one is suspended.
  const std::shared_ptr<engine::AssetPackRequest> request = delivery->retrieve(pack);
  request_ = request;
  for (;;) {
    if (request->isDone()) {
      // Checked before `EndLoad`, so that a late pack is neither mounted nor put in place of the
      // newer one.
      if (generation != generation_) {
        engine::logInfo("Pack {} arrived after a newer load started; released", pack);
        co_return;
      }
      EndLoad(pack, *request, successCallback, failCallback);
      co_return;
    }
    statusText = ProgressText(request->progress());
    NoteProgress(*request);
    // A loop, not a single test: if the service still waits for Wi-Fi after a yes, the question is
    // put again.
    while (request->status() == engine::AssetPackStatus::WaitingForWifi) {
      // Looked up again because frames have passed since the last use and the service may no
      // longer be there.
      delivery = deliveryOf(world());
      if (delivery == nullptr) break;
      const auto confirmation = delivery->showCellularDataConfirmation();
      confirmation_ = confirmation;
      isAskingPlayer = true;
      co_await confirmation;
      isAskingPlayer = false;
      confirmation_.reset();
      // The player's time to answer is no stall of the service.
      lastMoveAt_ = time().unscaledTime;
      // While the question was open, a newer load or `Abandon` may have taken over; the answer
      // then concerns nobody and no callback runs.
      if (generation != generation_) co_return;
      if (!confirmation->accepted()) {
        // Asking again at once would trap the player behind the overlay.
        request->cancel();
        Fail(pack, engine::toString(engine::AssetPackError::Declined), failCallback);
        co_return;
      }
    }
    co_await engine::WaitNextFrame{};
  }
}

void AssetDeliveryDownload::NoteProgress(const engine::AssetPackRequest& request) {
  const float progress = request.progress();
  const engine::AssetPackStatus status = request.status();
  // Either a new progress or a new status counts as movement; when both are unchanged, the time of
  // the last move stays and the stall grows.
  if (progress == lastProgress_ && status == lastStatus_) return;
  lastProgress_ = progress;
  lastStatus_ = status;
  lastMoveAt_ = time().unscaledTime;
}

double AssetDeliveryDownload::StalledFor() const {
  if (isDone || isAskingPlayer) return 0;
  return time().unscaledTime - lastMoveAt_;
}

void AssetDeliveryDownload::Abandon(std::string_view reason) {
  if (isDone) return;
  // The routine of the load under way sees a newer generation and drops whatever comes.
  ++generation_;
  if (request_) request_->cancel();
  // The empty callback means the caller of `Abandon` must handle the end itself: the load's own
  // `failCallback` is not run, and its routine leaves on the generation check.
  Fail(pack_, reason, {});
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
  // A pack that was delivered but cannot be mounted is reported as corrupt and ends like a failed
  // download.
  auto bundle = AssetBundle::Mount(request.location());
  if (!bundle) {
    Fail(pack, engine::toString(engine::AssetPackError::CorruptPack), failCallback);
    return;
  }
  // The fields are set before the callback runs, so that `successCallback` can already find the
  // pack through `LoadedPackOf`.
  isDone = true;
  request_.reset();
  currentAsset = std::move(bundle);
  weekId = pack;
  if (successCallback) successCallback();
  engine::logInfo("All asset packs loaded");
}

void AssetDeliveryDownload::Fail(const std::string& pack, std::string_view error,
                                 const Callback& failCallback) {
  isDone = true;
  request_.reset();
  // A question about a load that has ended is not left on screen.
  isAskingPlayer = false;
  // Taken out of the member before it is answered, so that code running in response cannot reach
  // and answer it a second time.
  if (auto confirmation = std::exchange(confirmation_, nullptr)) confirmation->answer(false);
  MobileDataPrompt::CloseAll(world());
  engine::logError("Couldn't load pack {} : {}", pack, error);
  // Comes last because the callback may start a new load, whose fresh state the lines above would
  // otherwise overwrite.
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
