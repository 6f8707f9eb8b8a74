#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ZipSource.h"
#include "engine/platform/delivery/AssetDelivery.h"
#include "engine/platform/delivery/WebPackDownload.h"

namespace engine {

struct LocalAssetDeliverySettings {
  // Folders searched in order for "<name>.zip" or a folder "<name>".
  std::vector<std::filesystem::path> packRoots;
  // Where downloaded packs go (the data folder's "packs"); searched after the roots.
  std::filesystem::path downloadFolder;
  // Packs that come from an http(s) address: by name, or `baseUrl` + name + ".zip".
  std::map<std::string, std::string> urls;
  std::string baseUrl;
  // The connection counts as mobile data: a download waits until the player accepts.
  bool mobileData = false;
  ZipLimits limits;
  std::uint64_t maxDownloadBytes = 512ull << 20;
  // A PEM file trusted for the pack server instead of the system's certificates.
  std::string caFile;
  double downloadStallSeconds = 20;
  // What each entry of a downloaded or stored pack must pass (that its audio decodes, that its
  // documents read) before the pack is kept or used; set by the engine, none checks nothing.
  ZipEntryCheck entryCheck;

  // Reads "asset_packs.json" ({"baseUrl": ..., "packs": {name: url}, "mobileData": bool,
  // "caFile": path}); a missing file keeps the defaults, a malformed one is logged and ignored.
  static constexpr const char* kFileName = "asset_packs.json";
  void readFile(const std::filesystem::path& file);
};

// Downloads `url` into `target` for a request: reports progress on it, stops when it is
// cancelled or `stop` is asked, and answers nothing on success or the error and its detail.
using PackDownloader = std::function<PackDownloadResult(
    const std::string& url, const std::filesystem::path& target, AssetPackRequest& request,
    std::uint64_t maxBytes, const std::stop_token& stop)>;

// The delivery service on this machine: packs are zips or folders under the pack roots, or
// downloads from an http(s) address (the engine's web transport unless another downloader is
// set). Every pack is checked on a worker thread before it is handed out (a zip is read
// through once under its caps), which is the request's progress; a download reports its own
// progress first and is kept in the download folder only once it reads as a sound zip whose
// entries pass `entryCheck`. A stored download that no longer passes is moved aside (logged),
// and the pack comes anew from its address or from beside the game. When a download fails and
// the pack is also beside the game, that copy is used.
class LocalAssetDelivery : public AssetDelivery {
 public:
  explicit LocalAssetDelivery(LocalAssetDeliverySettings settings);
  ~LocalAssetDelivery() override;

  std::shared_ptr<AssetPackRequest> retrieve(const std::string& packName) override;
  std::shared_ptr<CellularDataConfirmation> showCellularDataConfirmation() override;

  // Shows the confirmation and calls `answer` once with the player's choice (main thread).
  // Without one, a confirmation is declined at once.
  using Presenter = std::function<void(std::function<void(bool accepted)> answer)>;
  void setConfirmationPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  void setDownloader(PackDownloader downloader) { downloader_ = std::move(downloader); }
  const LocalAssetDeliverySettings& settings() const { return settings_; }

 private:
  void run(const std::shared_ptr<AssetPackRequest>& request, std::stop_token stop);
  std::string urlOf(const std::string& name) const;
  bool waitForCellular(AssetPackRequest& request, const std::stop_token& stop);
  // The error of a failed download, or none once the pack is delivered.
  std::optional<PackDownloadResult> download(AssetPackRequest& request, const std::string& url,
                                             const std::stop_token& stop);
  // Checks the pack and hands it out. A stored download that fails is moved aside and false
  // returned, for the caller to fall back; any other failure fails the request.
  bool deliver(AssetPackRequest& request, AssetPackLocation location, const std::stop_token& stop,
               bool stored = false);

  LocalAssetDeliverySettings settings_;
  Presenter presenter_;
  PackDownloader downloader_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool cellularAccepted_ = false;
  unsigned downloads_ = 0;                  // names each download's partial file; under mutex_
  std::vector<AssetPackRequest*> waiting_;  // for Wi-Fi; under mutex_
  std::vector<std::jthread> workers_;       // last: they stop and join before the rest goes
};

}  // namespace engine
