#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A scratch folder of this process; its "input" folder is emptied for every input.
inline const std::filesystem::path& scratch() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() /
             ("rhythm-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

inline std::filesystem::path freshScratch() {
  std::error_code error;
  const auto input = scratch() / "input";
  std::filesystem::remove_all(input, error);
  std::filesystem::create_directories(input, error);
  return input;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Log lines cost most of the time of a run and say nothing to the fuzzer.
inline void quietLogs() { engine::logger()->set_level(spdlog::level::off); }

}  // namespace fuzzsupport
