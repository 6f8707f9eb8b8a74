#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

inline void writeFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A zip of the entries (name, bytes), written with libzip.
inline void writeZip(const std::filesystem::path& archive,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  std::filesystem::create_directories(archive.parent_path());
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, text] : entries) {
    zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
    ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(zip), 0);  // copies the buffers before the strings go away
}

// A one-entry zip written byte by byte, holding "hello" deflated but claiming an unpacked size
// of `claimedSize`; beyond 32 bits the sizes go in a ZIP64 extra field.
inline std::string lyingZip(std::uint64_t claimedSize, const std::string& name = "a.txt") {
  auto put = [](std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const std::string data(
      "\x01\x05\x00\xfa\xff"
      "hello",
      10);                               // one stored deflate block
  const std::uint32_t crc = 0x3610a686;  // of "hello"
  const bool zip64 = claimedSize >= 0xFFFFFFFFull;
  std::string extra;
  if (zip64) {
    put(extra, 0x0001, 2);
    put(extra, 16, 2);
    put(extra, claimedSize, 8);
    put(extra, data.size(), 8);
  }
  const std::uint64_t size32 = zip64 ? 0xFFFFFFFFull : claimedSize;
  const std::uint64_t csize32 = zip64 ? 0xFFFFFFFFull : data.size();
  // What the local header and the central directory entry share, from "version needed" on.
  auto common = [&](std::string& out) {
    put(out, zip64 ? 45 : 20, 2);
    put(out, 0, 2);
    put(out, 8, 2);  // deflate
    put(out, 0, 2);
    put(out, 0x21, 2);
    put(out, crc, 4);
    put(out, csize32, 4);
    put(out, size32, 4);
    put(out, name.size(), 2);
    put(out, extra.size(), 2);
  };
  std::string out;
  put(out, 0x04034b50, 4);
  common(out);
  out += name + extra + data;
  const std::size_t central = out.size();
  put(out, 0x02014b50, 4);
  put(out, zip64 ? 45 : 20, 2);  // made by
  common(out);
  put(out, 0, 2);
  put(out, 0, 2);
  put(out, 0, 2);
  put(out, 0, 4);
  put(out, 0, 4);
  out += name + extra;
  const std::size_t centralSize = out.size() - central;
  put(out, 0x06054b50, 4);
  put(out, 0, 2);
  put(out, 0, 2);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, centralSize, 4);
  put(out, central, 4);
  put(out, 0, 2);
  return out;
}

}  // namespace testsupport
