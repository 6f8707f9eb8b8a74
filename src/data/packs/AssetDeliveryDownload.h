#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/platform/delivery/AssetDelivery.h"
#include "src/data/Song.h"
#include "src/data/packs/AssetBundle.h"
#include "src/foundation/Singleton.h"

namespace game {

// Keeps the one loaded week pack, fetched by the song's `weekId` through the platform's
// asset-delivery service, and the progress of a load as a text for the loading overlay.
//
// Of overlapping loads only the latest sets the fields and runs its callbacks; an earlier one
// that ends later is dropped (its pack is never mounted). Declining the mobile-data prompt
// ends the load as failed, and any failure closes a prompt that is still open.
class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
 public:
  using Callback = std::function<void()>;

  bool isDone = false;
  std::shared_ptr<AssetBundle> currentAsset;
  std::string weekId;
  std::string statusText;
  // The mobile-data prompt of this load is open: the wait is the player's, not the service's.
  bool isAskingPlayer = false;

  // The live instance without making one; none before first use.
  static AssetDeliveryDownload* Peek();
  // The loaded pack's week, "" when none is loaded (or no instance exists).
  static std::string LoadedWeekId();
  // The loaded pack, when it is the pack of `week`.
  static std::shared_ptr<AssetBundle> LoadedPackOf(const std::string& week);
  // "Downloading data...{0}%" with the whole percent of a progress of 0..1.
  static std::string ProgressText(float progress);

  // Unloads the loaded pack (and all loaded from it) and starts loading `song.weekId`'s.
  void LoadPack(const Song& song, Callback successCallback = {}, Callback failCallback = {});
  void LoadPack(const std::shared_ptr<Song>& song, Callback successCallback = {},
                Callback failCallback = {});

  // Unscaled seconds since the load under way last moved (new progress or a new status);
  // the time the player is asked about mobile data never counts. 0 when no load is under way.
  double StalledFor() const;
  // Gives up the load under way: the service is asked to stop, an open prompt closes, and the
  // load ends as failed. A pack arriving later is not mounted.
  void Abandon(std::string_view reason);

  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine LoadRoutine(std::string pack, Callback successCallback, Callback failCallback,
                              unsigned generation);
  void EndLoad(const std::string& pack, const engine::AssetPackRequest& request,
               const Callback& successCallback, const Callback& failCallback);
  void Fail(const std::string& pack, std::string_view error, const Callback& failCallback);

  void NoteProgress(const engine::AssetPackRequest& request);

  unsigned generation_ = 0;
  std::shared_ptr<engine::AssetPackRequest> request_;
  std::shared_ptr<engine::CellularDataConfirmation> confirmation_;
  std::string pack_;
  // What the load showed last, and when it changed.
  engine::AssetPackStatus lastStatus_{};
  float lastProgress_ = -1;
  double lastMoveAt_ = 0;
};

}  // namespace game
