#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ResourceSource.h"

namespace engine {

// What a zip pack may hold. A pack comes from outside (a download), so its headers are not
// believed: an entry is read in steps and given up as soon as it passes its cap, whatever size
// its header claims (a 111-byte zip can claim 4 GB, a ZIP64 header about 2^63 bytes).
struct ZipLimits {
  std::uint64_t maxEntryBytes = 64ull << 20;  // one file, unpacked
  std::uint64_t maxTotalBytes = 1ull << 30;   // every file of the pack, unpacked
  std::uint64_t maxEntries = 20000;
};

std::shared_ptr<ResourceSource> makeZipSource(const std::filesystem::path& archive,
                                              const ZipLimits& limits);

// What an entry's contents must pass, beyond reading whole: nothing when they do, else why not.
using ZipEntryCheck = std::function<std::optional<std::string>(
    const std::string& name, const std::vector<std::uint8_t>& bytes)>;

// Reads every entry of a zip pack once, as a store checks a pack before it is installed.
// Nothing when the pack is sound; otherwise why it is not (cannot be opened, truncated, an
// entry that fails its checksum, passes the caps or fails `entryCheck`). Entries whose names
// would leave the pack root are refused (logged) and not read. `progress` gets 0..1 by bytes
// read; `cancelled` is asked between reads.
std::optional<std::string> checkZipPack(const std::filesystem::path& archive,
                                        const ZipLimits& limits = {},
                                        const std::function<void(float)>& progress = {},
                                        const std::function<bool()>& cancelled = {},
                                        const ZipEntryCheck& entryCheck = {});

}  // namespace engine
