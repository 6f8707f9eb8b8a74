#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace {

// A seed pack the reader refuses gives the fuzzer nothing past the archive header: every zip
// seed must mount and hand out an entry the target looks up.
TEST(FuzzSeeds, EveryZipSeedIsAMountablePack) {
  const std::filesystem::path folder =
      std::filesystem::path(RHYTHM_SOURCE_DIR) / "fuzz" / "corpus" / "zip";
  std::size_t seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    engine::Resources resources(folder / "no-built-in-folder");
    resources.registerLoader<engine::TextAsset>(&engine::TextAsset::load, {".txt", ".json"});
    ASSERT_TRUE(resources.mountZip("seed", entry.path()));
    const auto text = resources.load<engine::TextAsset>("Level/song1");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text.empty());
    ++seeds;
  }
  EXPECT_GT(seeds, 0u);
}

}  // namespace
