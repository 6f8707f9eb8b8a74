#pragma once

#include <filesystem>
#include <string>

#include "tests/support/ScratchFolder.h"

// A fresh folder per test under the test binary folder, removed afterwards.
class TempFolder : public testsupport::TestFolder {
 public:
  std::filesystem::path operator/(const std::string& part) const { return path() / part; }
};
