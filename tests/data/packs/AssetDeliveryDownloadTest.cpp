/*
 * Checks how AssetDeliveryDownload loads one week pack at a time, using a scripted delivery
 * service whose requests report progress, succeed or fail when the test says so. A test calls
 * LoadPack, fetches the matching request, changes its state and steps frames to let the loader
 * react. It then checks the loader's public fields, the callbacks, the mounted packs and the log.
 * The central rule is that a new load drops the previous week first, and a load that was replaced
 * or abandoned can no longer set fields or mount anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "tests/data/packs/PackWorld.h"
#include "tests/support/ScratchFolder.h"

namespace game::testing {
namespace {

using engine::AssetPackError;
using engine::AssetPackStatus;

// A folder pack with one text file, so a finished scripted request has something to mount.
class ScriptedPackTest : public ::testing::Test {
 protected:
  // Writes a Level folder holding one JSON file named after the pack. The temporary stream closes
  // at the end of its statement, so the file is complete before the location is returned.
  engine::AssetPackLocation folderPack(const std::string& name) {
    const auto root = folder_.path() / name;
    std::filesystem::create_directories(root / "Level");
    std::ofstream(root / "Level" / (name + ".json")) << "{\"from\": \"" << name << "\"}";
    return {name, root, false};
  }

  testsupport::TestFolder folder_;
  PackWorld w;
};

TEST_F(ScriptedPackTest, ASuccessfulLoadSetsTheFieldsThenCallsBackThenLogs) {
  engine::LogCapture log;
  std::vector<std::string> order;
  w.packs().LoadPack(
      weekSong("weekA"),
      [&] {
        order.push_back("success");
        EXPECT_TRUE(w.packs().isDone) << "isDone is set before the callback";
        EXPECT_EQ(w.packs().weekId, "weekA");
        EXPECT_FALSE(log.contains("All asset packs loaded")) << "the log follows the callback";
      },
      [&] { order.push_back("fail"); });
  EXPECT_FALSE(w.packs().isDone);
  // The request goes out within LoadPack itself, before any frame has run.
  EXPECT_EQ(w.scripted().retrievals(), std::vector<std::string>{"weekA"});

  auto request = w.scripted().request("weekA");
  request->report(AssetPackStatus::Downloading, 0.4567f);
  w.frames(1);
  EXPECT_EQ(w.packs().statusText, "Downloading data...45%");
  // Full progress alone does not finish the load; isDone stays false until the request succeeds.
  request->report(AssetPackStatus::Downloading, 1.0f);
  w.frames(1);
  EXPECT_EQ(w.packs().statusText, "Downloading data...100%") << "100% before done is shown";
  EXPECT_FALSE(w.packs().isDone);

  request->succeed(folderPack("weekA"));
  w.frames(1);
  EXPECT_EQ(order, std::vector<std::string>{"success"});
  EXPECT_TRUE(log.contains("All asset packs loaded"));
  ASSERT_TRUE(w.packs().currentAsset);
  EXPECT_EQ(AssetDeliveryDownload::LoadedWeekId(), "weekA");
  EXPECT_EQ(w.resources().mounted(), std::vector<std::string>{"weekA"});
}

TEST_F(ScriptedPackTest, AFailedLoadLogsTheErrorCodeAndCallsFail) {
  struct Case {
    const char* name;
    AssetPackError error;
    const char* log;
  };
  // Both cases share one loader, which shows that a failed load leaves it able to start the next.
  for (const Case& c :
       {Case{"unavailable", AssetPackError::PackUnavailable,
             "Couldn't load pack weekA : PackUnavailable"},
        Case{"network", AssetPackError::NetworkError, "Couldn't load pack weekA : NetworkError"}}) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    int fails = 0, successes = 0;
    w.packs().LoadPack(
        weekSong("weekA"), [&] { ++successes; }, [&] { ++fails; });
    w.scripted().request("weekA")->fail(c.error, "scripted");
    w.frames(1);
    EXPECT_TRUE(w.packs().isDone);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(log.contains(c.log));
    EXPECT_FALSE(w.packs().currentAsset);
    EXPECT_EQ(w.packs().weekId, "");
  }
  // Callbacks may be none.
  w.packs().LoadPack(weekSong("weekB"));
  w.scripted().request("weekB")->fail(AssetPackError::PackUnavailable, "");
  w.frames(1);
  EXPECT_TRUE(w.packs().isDone);
}

TEST_F(ScriptedPackTest, LoadingBUnloadsAAtOnceAndLeavesNoWeekDuringTheLoad) {
  w.packs().LoadPack(weekSong("weekA"));
  w.scripted().request("weekA")->succeed(folderPack("weekA"));
  w.frames(1);
  ASSERT_EQ(w.packs().weekId, "weekA");
  auto chartA = w.resources().load<engine::TextAsset>("Level/weekA");
  ASSERT_TRUE(chartA);
  // A weak pointer, so that the test does not keep the bundle alive itself. chartA stays held
  // across the next load, which shows that a loaded asset does not hold its bundle.
  std::weak_ptr<AssetBundle> bundleA = w.packs().currentAsset;

  w.packs().LoadPack(weekSong("weekB"));
  EXPECT_FALSE(w.packs().currentAsset);
  EXPECT_TRUE(bundleA.expired()) << "A's bundle is released when B's load starts";
  EXPECT_TRUE(w.resources().mounted().empty());
  EXPECT_FALSE(w.resources().exists<engine::TextAsset>("Level/weekA"))
      << "objects of A no longer load";
  EXPECT_EQ(w.packs().weekId, "");
  EXPECT_EQ(AssetDeliveryDownload::LoadedWeekId(), "") << "a run's next song of A is refused";
  // Passing frames without an answer must not bring the old week back.
  w.frames(3);
  EXPECT_EQ(w.packs().weekId, "");

  w.scripted().request("weekB")->succeed(folderPack("weekB"));
  w.frames(1);
  EXPECT_EQ(w.packs().weekId, "weekB");
  EXPECT_EQ(w.resources().mounted(), std::vector<std::string>{"weekB"});
}

TEST_F(ScriptedPackTest, ReloadingTheSameWeekFetchesItAgain) {
  w.packs().LoadPack(weekSong("weekA"));
  w.scripted().request("weekA")->succeed(folderPack("weekA"));
  w.frames(1);
  w.packs().LoadPack(weekSong("weekA"));
  // The loaded week is not reused: the bundle is dropped and a second retrieval starts even for
  // the same id.
  EXPECT_FALSE(w.packs().currentAsset);
  EXPECT_EQ(w.scripted().retrievals().size(), 2u);
}

TEST_F(ScriptedPackTest, WaitingForWifiAsksThePlayerAndGoesOnOrFails) {
  // The accepted pass leaves weekA loaded, so the declined pass also shows that the earlier bundle
  // stays gone after a refusal.
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "declined");
    engine::LogCapture log;
    int fails = 0, successes = 0;
    // The count runs on across both passes, so each is measured from its own start.
    const int shownBefore = w.scripted().confirmationsShown();
    w.packs().LoadPack(
        weekSong("weekA"), [&] { ++successes; }, [&] { ++fails; });
    auto request = w.scripted().request("weekA");
    request->report(AssetPackStatus::WaitingForWifi, 0.0f);
    w.frames(1);
    EXPECT_EQ(w.scripted().confirmationsShown(), shownBefore + 1);
    w.frames(5);
    EXPECT_EQ(w.scripted().confirmationsShown(), shownBefore + 1)
        << "one prompt while the player has not answered";
    EXPECT_FALSE(w.packs().isDone);

    ASSERT_TRUE(w.scripted().answer(accept));
    w.frames(2);
    if (accept) {
      EXPECT_EQ(request->status(), AssetPackStatus::Downloading);
      EXPECT_FALSE(w.packs().isDone);
      request->succeed(folderPack("weekA"));
      w.frames(1);
      EXPECT_EQ(successes, 1);
      EXPECT_EQ(w.packs().weekId, "weekA");
    } else {
      EXPECT_TRUE(w.packs().isDone) << "declining ends the load";
      EXPECT_EQ(fails, 1);
      EXPECT_TRUE(request->cancelRequested());
      EXPECT_TRUE(log.contains("Couldn't load pack weekA : Declined"));
      EXPECT_FALSE(w.packs().currentAsset);
      w.frames(10);
      EXPECT_EQ(w.scripted().confirmationsShown(), shownBefore + 1) << "never asked again";
    }
  }
}

TEST_F(ScriptedPackTest, AnAbandonedLoadClosesItsPromptAndKeepsNothingThatComesLater) {
  for (bool asking : {false, true}) {
    SCOPED_TRACE(asking ? "while the player is asked" : "while downloading");
    int fails = 0;
    w.packs().LoadPack(weekSong("weekA"), {}, [&] { ++fails; });
    auto request = w.scripted().request("weekA");
    request->report(asking ? AssetPackStatus::WaitingForWifi : AssetPackStatus::Downloading, 0.2f);
    w.frames(2);
    // Taken before Abandon so that the closed prompt can still be inspected afterwards.
    auto prompt = w.scripted().pendingConfirmation();
    EXPECT_EQ(w.packs().isAskingPlayer, asking);
    // With no progress over two frames the stall time is no longer zero while downloading, but it
    // stays zero while the prompt is open.
    EXPECT_EQ(w.packs().StalledFor() == 0, asking) << "the player's time is no stall";
    w.packs().Abandon("no progress");
    EXPECT_TRUE(w.packs().isDone);
    EXPECT_TRUE(request->cancelRequested());
    EXPECT_EQ(fails, 0) << "the one who gave up needs no callback";
    if (asking) {
      ASSERT_TRUE(prompt);
      EXPECT_TRUE(prompt->isDone()) << "the prompt closed with the failure";
      EXPECT_FALSE(prompt->accepted());
      EXPECT_FALSE(w.packs().isAskingPlayer);
    }
    // A late success is delivered on purpose: an abandoned load must neither mount the pack nor
    // set currentAsset.
    request->succeed(folderPack("weekA"));
    w.frames(3);
    EXPECT_FALSE(w.packs().currentAsset);
    EXPECT_TRUE(w.resources().mounted().empty());
  }
}

TEST_F(ScriptedPackTest, OfOverlappingLoadsOnlyTheLatestSetsTheFields) {
  // The earlier request ends last: its pack is released, not mounted.
  int oldCalls = 0, newSuccess = 0;
  w.packs().LoadPack(
      weekSong("weekA"), [&] { ++oldCalls; }, [&] { ++oldCalls; });
  w.packs().LoadPack(weekSong("weekB"), [&] { ++newSuccess; });
  // weekB finishes while weekA's request is still open; when weekA then succeeds, its pack is let
  // go and neither of its callbacks runs.
  w.scripted().request("weekB")->succeed(folderPack("weekB"));
  w.frames(1);
  EXPECT_EQ(w.packs().weekId, "weekB");
  engine::LogCapture log;
  w.scripted().request("weekA")->succeed(folderPack("weekA"));
  w.frames(2);
  EXPECT_EQ(w.packs().weekId, "weekB");
  EXPECT_EQ(w.packs().currentAsset->name(), "weekB");
  EXPECT_EQ(w.resources().mounted(), std::vector<std::string>{"weekB"});
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newSuccess, 1);
  EXPECT_TRUE(log.contains("Pack weekA arrived after a newer load started; released"));

  // The earlier one ends first: the newer load is still under way.
  w.packs().LoadPack(weekSong("weekC"));
  w.packs().LoadPack(weekSong("weekD"));
  w.scripted().request("weekC")->succeed(folderPack("weekC"));
  w.frames(2);
  // Success of the replaced weekC must not count as weekD being done. weekB was unloaded when
  // weekC's load began, so nothing is mounted at all.
  EXPECT_FALSE(w.packs().isDone);
  EXPECT_EQ(w.packs().weekId, "");
  EXPECT_TRUE(w.resources().mounted().empty());
}

// Percentages are cut, not rounded: 0.4567 gives 45 and 0.999 gives 99, so a download that is
// almost complete does not yet show 100%.
TEST(PackProgressText, ShowsWholePercentOfTruncatedHundredths) {
  struct Case {
    float progress;
    const char* text;
  };
  for (const Case& c :
       {Case{0.0f, "Downloading data...0%"}, Case{0.4567f, "Downloading data...45%"},
        Case{0.999f, "Downloading data...99%"}, Case{1.0f, "Downloading data...100%"}}) {
    EXPECT_EQ(AssetDeliveryDownload::ProgressText(c.progress), c.text) << c.progress;
  }
}

TEST(PackWithoutService, EndsAsFailed) {
  PackWorld w(nullptr);
  engine::LogCapture log;
  int fails = 0;
  // With no service there is no request to wait for, so the failure callback and isDone come
  // within LoadPack, without a frame.
  w.packs().LoadPack(weekSong("weekA"), nullptr, [&] { ++fails; });
  EXPECT_TRUE(w.packs().isDone);
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(log.contains("Couldn't load pack weekA : no asset-delivery service"));
}

}  // namespace
}  // namespace game::testing
