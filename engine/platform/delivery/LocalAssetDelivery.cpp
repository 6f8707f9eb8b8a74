/*
 * Retrieves each pack on its own worker thread, choosing between a stored download, the pack's
 * address and a copy under the pack roots. Zips are read through before they are handed out, and
 * each request ends with a location or an error. One mutex guards the worker list, the download
 * counter, the mobile data answer and the requests waiting for it. Workers read the settings and
 * the downloader without that lock, so both must be in place before the first retrieve.
 */
#include "engine/platform/delivery/LocalAssetDelivery.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/Files.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// rfind with position 0 tests the prefix only, and case counts.
bool isWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

void LocalAssetDeliverySettings::readFile(const std::filesystem::path& file) {
  if (!Files::exists(file)) return;
  const auto text = Files::readText(file);
  nlohmann::json doc;
  std::string error;
  // A few flat settings and a table of addresses: anything deeper is no settings file.
  if (!parseJsonObject(text.value_or(""), doc, error, {.maxDepth = 8, .maxValues = 100'000})) {
    logWarning("Asset delivery: {} is not a JSON object ({}); ignored", file.string(), error);
    return;
  }
  // A key is taken only when its type fits; otherwise the setting keeps the value it had.
  if (auto it = doc.find("baseUrl"); it != doc.end() && it->is_string()) baseUrl = *it;
  if (auto it = doc.find("mobileData"); it != doc.end() && it->is_boolean()) mobileData = *it;
  if (auto it = doc.find("caFile"); it != doc.end() && it->is_string()) caFile = *it;
  if (auto it = doc.find("packs"); it != doc.end() && it->is_object()) {
    // Entries are merged into the table: a name already there gets the new address, and the others
    // stay.
    for (const auto& [name, url] : it->items())
      if (url.is_string()) urls[name] = url.get<std::string>();
  }
}

LocalAssetDelivery::LocalAssetDelivery(LocalAssetDeliverySettings settings)
    : settings_(std::move(settings)) {
  PackDownloadOptions options;
  options.caFile = settings_.caFile;
  options.stallSeconds = settings_.downloadStallSeconds;
  // The options are captured by copy, so the downloader does not depend on this object. Only the
  // size cap comes with each call.
  downloader_ = [options](const std::string& url, const std::filesystem::path& target,
                          AssetPackRequest& request, std::uint64_t maxBytes,
                          const std::stop_token& stop) {
    PackDownloadOptions capped = options;
    capped.maxBytes = maxBytes;
    return downloadPackOverWeb(url, target, request, capped, stop);
  };
}

LocalAssetDelivery::~LocalAssetDelivery() {
  // All workers are asked to stop before the first is joined, so they wind down side by side.
  for (auto& worker : workers_) worker.request_stop();
  changed_.notify_all();
  // Clearing joins the threads. The mutex must not be held here, since a worker needs it to leave
  // its wait for the mobile data answer.
  workers_.clear();
}

// An address in the table is used as it stands. Otherwise a base ending in "packs" and the name
// "intro" give "packs/intro.zip". An empty result means the pack has no address, and an empty
// table entry says so even when there is a base.
std::string LocalAssetDelivery::urlOf(const std::string& name) const {
  if (auto it = settings_.urls.find(name); it != settings_.urls.end()) return it->second;
  if (settings_.baseUrl.empty()) return {};
  std::string url = settings_.baseUrl;
  if (url.back() != '/') url += '/';
  return url + name + ".zip";
}

std::shared_ptr<AssetPackRequest> LocalAssetDelivery::retrieve(const std::string& packName) {
  auto request = std::make_shared<AssetPackRequest>(packName);
  // The caller gets a request in this case too, already failed, and no thread is started.
  if (!isPlainPackName(packName)) {
    request->fail(AssetPackError::InvalidName, "a pack name is a plain id");
    return request;
  }
  std::lock_guard lock(mutex_);
  // The worker shares ownership of the request, so it stays alive even if the caller drops its own
  // pointer.
  workers_.emplace_back([this, request](std::stop_token stop) { run(request, stop); });
  return request;
}

void LocalAssetDelivery::run(const std::shared_ptr<AssetPackRequest>& request,
                             std::stop_token stop) {
  const std::string& name = request->name();
  const std::string url = urlOf(name);
  // The zip is preferred to a folder of the same name. The error_code overloads make an unreadable
  // root count as not found, where an exception leaving the worker thread would end the program.
  auto find = [&name](const std::filesystem::path& root) -> std::optional<AssetPackLocation> {
    std::error_code error;
    // Joined to an empty root, the name would be looked up in the working directory.
    if (root.empty()) return std::nullopt;
    const auto archive = root / (name + ".zip");
    if (std::filesystem::is_regular_file(archive, error))
      return AssetPackLocation{name, archive, true};
    const auto folder = root / name;
    if (std::filesystem::is_directory(folder, error)) return AssetPackLocation{name, folder, false};
    return std::nullopt;
  };
  std::optional<AssetPackLocation> beside;
  for (const auto& root : settings_.packRoots)
    if ((beside = find(root))) break;
  // A pack that has an address comes from there; a copy downloaded before is kept and used
  // while it passes its check, and otherwise moved aside for the next source.
  const auto downloaded = find(settings_.downloadFolder);
  bool storedBroken = false;
  // Without an address, a copy under the pack roots goes before the stored download.
  if (downloaded && (!url.empty() || !beside)) {
    // A false answer has two meanings: the request has failed and is done, or the stored copy was
    // broken and the request is still open for the next source.
    if (deliver(*request, *downloaded, stop, true) || request->isDone()) return;
    storedBroken = true;
  }
  if (url.empty()) {
    if (beside)
      deliver(*request, *beside, stop);
    else if (storedBroken)
      request->fail(AssetPackError::CorruptPack, "the stored copy does not load");
    else
      request->fail(AssetPackError::PackUnavailable, "no pack of that name");
    return;
  }
  auto failed = download(*request, url, stop);
  // On success, download has already completed the request.
  if (!failed) return;
  if (beside && failed->error != AssetPackError::Declined && !request->cancelRequested() &&
      !stop.stop_requested()) {
    logWarning("Pack {}: the download failed ({}: {}); the copy beside the game is used", name,
               toString(failed->error), failed->detail);
    deliver(*request, *beside, stop);
    return;
  }
  request->fail(failed->error, failed->detail);
}

bool LocalAssetDelivery::waitForCellular(AssetPackRequest& request, const std::stop_token& stop) {
  if (!settings_.mobileData) return true;
  std::unique_lock lock(mutex_);
  // One acceptance lasts for the life of this service; nothing sets it back.
  if (cellularAccepted_) return true;
  request.setStatus(AssetPackStatus::WaitingForWifi);
  // A raw pointer is enough because it is erased below before this function returns, while the
  // worker still shares the request.
  waiting_.push_back(&request);
  // Polled too: a cancel does not signal.
  while (!changed_.wait_for(lock, stop, std::chrono::milliseconds(50), [&] {
    return cellularAccepted_ || request.cancelRequested();
  }) && !stop.stop_requested()) {
  }
  std::erase(waiting_, &request);
  // A cancel or stop wins over an acceptance that arrives at the same moment.
  return cellularAccepted_ && !request.cancelRequested() && !stop.stop_requested();
}

std::optional<PackDownloadResult> LocalAssetDelivery::download(AssetPackRequest& request,
                                                               const std::string& url,
                                                               const std::stop_token& stop) {
  if (!isWebAddress(url))
    return PackDownloadResult{AssetPackError::NetworkError, "not an http(s) address"};
  if (!downloader_)
    return PackDownloadResult{AssetPackError::NetworkError, "this build has no web requests"};
  if (!waitForCellular(request, stop))
    return PackDownloadResult{AssetPackError::Declined,
                              "the download over mobile data was declined"};
  std::error_code error;
  std::filesystem::create_directories(settings_.downloadFolder, error);
  // When the free space cannot be read, the size test is passed over and the download goes on.
  const auto space = std::filesystem::space(settings_.downloadFolder, error);
  // Room for the largest pack allowed and its unpacked check, or the player's disk fills up.
  if (!error && space.available < settings_.maxDownloadBytes / 4)
    return PackDownloadResult{
        AssetPackError::InsufficientStorage,
        std::to_string(space.available) + " bytes free in " + settings_.downloadFolder.string()};
  unsigned sequence = 0;
  {
    std::lock_guard lock(mutex_);
    sequence = ++downloads_;
  }
  // The third download, for the pack "intro", writes "intro.zip.3.part" and becomes "intro.zip" at
  // the end. The search in run looks for the exact name, so it does not pick up a partial file.
  const auto target = settings_.downloadFolder / (request.name() + ".zip");
  // One partial file per download: two loads of one pack may overlap.
  const auto partial =
      settings_.downloadFolder / (request.name() + ".zip." + std::to_string(sequence) + ".part");
  request.report(AssetPackStatus::Downloading, 0.0f);
  PackDownloadResult result = downloader_(url, partial, request, settings_.maxDownloadBytes, stop);
  if (result.error == AssetPackError::None) {
    // Checked before it takes the place of the pack: a bad download never becomes "the" copy.
    if (auto bad = checkZipPack(
            partial, settings_.limits, {},
            [&] { return stop.stop_requested() || request.cancelRequested(); },
            settings_.entryCheck))
      result = {AssetPackError::CorruptPack, *bad};
  }
  if (result.error == AssetPackError::None) {
    // Both names are in one folder, so this is a plain rename that replaces an older copy.
    std::filesystem::rename(partial, target, error);
    if (error) result = {AssetPackError::InsufficientStorage, "cannot keep the download"};
  }
  if (result.error != AssetPackError::None) {
    std::filesystem::remove(partial, error);
    return result;
  }
  request.succeed({request.name(), target, true});
  return std::nullopt;
}

// Only a zip is read through; a folder is handed out as it is.
bool LocalAssetDelivery::deliver(AssetPackRequest& request, AssetPackLocation location,
                                 const std::stop_token& stop, bool stored) {
  if (location.isArchive) {
    request.report(AssetPackStatus::Verifying, 0.0f);
    const auto cancelled = [&] { return stop.stop_requested() || request.cancelRequested(); };
    // The entry check applies to stored downloads only; a copy from the pack roots gets an empty
    // one.
    auto bad = checkZipPack(
        location.path, settings_.limits,
        [&](float progress) { request.report(AssetPackStatus::Verifying, progress); }, cancelled,
        stored ? settings_.entryCheck : ZipEntryCheck{});
    // A check that fails during a cancel or stop proves nothing about the file, so the file stays
    // and the request fails below.
    if (bad && stored && !cancelled()) {
      // Kept, it would make its week unplayable on every later run: it is never fetched again.
      std::error_code error;
      const auto aside = location.path.string() + ".broken";
      // Under the new name, such as "intro.zip.broken", the search no longer finds it. If the
      // rename fails, the file stays and is checked again at the next retrieval.
      std::filesystem::rename(location.path, aside, error);
      logWarning(
          "Pack {}: the stored copy does not load ({}); {}", location.name, *bad,
          error ? "it cannot be moved aside: " + error.message() : "moved aside to " + aside);
      return false;
    }
    if (bad) {
      request.fail(AssetPackError::CorruptPack, *bad);
      return false;
    }
  }
  request.succeed(std::move(location));
  return true;
}

std::shared_ptr<CellularDataConfirmation> LocalAssetDelivery::showCellularDataConfirmation() {
  auto confirmation = std::make_shared<CellularDataConfirmation>();
  // The callback uses this object, so the presenter must call it while the service still exists.
  auto answer = [this, confirmation](bool accepted) {
    if (accepted) {
      std::lock_guard lock(mutex_);
      cellularAccepted_ = true;
      // Moved on before the answer is seen, so the caller does not ask again.
      for (AssetPackRequest* request : waiting_) request->setStatus(AssetPackStatus::Downloading);
    }
    // A refusal wakes the waiting workers as well, but their condition is unchanged: they go on
    // waiting until an acceptance, a cancel or a stop.
    changed_.notify_all();
    confirmation->answer(accepted);
  };
  if (!presenter_) {
    logWarning("Asset delivery: no way to ask about mobile data here; declined");
    // The confirmation returned is then already answered.
    answer(false);
  } else {
    presenter_(answer);
  }
  return confirmation;
}

}  // namespace engine
