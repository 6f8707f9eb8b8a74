/*
 * Saves and loads single values as tagged binary files. Each SaveObject overload builds a payload
 * and hands it to write, which puts the magic, the version and the type tag in front; read checks
 * these in the same order and returns only the payload, which the matching LoadObject decodes.
 * Both directions must agree on tag and layout. An int file, for example, is 4 + 1 + (4 + 5) + 4 =
 * 18 bytes long.
 */
#include "src/data/BinaryFileStore.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::string_view kMagic = "RHYO";
// read accepts exactly this value, so raising it makes files saved earlier load as none unless
// read learns to handle them.
constexpr std::uint8_t kVersion = 1;
constexpr std::string_view kStringListTag = "string-list";
constexpr std::string_view kStringTag = "string";
constexpr std::string_view kIntTag = "int32";

// Low byte first whatever the machine's own byte order, so files can move between devices: 258 is
// written as 2, 1, 0, 0.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The length prefix counts bytes, not characters, and no terminator is written, so text may be
// empty or contain zero bytes.
void putString(std::vector<std::uint8_t>& out, std::string_view text) {
  putU32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// Reads the payload front to back; any overrun marks it broken.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::optional<std::uint32_t> u32() {
    // pos_ never passes the end, so the subtraction cannot wrap around; comparing pos_ + 4 with
    // the size would lose that guarantee near the type's limit.
    if (bytes_.size() - pos_ < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
    return v;
  }
  std::optional<std::string> string() {
    auto size = u32();
    // The stored length is checked against what is left before any byte is copied. On failure the
    // four length bytes are already consumed, so callers give up instead of reading on.
    if (!size || bytes_.size() - pos_ < *size) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), *size);
    pos_ += *size;
    return text;
  }
  bool atEnd() const { return pos_ == bytes_.size(); }

 private:
  // Held by reference: the vector must outlive the reader.
  const std::vector<std::uint8_t>& bytes_;
  size_t pos_ = 0;
};

}  // namespace

BinaryFileStore::BinaryFileStore(engine::World&)
    : dataFolder_(engine::Files::defaultDataFolder()) {}

std::optional<std::filesystem::path> BinaryFileStore::fileOf(std::string_view key) const {
  if (key.empty()) return dataFolder_ / "gamedata.dat";
  // Keeps the file inside the data folder. Any two dots in a row are refused, so "a..b" fails as
  // well, while "a.b" becomes "a.b.dat".
  bool plain = key.find("..") == std::string_view::npos;
  for (char c : key)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) plain = false;
  if (!plain) {
    engine::logError("Object file key '{}' is not a plain file name", key);
    return std::nullopt;
  }
  return dataFolder_ / (std::string(key) + ".dat");
}

bool BinaryFileStore::write(std::string_view key, std::string_view tag,
                            const std::vector<std::uint8_t>& body) {
  auto file = fileOf(key);
  if (!file) return false;
  std::vector<std::uint8_t> bytes(kMagic.begin(), kMagic.end());
  bytes.push_back(kVersion);
  putString(bytes, tag);
  bytes.insert(bytes.end(), body.begin(), body.end());
  if (!engine::Files::writeAtomic(*file, bytes)) {
    engine::logError("Could not save object file {}", file->string());
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> BinaryFileStore::read(std::string_view key,
                                                               std::string_view tag) const {
  auto file = fileOf(key);
  // A file that does not exist is an ordinary case and is not logged here.
  if (!file || !engine::Files::exists(*file)) return std::nullopt;
  auto bytes = engine::Files::readBytes(*file);
  if (!bytes) return std::nullopt;
  const size_t header = kMagic.size() + 1;
  // The size test must come first, since the comparison and the version lookup both read within
  // the first five bytes.
  if (bytes->size() < header || !std::equal(kMagic.begin(), kMagic.end(), bytes->begin()) ||
      (*bytes)[kMagic.size()] != kVersion) {
    engine::logWarning("Object file {} is not one of ours", file->string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> rest(bytes->begin() + static_cast<std::ptrdiff_t>(header),
                                 bytes->end());
  Reader reader(rest);
  auto storedTag = reader.string();
  if (!storedTag) return std::nullopt;
  if (*storedTag != tag) return std::nullopt;
  // Skips the tag's length prefix and its text: for "string" that is 4 + 6 = 10 bytes.
  const size_t tagBytes = 4 + storedTag->size();
  return std::vector<std::uint8_t>(rest.begin() + static_cast<std::ptrdiff_t>(tagBytes),
                                   rest.end());
}

bool BinaryFileStore::SaveObject(const std::vector<std::string>& object, std::string_view key) {
  std::vector<std::uint8_t> body;
  putU32(body, static_cast<std::uint32_t>(object.size()));
  for (const auto& item : object) putString(body, item);
  return write(key, kStringListTag, body);
}

bool BinaryFileStore::SaveObject(const std::string& object, std::string_view key) {
  std::vector<std::uint8_t> body;
  putString(body, object);
  return write(key, kStringTag, body);
}

bool BinaryFileStore::SaveObject(int object, std::string_view key) {
  std::vector<std::uint8_t> body;
  // Negative numbers go through the unsigned form and come back in LoadObject: -1 is stored as
  // four 255 bytes.
  putU32(body, static_cast<std::uint32_t>(object));
  return write(key, kIntTag, body);
}

template <>
std::optional<std::vector<std::string>> BinaryFileStore::LoadObject(std::string_view key) const {
  auto body = read(key, kStringListTag);
  if (!body) return std::nullopt;
  Reader reader(*body);
  auto count = reader.u32();
  if (!count) return std::nullopt;
  std::vector<std::string> out;
  // The count comes from the file, so nothing is reserved from it; a count that is too large ends
  // at the first item that cannot be read, and the partial list is dropped.
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto item = reader.string();
    if (!item) return std::nullopt;
    out.push_back(std::move(*item));
  }
  // Bytes left over mean the payload does not match its count, so the whole list is refused.
  if (!reader.atEnd()) return std::nullopt;
  return out;
}

template <>
std::optional<std::string> BinaryFileStore::LoadObject(std::string_view key) const {
  auto body = read(key, kStringTag);
  if (!body) return std::nullopt;
  Reader reader(*body);
  auto text = reader.string();
  if (!text || !reader.atEnd()) return std::nullopt;
  return text;
}

template <>
std::optional<int> BinaryFileStore::LoadObject(std::string_view key) const {
  auto body = read(key, kIntTag);
  if (!body) return std::nullopt;
  Reader reader(*body);
  auto value = reader.u32();
  if (!value || !reader.atEnd()) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace game
