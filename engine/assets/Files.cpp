/*
 * Picks the data and asset folders, resolves relative names inside them, and reads and writes
 * whole files. Lookups by relative name go through resolveInside, while the static read and write
 * calls take the path as given. Writing fills a temporary file, flushes it, renames it over the
 * target and then flushes the folder; that order keeps the old content in place until the new
 * content is complete. Failed reads and writes come back as nullopt or false, with a log line.
 */
#include "engine/assets/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/assets/SafePath.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// write() may accept fewer bytes than asked, so the loop moves past what was taken and tries
// again; a signal that interrupts it before anything is written (EINTR) is no failure.
bool writeAll(int fd, const std::uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// A rename is durable only once the folder entry itself reaches the disk.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the rename has already happened, so a folder that cannot be opened does not turn
  // the write into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path Files::defaultDataFolder() {
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "rhythm";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "rhythm";
  }
  logWarning("Neither XDG_DATA_HOME nor HOME is set; keeping data in ./rhythm-data");
  return std::filesystem::current_path() / "rhythm-data";
}

std::filesystem::path Files::defaultAssetsFolder() { return RHYTHM_CONTENT_DIR; }

Files::Files() : Files(defaultDataFolder(), defaultAssetsFolder()) {}

Files::Files(std::filesystem::path dataFolder, std::filesystem::path assetsFolder)
    : dataFolder_(std::move(dataFolder)), assetsFolder_(std::move(assetsFolder)) {}

bool Files::ensureDataFolder() const {
  std::error_code error;
  std::filesystem::create_directories(dataFolder_, error);
  if (error) {
    logError("Cannot create the data folder {}: {}", dataFolder_.string(), error.message());
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> Files::dataPath(std::string_view relative) const {
  return resolveInside(dataFolder_, relative);
}

std::optional<std::filesystem::path> Files::assetPath(std::string_view relative) const {
  return resolveInside(assetsFolder_, relative);
}

bool Files::writeAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  // A bare file name has an empty parent path, so the current folder is named explicitly.
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    logError("Cannot write {}: cannot create its folder: {}", file.string(), error.message());
    return false;
  }
  // mkostemp picks a fresh name beside the target, so a rename never crosses file systems.
  std::string pattern = (folder / file.filename()).string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    logError("Cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  // mkostemp has replaced the X's in place, so pattern now holds the real name.
  const std::filesystem::path temporary = pattern;
  ::fchmod(fd, 0644);  // mkostemp makes the file private; this is an ordinary data file
  // The data must be on disk before the rename; otherwise a power loss could leave the target's
  // name on incomplete content.
  const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // close() can overwrite errno, so the write's error is saved first.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    logError("Cannot write {}: {}", file.string(), std::strerror(written ? errno : writeErrno));
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    logError("Cannot replace {}: {}", file.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

bool Files::writeAtomic(const std::filesystem::path& file, std::string_view text) {
  return writeAtomic(file,
                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> Files::readText(const std::filesystem::path& file) {
  auto bytes = readBytes(file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const std::filesystem::path& file) {
  // A folder or other non-regular file also ends here. An empty file does not: it gives an empty
  // vector, distinct from nullopt.
  if (!exists(file)) {
    logWarning("Cannot read {}: no such file", file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    logWarning("Cannot read {}: {}", file.string(), std::strerror(errno));
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) {
    logWarning("Cannot read {}: read error", file.string());
    return std::nullopt;
  }
  return bytes;
}

bool Files::exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace engine
