#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/Targets.h"

namespace {

// Every input that once crashed a reader (or took it past its time or memory) is kept under
// tests/fuzz/regressions/<target>/ and replayed here through the fuzz target's own entry,
// under the dev preset's sanitizers. A crash fails the whole test program.
TEST(FuzzRegressions, KeptInputsRunCleanThroughTheirTarget) {
  const std::filesystem::path root =
      std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
  std::size_t replayed = 0;
  for (const auto& target : fuzztarget::kTargets) {
    const auto folder = root / std::string(target.name);
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
      target.entry(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0u) << "no kept inputs found under " << root;
}

}  // namespace
