#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class AssetPackStatus { Pending, Downloading, WaitingForWifi, Verifying, Completed, Failed };

enum class AssetPackError {
  None,
  InvalidName,          // not a plain id
  PackUnavailable,      // no pack of that name anywhere
  NetworkError,         // the download failed
  PackTooLarge,         // the download or its contents pass the caps
  InsufficientStorage,  // the data folder has no room for it
  CorruptPack,          // cannot be opened, truncated, or an entry fails its check
  Declined,             // the player said no to mobile data
};

std::string_view toString(AssetPackStatus status);
std::string_view toString(AssetPackError error);

// A pack name names a file or a folder: only letters, digits, '-' and '_', at most 64.
bool isPlainPackName(std::string_view name);

// Where a retrieved pack's files are: a zip archive or a folder, to mount as a resource root.
struct AssetPackLocation {
  std::string name;
  std::filesystem::path path;
  bool isArchive = false;
};

// One retrieval of a pack by name. The service fills it from any thread; readers poll it
// (status, progress 0..1, and once done the error or the location).
class AssetPackRequest : public AsyncOperation {
 public:
  explicit AssetPackRequest(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  AssetPackStatus status() const { return status_.load(); }
  AssetPackError error() const { return error_.load(); }
  std::string errorDetail() const;
  // Valid once done without an error.
  AssetPackLocation location() const;
  // Asks the service to give up; the request then ends (failed) soon.
  void cancel() { cancelled_.store(true); }
  bool cancelRequested() const { return cancelled_.load(); }

  void report(AssetPackStatus status, float progress);
  void setStatus(AssetPackStatus status) { status_.store(status); }
  void succeed(AssetPackLocation location);
  void fail(AssetPackError error, std::string detail);

 private:
  std::string name_;
  std::atomic<AssetPackStatus> status_{AssetPackStatus::Pending};
  std::atomic<AssetPackError> error_{AssetPackError::None};
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::string detail_;
  AssetPackLocation location_;
};

// The player's answer to "download over mobile data?".
class CellularDataConfirmation : public AsyncOperation {
 public:
  bool accepted() const { return accepted_.load(); }
  void answer(bool accepted) {
    if (isDone()) return;
    accepted_.store(accepted);
    finish();
  }

 private:
  std::atomic<bool> accepted_{false};
};

// The store's asset-delivery service: packs by name, with progress and status; a request that
// would use mobile data waits (status WaitingForWifi) until the player accepts it.
class AssetDelivery {
 public:
  virtual ~AssetDelivery() = default;
  virtual std::shared_ptr<AssetPackRequest> retrieve(const std::string& packName) = 0;
  // Shows the service's confirmation; accepting lets the waiting requests go on.
  virtual std::shared_ptr<CellularDataConfirmation> showCellularDataConfirmation() = 0;
};

}  // namespace engine
