/*
 * Puts week packs on disk and loads them through the local delivery service, checking what ends up
 * mounted, logged and reported. The fixture writes folders or zips under content and hands
 * delivery() to a PackWorld, whose constructor resets the shared AssetDeliveryDownload. LoadPack
 * then starts a load, and untilDone steps the world until it has ended. A good pack shows up as
 * currentAsset and as entries in the world's resources; a failed one leaves neither.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/delivery/LocalAssetDelivery.h"
#include "tests/data/packs/PackWorld.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ZipFiles.h"

namespace game::testing {
namespace {

using testsupport::writeFile;
using testsupport::writeZip;

constexpr const char* kStage = R"({"name": "PackStage"})";
constexpr const char* kChart = R"({"song": {"notes": []}})";

// Packs on disk under `root`, served by the local delivery service.
class RealPackTest : public ::testing::Test {
 protected:
  // Packs are looked up under content, so tests write there. Limits left at their default are the
  // service's own; a test that wants a tighter bound passes its own.
  std::unique_ptr<engine::LocalAssetDelivery> delivery(engine::ZipLimits limits = {}) {
    engine::LocalAssetDeliverySettings settings;
    settings.packRoots = {folder_.path() / "content"};
    settings.downloadFolder = folder_.path() / "data";
    settings.limits = limits;
    return std::make_unique<engine::LocalAssetDelivery>(settings);
  }
  std::filesystem::path root() const { return folder_.path() / "content"; }

  // Outlives the PackWorld, which is a local of each test body, so the files remain for as long as
  // the delivery service exists.
  testsupport::TestFolder folder_;
};

TEST_F(RealPackTest, AFolderOrZipPackIsAResourceRootUntilTheNextLoad) {
  writeFile(root() / "weekF/maps/weekF-song.json", kStage);
  writeFile(root() / "weekF/Level/weekF-song.json", kChart);
  writeZip(root() / "weekZ.zip",
           {{"maps/weekZ-song.json", kStage}, {"Level/weekZ-song.json", kChart}});
  PackWorld w(delivery());
  for (const char* week : {"weekF", "weekZ"}) {
    SCOPED_TRACE(week);
    // Captured anew for each week, so the second turn cannot pass on the message logged by the
    // first.
    engine::LogCapture log;
    w.packs().LoadPack(weekSong(week));
    ASSERT_TRUE(w.untilDone());
    ASSERT_TRUE(w.packs().currentAsset) << "loaded";
    EXPECT_EQ(w.packs().weekId, week);
    EXPECT_TRUE(log.contains("All asset packs loaded"));
    const std::string song = std::string(week) + "-song";
    EXPECT_TRUE(w.packs().currentAsset->LoadAsset(song)) << "the stage template";
    auto chart = w.resources().load<engine::TextAsset>("Level/" + song);
    ASSERT_TRUE(chart) << "the chart";
    EXPECT_EQ(chart->text, kChart);
  }
  EXPECT_FALSE(w.resources().exists<engine::TextAsset>("Level/weekF-song")) << "F unloaded";

  // A handle kept from before the next load, so the old pack can still be asked whether it is
  // mounted.
  auto loaded = w.packs().currentAsset;
  w.packs().LoadPack(weekSong("nothing-here"));
  // No frame has run yet: LoadPack itself unmounts the previous pack, even though the new load
  // goes on to fail.
  EXPECT_FALSE(loaded->isMounted());
  EXPECT_FALSE(w.resources().exists<engine::TextAsset>("Level/weekZ-song"));
  engine::LogCapture log;
  ASSERT_TRUE(w.untilDone());
  EXPECT_FALSE(w.packs().currentAsset);
  EXPECT_TRUE(log.contains("Couldn't load pack nothing-here : PackUnavailable"));
}

TEST_F(RealPackTest, UntrustedPacksFailWithoutHarm) {
  writeZip(root() / "cut.zip", {{"Level/a.json", std::string(20000, 'a')}});
  // A zip keeps its directory at the end, so half the file has lost it.
  std::filesystem::resize_file(root() / "cut.zip",
                               std::filesystem::file_size(root() / "cut.zip") / 2);
  // 300000 bytes against the 100000 allowed per entry below; repeated letters pack small, so the
  // archive's own size gives no hint.
  writeZip(root() / "bomb.zip", {{"Level/a.json", std::string(300000, 'b')}});
  writeFile(root() / "claims.zip", testsupport::lyingZip(1ull << 63));
  engine::ZipLimits limits;
  limits.maxEntryBytes = 100000;
  PackWorld w(delivery(limits));
  struct Case {
    const char* weekId;
    const char* log;
  };
  // From content, ../content/bomb leads back to the bomb.zip written above. Answering InvalidName
  // rather than CorruptPack shows that the name is refused before any archive is opened.
  for (const Case& c : {Case{"cut", "Couldn't load pack cut : CorruptPack"},
                        Case{"bomb", "Couldn't load pack bomb : CorruptPack"},
                        Case{"claims", "Couldn't load pack claims : CorruptPack"},
                        Case{"../content/bomb", "Couldn't load pack ../content/bomb : InvalidName"},
                        Case{"a/b", "Couldn't load pack a/b : InvalidName"},
                        Case{"", "Couldn't load pack  : InvalidName"}}) {
    SCOPED_TRACE(c.weekId);
    engine::LogCapture log;
    int fails = 0;
    w.packs().LoadPack(weekSong(c.weekId), nullptr, [&] { ++fails; });
    ASSERT_TRUE(w.untilDone());
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(log.contains(c.log));
    EXPECT_FALSE(w.packs().currentAsset);
    // The cases share one world, so a mount left behind by an earlier case would show here too.
    EXPECT_TRUE(w.resources().mounted().empty());
  }
}

TEST_F(RealPackTest, EntriesLeavingThePackRootAreRefusedAndTheRestLoads) {
  writeZip(root() / "evil.zip", {{"../outside.json", kChart}, {"Level/evil-song.json", kChart}});
  PackWorld w(delivery());
  engine::LogCapture log;
  w.packs().LoadPack(weekSong("evil"));
  ASSERT_TRUE(w.untilDone());
  ASSERT_TRUE(w.packs().currentAsset);
  EXPECT_TRUE(log.contains("refused entry \"../outside.json\""));
  EXPECT_TRUE(w.resources().exists<engine::TextAsset>("Level/evil-song"));
  // content and data both sit directly in the test folder, so one step up from either is this
  // path.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "outside.json"));
}

}  // namespace
}  // namespace game::testing
