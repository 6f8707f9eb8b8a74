#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>

#include "engine/platform/delivery/AssetDelivery.h"

namespace engine {

struct PackDownloadResult {
  AssetPackError error = AssetPackError::None;
  std::string detail;
};

struct PackDownloadOptions {
  std::uint64_t maxBytes = 512ull << 20;
  std::string caFile;        // trusted instead of the system's certificates; "" for those
  double stallSeconds = 20;  // no byte for this long ends the download
  double connectSeconds = 10;
};

// Streams `url` (http or https) into `target` with the engine's libcurl transport, reporting
// the bytes received as the request's progress. Blocks the calling worker thread until the
// download ends, the request is cancelled or `stop` is asked; on failure `target` may hold a
// part of the answer, which the caller removes. Never logs the address.
PackDownloadResult downloadPackOverWeb(const std::string& url, const std::filesystem::path& target,
                                       AssetPackRequest& request,
                                       const PackDownloadOptions& options,
                                       const std::stop_token& stop);

}  // namespace engine
