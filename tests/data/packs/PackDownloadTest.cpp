/*
 * Runs week-pack downloads end to end: a local https server offers a zip, LocalAssetDelivery
 * fetches and stores it, and the loader in PackWorld mounts it. The fixture builds the zip and
 * starts the server; a test then picks a server fault, a size limit or the contents of the folders
 * and loads weekD. Results are read from the loader, the log, the stored files and the pack
 * requests the server saw. A pack may come from the store, the server or a folder beside the game,
 * and the tests fix which one is used when.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/delivery/LocalAssetDelivery.h"
#include "engine/runtime/PackEntryCheck.h"
#include "tests/data/packs/PackWorld.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ZipFiles.h"
#include "tools/backend/lib/LocalBackend.h"

namespace game::testing {
namespace {

using testsupport::writeZip;

constexpr const char* kChart = R"({"song": {"notes": []}})";

// Bytes that do not compress, so the pack is large enough for its progress to be seen.
std::string noise(size_t size) {
  // The fixed seed gives the same bytes on every run, so the pack's size and contents do not vary.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Week packs served over https by the local backend, which writes the pack settings into the
// game's data folder; the delivery service reads them as the engine does.
class PackDownloadTest : public ::testing::Test {
 protected:
  PackDownloadTest() {
    writeZip(served() / "weekD.zip", {{"maps/weekD-song.json", R"({"name": "PackStage"})"},
                                      {"Level/weekD-song.json", kChart},
                                      {"MusicData/weekD-song.bin", noise(400000)}});
    backend::BackendOptions options;
    options.contentDir = folder_.path() / "server";
    options.packDir = served();
    options.slowSeconds = 0.6;
    server = std::make_unique<backend::LocalBackend>(options);
    EXPECT_TRUE(server->start());
    EXPECT_TRUE(server->writeGameSettings(data()));
  }

  // Separate places under the scratch folder: what the server offers, what lies beside the game,
  // and what a download leaves behind in the data folder. Keeping them apart lets a test tell
  // where a pack came from.
  std::filesystem::path served() const { return folder_.path() / "served"; }
  std::filesystem::path data() const { return folder_.path() / "data"; }
  std::filesystem::path besideGame() const { return folder_.path() / "content"; }
  std::filesystem::path stored() const { return data() / "packs"; }

  // Builds a new service over the same folders, so a second one sees what an earlier one stored.
  // The default limit is 512 << 20 = 536870912 bytes, far above the test pack.
  std::unique_ptr<engine::LocalAssetDelivery> delivery(std::uint64_t maxBytes = 512ull << 20,
                                                       bool mobileData = false) {
    engine::LocalAssetDeliverySettings settings;
    settings.mobileData = mobileData;
    settings.packRoots = {besideGame()};
    settings.downloadFolder = stored();
    settings.maxDownloadBytes = maxBytes;
    settings.downloadStallSeconds = 2;
    settings.entryCheck = engine::checkPackEntry;  // as the engine sets it
    // The server's address comes from this file, which the constructor had the backend write.
    settings.readFile(data() / engine::LocalAssetDeliverySettings::kFileName);
    return std::make_unique<engine::LocalAssetDelivery>(settings);
  }

  std::vector<std::string> storedFiles() const {
    std::vector<std::string> names;
    // The error code makes a store folder that does not exist yet give an empty list instead of an
    // exception. The order of the names is unspecified.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(stored(), error))
      names.push_back(entry.path().filename().string());
    return names;
  }

  size_t packRequests() const {
    size_t n = 0;
    for (const auto& seen : server->requests()) n += seen.path.rfind("/packs/", 0) == 0;
    return n;
  }

  testsupport::TestFolder folder_;
  std::unique_ptr<backend::LocalBackend> server;
};

TEST_F(PackDownloadTest, APackDownloadsWithProgressIsStoredAndMountedThenComesFromTheStore) {
  server->setFault(backend::Fault::Slow);  // trickles, so the progress moves
  PackWorld w(delivery());
  engine::LogCapture log;
  int successes = 0;
  w.packs().LoadPack(weekSong("weekD"), [&] { ++successes; });
  std::vector<std::string> texts;
  // Both game frames and real time must pass, since the bytes come from a running server. The loop
  // gives up after 3000 rounds, at least 6 s of sleeping, and records a text only when it changes.
  for (int i = 0; i < 3000 && !w.packs().isDone; ++i) {
    if (texts.empty() || texts.back() != w.packs().statusText)
      texts.push_back(w.packs().statusText);
    w.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(w.packs().isDone);
  ASSERT_TRUE(w.packs().currentAsset) << "loaded";
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(log.contains("All asset packs loaded"));
  size_t between = 0;
  for (const auto& text : texts)
    between += text != "Downloading data...0%" && text != "Downloading data...100%" &&
               text.rfind("Downloading data...", 0) == 0;
  EXPECT_GE(between, 2u) << "the overlay shows the download moving";
  EXPECT_TRUE(w.packs().currentAsset->LoadAsset("weekD-song"));
  auto chart = w.resources().load<engine::TextAsset>("Level/weekD-song");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->text, kChart);
  EXPECT_EQ(storedFiles(), std::vector<std::string>{"weekD.zip"}) << "no partial file left";
  EXPECT_EQ(packRequests(), 1u);

  // Loaded again, even with the server gone, it comes from the data folder.
  server->stop();
  w.packs().LoadPack(weekSong("weekD"));
  ASSERT_TRUE(w.untilDone());
  EXPECT_TRUE(w.packs().currentAsset);
  EXPECT_EQ(w.packs().weekId, "weekD");
}

TEST_F(PackDownloadTest, AFailedDownloadIsAnErrorAndStoresNothing) {
  struct Case {
    const char* name;
    backend::Fault fault;
    std::uint64_t maxBytes;
    bool serverDown;
    const char* log;
  };
  const std::uint64_t big = 512ull << 20;
  // The server-down case comes last because the server is not started again. The 100000-byte limit
  // lies below the real pack, with its 400000 incompressible bytes, while the 1048576-byte limit
  // lies above it, so there the oversized answer itself must trip the check.
  for (const Case& c :
       {Case{"500", backend::Fault::Error500, big, false, "weekD : NetworkError"},
        Case{"garbage", backend::Fault::Garbage, big, false, "weekD : CorruptPack"},
        Case{"truncated", backend::Fault::Truncated, big, false, "weekD : NetworkError"},
        Case{"announced too large", backend::Fault::None, 100000, false, "weekD : PackTooLarge"},
        Case{"streamed too large", backend::Fault::Huge, 1 << 20, false, "weekD : PackTooLarge"},
        Case{"silent", backend::Fault::Silent, big, false, "weekD : NetworkError"},
        Case{"server down", backend::Fault::None, big, true, "weekD : NetworkError"}}) {
    SCOPED_TRACE(c.name);
    server->setFault(c.fault);
    if (c.serverDown) server->stop();
    PackWorld w(delivery(c.maxBytes));
    engine::LogCapture log;
    int fails = 0;
    w.packs().LoadPack(weekSong("weekD"), nullptr, [&] { ++fails; });
    ASSERT_TRUE(w.untilDone(6000));
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(log.contains(std::string("Couldn't load pack ") + c.log));
    EXPECT_FALSE(w.packs().currentAsset);
    EXPECT_TRUE(w.packs().weekId.empty());
    EXPECT_TRUE(w.resources().mounted().empty());
    EXPECT_TRUE(storedFiles().empty()) << "nothing kept of the download";
    server->setFault(backend::Fault::None);  // lets a silent answer end before the next case
  }
}

TEST_F(PackDownloadTest, OverMobileDataTheDownloadWaitsForThePlayersYes) {
  // Declining goes first: an accepted download would be stored, and the next load would then need
  // neither a question nor a request. The server's request count also runs on, from 0 to 1.
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "declined");
    auto service = delivery(512ull << 20, true);
    int asked = 0;
    // The presenter answers within the call, in place of the player; it is set before the service
    // moves into PackWorld.
    service->setConfirmationPresenter([&](std::function<void(bool)> answer) {
      ++asked;
      answer(accepted);
    });
    PackWorld w(std::move(service));
    int fails = 0;
    w.packs().LoadPack(weekSong("weekD"), nullptr, [&] { ++fails; });
    ASSERT_TRUE(w.untilDone());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fails, accepted ? 0 : 1);
    EXPECT_EQ(static_cast<bool>(w.packs().currentAsset), accepted);
    EXPECT_EQ(packRequests(), accepted ? 1u : 0u) << "nothing fetched before the yes";
    EXPECT_EQ(storedFiles(),
              accepted ? std::vector<std::string>{"weekD.zip"} : std::vector<std::string>{});
  }
}

TEST_F(PackDownloadTest, WhenTheServerIsDownThePackBesideTheGameIsUsed) {
  writeZip(besideGame() / "weekD.zip", {{"Level/weekD-song.json", kChart}});
  server->stop();
  PackWorld w(delivery());
  engine::LogCapture log;
  w.packs().LoadPack(weekSong("weekD"));
  ASSERT_TRUE(w.untilDone());
  ASSERT_TRUE(w.packs().currentAsset);
  EXPECT_TRUE(log.contains("the copy beside the game is used"));
  EXPECT_TRUE(w.resources().exists<engine::TextAsset>("Level/weekD-song"));
  EXPECT_TRUE(storedFiles().empty());
}

// A pack whose entries read well but whose audio does not decode would make its week
// unplayable for good once kept: it is refused when downloaded, and a stored one is moved
// aside, after which the pack comes anew from its address or from beside the game.
TEST_F(PackDownloadTest, APackWhoseAudioDoesNotDecodeIsNeverKept) {
  // A readable zip with a good chart; only the audio bytes are noise, so reading the entries finds
  // nothing wrong and the decode check has to.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"Level/weekD-song.json", kChart}, {"MusicData/weekD-song_Inst.mp3", noise(20000)}};
  {
    writeZip(served() / "weekD.zip", broken);
    PackWorld w(delivery());
    engine::LogCapture log;
    w.packs().LoadPack(weekSong("weekD"));
    ASSERT_TRUE(w.untilDone());
    EXPECT_FALSE(w.packs().currentAsset);
    EXPECT_TRUE(log.contains("weekD : CorruptPack"));
    EXPECT_TRUE(log.contains("MusicData/weekD-song_Inst.mp3 does not decode"));
    EXPECT_TRUE(storedFiles().empty());
  }
  writeZip(served() / "weekD.zip", {{"Level/weekD-song.json", kChart}});
  writeZip(besideGame() / "weekD.zip", {{"Level/weekD-song.json", kChart}});
  // The pass with the server runs first, since the other stops it for good. By now both the server
  // and the folder beside the game hold a pack that loads.
  for (const bool withAddress : {true, false}) {
    SCOPED_TRACE(withAddress ? "downloaded anew" : "server down: beside the game");
    // Clears what the earlier pass left, so the broken pack is the only stored file.
    std::filesystem::remove_all(stored());
    writeZip(stored() / "weekD.zip", broken);
    if (!withAddress) server->stop();
    const size_t requestsBefore = withAddress ? packRequests() : 0;
    PackWorld w(delivery());
    engine::LogCapture log;
    w.packs().LoadPack(weekSong("weekD"));
    ASSERT_TRUE(w.untilDone());
    ASSERT_TRUE(w.packs().currentAsset);
    EXPECT_EQ(log.count("Pack weekD: the stored copy does not load"), 1u);
    if (withAddress) {
      EXPECT_EQ(packRequests() - requestsBefore, 1u);
    }
    auto files = storedFiles();
    std::sort(files.begin(), files.end());
    // The broken copy is kept under a new name in both passes. Only a download adds a fresh
    // weekD.zip; the pack beside the game is used without being copied into the store.
    const std::vector<std::string> expected =
        withAddress ? std::vector<std::string>{"weekD.zip", "weekD.zip.broken"}
                    : std::vector<std::string>{"weekD.zip.broken"};
    EXPECT_EQ(files, expected);
  }
}

}  // namespace
}  // namespace game::testing
