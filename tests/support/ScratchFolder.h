#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

// An emptied folder RHYTHM_TEST_BINARY_DIR/<area>/<name>-<pid>. ctest runs test cases as
// parallel processes, so each process gets its own.
inline std::filesystem::path processFolder(const std::string& area, const std::string& name,
                                           bool create = true) {
  auto dir = std::filesystem::path(RHYTHM_TEST_BINARY_DIR) / area /
             (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  if (create) std::filesystem::create_directories(dir);
  return dir;
}

// A fresh folder named after the running test, removed afterwards.
class TestFolder {
 public:
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = processFolder("tmp", name);
  }
  ~TestFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
