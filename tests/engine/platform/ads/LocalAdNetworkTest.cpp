/*
 * Exercises LocalAdNetwork, the JSON configuration it is built from, and DelayedWorker, which runs
 * jobs after a delay. Load and show answers arrive on another thread, so a test passes callbacks
 * from Record, waits with eventually and then compares what was recorded. A show succeeds only
 * after a load has filled. Without an AdScreen the configured outcome ends the ad; with one, the
 * ad stays open until the screen's callback is called.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/ads/DelayedWorker.h"
#include "engine/platform/ads/LocalAdNetwork.h"

namespace engine {
namespace {

// Waits for work of another thread; the deadline only guards against a hang.
bool eventually(const std::function<bool()>& done) {
  // steady_clock is unaffected by changes to the system time. The condition is evaluated on the
  // calling thread while the other one works, so whatever it reads must be locked or atomic.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Collects ad answers in order of arrival, under a mutex because they come from another thread.
// The callbacks it hands out hold a plain pointer to it, so a Record must outlive the network that
// may call them.
class Record {
 public:
  void add(const std::string& what) {
    std::lock_guard lock(mutex_);
    seen_.push_back(what);
    // The flag stays set once raised: it proves that at least one answer came from another thread,
    // not that all did.
    offMainThread_ = offMainThread_ || std::this_thread::get_id() != main_;
  }
  // Returns a copy, so the caller can compare it after the lock is released.
  std::vector<std::string> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Going through seen() takes the lock once. Locking here as well would lock a non-recursive
  // mutex twice on the same thread.
  size_t size() const { return seen().size(); }
  bool offMainThread() const {
    std::lock_guard lock(mutex_);
    return offMainThread_;
  }
  AdShowEvents events() {
    AdShowEvents e;
    e.onEarned = [this] { add("earned"); };
    e.onClosed = [this] { add("closed"); };
    e.onFailed = [this](const std::string&) { add("failed"); };
    return e;
  }
  AdNetwork::LoadDone loadDone() {
    return [this](bool loaded, const std::string&) { add(loaded ? "loaded" : "no fill"); };
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> seen_;
  // The constructing thread counts as the main one, so a Record has to be created in the test body
  // or the fixture.
  std::thread::id main_ = std::this_thread::get_id();
  bool offMainThread_ = false;
};

class LocalAdNetworkTest : public ::testing::Test {
 protected:
  // The folder name holds only the process id, so tests in one process reuse the same path one
  // after another; the destructor empties it between them.
  LocalAdNetworkTest()
      : dir_(std::filesystem::path(RHYTHM_TEST_BINARY_DIR) /
             ("ads-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~LocalAdNetworkTest() override { std::filesystem::remove_all(dir_); }

  // Each call overwrites the same file, so a test has to load one configuration before it writes
  // the next.
  std::filesystem::path config(const std::string& text) {
    const auto file = dir_ / LocalAdNetwork::kConfigFileName;
    Files::writeAtomic(file, text);
    return file;
  }
  std::filesystem::path missing() const { return dir_ / "none.json"; }

  std::filesystem::path dir_;
  Record record_;
};

TEST_F(LocalAdNetworkTest, WithoutAConfigNothingFills) {
  LocalAdNetwork network("first", LocalAdConfig::load(missing()));
  for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                          AdFormat::RewardedInterstitial})
    network.load(format, record_.loadDone());
  // Each format must answer even when nothing fills; a dropped callback would leave the count
  // below four.
  ASSERT_TRUE(eventually([&] { return record_.size() == 4; }));
  EXPECT_EQ(record_.seen(), std::vector<std::string>(4, "no fill"));
  EXPECT_FALSE(network.isLoaded(AdFormat::Interstitial));
  network.setBannerVisible(true);
  EXPECT_FALSE(network.isBannerVisible());
}

TEST_F(LocalAdNetworkTest, ABrokenConfigIsLoggedAndFillsNothing) {
  LogCapture log;
  // this-> is needed because the local variable config already hides the member function inside
  // its own initializer.
  const auto config = LocalAdConfig::load(this->config("{ \"interstitial\": "));
  EXPECT_TRUE(log.contains("not a JSON object"));
  EXPECT_EQ(config.slot(AdFormat::Interstitial).fillRate, 0);

  // This one is valid JSON with unusable values. The text "yes" does not count as a fill, an
  // unknown outcome falls back to Completed and a textual width to 540, while the proper "fill":
  // true beside it still gives a rate of 1.
  const auto odd = LocalAdConfig::load(this->config(
      R"({ "rewarded": { "fill": "yes", "outcome": "maybe" }, "loadSeconds": -3,
           "banner": { "fill": true, "width": "wide" } })"));
  EXPECT_EQ(odd.slot(AdFormat::Rewarded).fillRate, 0);
  EXPECT_EQ(odd.slot(AdFormat::Rewarded).outcome, AdOutcome::Completed);
  EXPECT_TRUE(log.contains("unknown outcome 'maybe'"));
  EXPECT_GE(odd.loadSeconds, 0.0);
  EXPECT_EQ(odd.slot(AdFormat::Banner).fillRate, 1);
  EXPECT_EQ(odd.bannerSize.width, 540);
}

// The file stays in the data folder, so a document that crashed the reader would crash every
// start: the deep one is refused whole, out-of-range delays keep their defaults with a warning.
TEST_F(LocalAdNetworkTest, AHostileConfigIsRefusedOrClampedWithoutCrashing) {
  // The brackets balance, so only the depth makes this document unacceptable.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  {
    LogCapture log;
    const auto config = LocalAdConfig::load(
        this->config(R"({"interstitial": {"fill": true}, "videoNetwork": {"x": )" + deep + "}}"),
        LocalAdConfig::kVideoNetworkSection);
    EXPECT_TRUE(log.contains("nests deeper than"));
    EXPECT_EQ(config.slot(AdFormat::Interstitial).fillRate, 0);
  }
  // Comparing with a default-constructed config keeps the test valid when the defaults change.
  const LocalAdConfig defaults;
  for (const char* value : {"1e300", "-1e300", "301", "1.8e19"}) {
    SCOPED_TRACE(value);
    LogCapture log;
    // The width is -5 for the negative value and otherwise 18446744073709551615, the largest
    // unsigned 64-bit number, which would turn into -1 if it were cut down to a 32-bit int.
    const auto config = LocalAdConfig::load(
        this->config(std::string(R"({"initSeconds": )") + value + R"(, "loadSeconds": )" + value +
                     R"(, "showSeconds": )" + value + R"(, "banner": {"width": )" +
                     (value[0] == '-' ? "-5" : "18446744073709551615") + "}}"));
    EXPECT_EQ(config.initSeconds, defaults.initSeconds);
    EXPECT_EQ(config.loadSeconds, defaults.loadSeconds);
    EXPECT_EQ(config.showSeconds, defaults.showSeconds);
    EXPECT_EQ(config.bannerSize.width, defaults.bannerSize.width);
    EXPECT_TRUE(log.contains("\"loadSeconds\" of")) << "the range is named in the log";
  }
}

// One row of the show test: the outcome is the text put into the config, and expected lists the
// answers that follow "loaded".
struct ShowCase {
  const char* name;
  AdFormat format;
  const char* outcome;
  std::vector<std::string> expected;
};

class LocalAdShowTest : public LocalAdNetworkTest,
                        public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LocalAdShowTest, AShownAdEndsWithItsConfiguredOutcomeOnTheNetworksThread) {
  const ShowCase& c = GetParam();
  // The format's text doubles as its key in the config, so the two spellings have to match.
  const std::string key(toString(c.format));
  LocalAdNetwork network(
      "first",
      LocalAdConfig::load(config(R"({ "loadSeconds": 0, "showSeconds": 0.01, ")" + key +
                                 R"(": { "fill": true, "outcome": ")" + c.outcome + R"(" } })")));
  network.load(c.format, record_.loadDone());
  ASSERT_TRUE(eventually([&] { return network.isLoaded(c.format); }));
  network.show(c.format, record_.events());
  EXPECT_FALSE(network.isLoaded(c.format));  // a show uses the ad up
  // The extra one is the "loaded" answer. RewardedWatched, for example, waits for three entries:
  // loaded, earned, closed.
  const size_t want = c.expected.size() + 1;
  ASSERT_TRUE(eventually([&] { return record_.size() == want; }));
  std::vector<std::string> expected{"loaded"};
  expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  // The order matters as well as the content: a reward is reported before the ad closes.
  EXPECT_EQ(record_.seen(), expected);
  EXPECT_TRUE(record_.offMainThread());
}

// A completed interstitial only closes, since it has no reward to give. A skipped rewarded ad
// closes without "earned", and a failed one reports neither. The lambda makes the row's name part
// of the test name.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LocalAdShowTest,
    ::testing::Values(ShowCase{"Interstitial", AdFormat::Interstitial, "completed", {"closed"}},
                      ShowCase{
                          "RewardedWatched", AdFormat::Rewarded, "completed", {"earned", "closed"}},
                      ShowCase{"RewardedSkipped", AdFormat::Rewarded, "skipped", {"closed"}},
                      ShowCase{"RewardedFailed", AdFormat::Rewarded, "failed", {"failed"}},
                      ShowCase{"RewardedInterstitial",
                               AdFormat::RewardedInterstitial,
                               "completed",
                               {"earned", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdNetworkTest, ShowingWithNothingLoadedFails) {
  LocalAdNetwork network("first", LocalAdConfig::load(missing()));
  network.show(AdFormat::Interstitial, record_.events());
  // The failure arrives through onFailed like any other ending, so it is awaited rather than read
  // straight after show.
  ASSERT_TRUE(eventually([&] { return record_.size() == 1; }));
  EXPECT_EQ(record_.seen(), std::vector<std::string>{"failed"});
}

TEST_F(LocalAdNetworkTest, ALoadedBannerShowsAndHidesInPlace) {
  LocalAdNetwork network(
      "first",
      LocalAdConfig::load(config(
          R"({ "loadSeconds": 0, "banner": { "fill": true, "width": 600, "height": 90 } })")));
  // Before any load the banner has no width, whatever the config says.
  EXPECT_EQ(network.bannerSize().width, 0);
  network.load(AdFormat::Banner, record_.loadDone());
  ASSERT_TRUE(eventually([&] { return network.isLoaded(AdFormat::Banner); }));
  network.setBannerVisible(true);
  EXPECT_TRUE(network.isBannerVisible());
  EXPECT_EQ(network.bannerSize().width, 600);
  EXPECT_EQ(network.bannerSize().height, 90);
  network.setBannerVisible(false);
  EXPECT_FALSE(network.isBannerVisible());
}

TEST_F(LocalAdNetworkTest, TheVideoNetworkReadsItsOwnSectionAndFillsAtItsRate) {
  // The interstitial has a different rate in each place, 1 at the top level and 0.5 in the
  // section, so a mix-up of the two would show.
  const auto file = config(R"({ "interstitial": { "fill": true },
      "videoNetwork": { "loadSeconds": 0, "interstitial": { "fillRate": 0.5 },
                        "rewarded": { "fillRate": 7, "outcome": "skipped" } } })");
  EXPECT_EQ(LocalAdConfig::load(file).slot(AdFormat::Interstitial).fillRate, 1);
  const auto video = LocalAdConfig::load(file, LocalAdConfig::kVideoNetworkSection);
  EXPECT_EQ(video.slot(AdFormat::Rewarded).fillRate, 1);  // clamped
  EXPECT_EQ(video.slot(AdFormat::Rewarded).outcome, AdOutcome::Skipped);
  // A missing section is no error; it simply fills nothing.
  EXPECT_EQ(LocalAdConfig::load(config("{}"), "videoNetwork").slot(AdFormat::Rewarded).fillRate, 0);

  LocalAdNetwork network("video", video, nullptr, 7);
  std::atomic<int> fills{0}, answers{0};
  for (int i = 0; i < 200; ++i)
    network.load(AdFormat::Interstitial, [&](bool loaded, const std::string&) {
      // fills is updated before answers, so once answers reads 200 the number of fills is final.
      fills += loaded ? 1 : 0;
      ++answers;
    });
  ASSERT_TRUE(eventually([&] { return answers == 200; }));
  // At a rate of 0.5, 200 loads give about 100 fills with a standard deviation near 7, so both
  // bounds lie about seven deviations away.
  EXPECT_GT(fills, 50) << "half of the loads fill";
  EXPECT_LT(fills, 150) << "half of the loads fill";
}

// Stands in for the window: keeps the drawn ad until the test ends it.
struct HeldScreen : AdScreen {
  // requests keeps growing through the test, while open holds the callbacks of ads still on screen
  // and is emptied by the test.
  std::vector<Request> requests;
  std::vector<Ended> open;
  void present(const Request& request, Ended ended) override {
    requests.push_back(request);
    open.push_back(std::move(ended));
  }
};

TEST_F(LocalAdNetworkTest, ADrawnAdEndsAsThePlayerEndsItAndStillAnswersFromTheNetworksThread) {
  HeldScreen screen;
  // The configured outcome is "failed", so a completed or skipped ending can only have come from
  // the screen.
  const auto file = config(R"({ "loadSeconds": 0, "showSeconds": 4,
      "rewarded": { "fill": true, "outcome": "failed" } })");
  for (AdOutcome pressed : {AdOutcome::Completed, AdOutcome::Skipped, AdOutcome::Failed}) {
    // Declared before the network and therefore destroyed after it, as the callbacks require. A
    // new one per pass keeps the endings apart.
    Record record;
    LocalAdNetwork network("first", LocalAdConfig::load(file), &screen);
    // The empty callback keeps "loaded" out of the record, which then holds show answers only.
    network.load(AdFormat::Rewarded, {});
    ASSERT_TRUE(eventually([&] { return network.isLoaded(AdFormat::Rewarded); }));
    network.show(AdFormat::Rewarded, record.events());
    // Read without waiting: the ad has to be presented by the time show returns.
    ASSERT_EQ(screen.open.size(), 1u);
    EXPECT_EQ(screen.requests.back().network, "first");
    EXPECT_EQ(screen.requests.back().seconds, 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(record.size(), 0u) << "the configured outcome does not end a drawn ad";
    // The screen's callback is called on the test's thread, yet the answers must come from another
    // one, so the network has to pass the ending on.
    screen.open.back()(pressed);
    // Without this the next pass would find two open ads and fail its size check.
    screen.open.clear();
    const std::vector<std::string> expected =
        pressed == AdOutcome::Completed ? std::vector<std::string>{"earned", "closed"}
        : pressed == AdOutcome::Skipped ? std::vector<std::string>{"closed"}
                                        : std::vector<std::string>{"failed"};
    ASSERT_TRUE(eventually([&] { return record.size() == expected.size(); }));
    EXPECT_EQ(record.seen(), expected);
    EXPECT_TRUE(record.offMainThread());
  }

  // Lives outside the scope so that an answer sent after the network's destruction would still
  // have a valid place to land and be noticed.
  Record late;
  {
    LocalAdNetwork network("first", LocalAdConfig::load(file), &screen);
    network.load(AdFormat::Rewarded, {});
    ASSERT_TRUE(eventually([&] { return network.isLoaded(AdFormat::Rewarded); }));
    network.show(AdFormat::Rewarded, late.events());
  }
  screen.open.back()(AdOutcome::Completed);  // the network is gone: nothing happens
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(late.size(), 0u);
}

TEST(DelayedWorkerTest, RunsJobsInDueOrderAndDropsWaitingOnesWhenItGoes) {
  std::mutex mutex;
  std::vector<int> order;
  auto note = [&](int n) {
    return [&, n] {
      std::lock_guard lock(mutex);
      order.push_back(n);
    };
  };
  std::atomic<bool> late{false};
  {
    DelayedWorker worker;
    // The later job is queued first, so the order 1, 2 can only come from the due times.
    worker.after(0.05, note(2));
    worker.after(0.0, note(1));
    // An hour never passes within the test, so this job is still waiting when the worker is
    // destroyed, which must drop it without running or waiting for it.
    worker.after(3600, [&] { late = true; });
    ASSERT_TRUE(eventually([&] {
      std::lock_guard lock(mutex);
      return order.size() == 2;
    }));
    EXPECT_EQ(worker.pending(), 1u);
  }
  // Reading without the mutex relies on the worker's thread having finished by the end of the
  // scope.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(late);
}

TEST(DelayedWorkerTest, DelaysPastTheClocksRangeWaitAndNaNRunsAtOnce) {
  std::atomic<int> ran{0};
  DelayedWorker worker;
  // The far jobs add 100 and the NaN job adds 1, so a total of exactly 1 shows which one ran.
  // Converting 1e300 seconds to clock ticks directly would overflow.
  worker.after(1e300, [&] { ran += 100; });
  worker.after(std::numeric_limits<double>::infinity(), [&] { ran += 100; });
  worker.after(std::numeric_limits<double>::quiet_NaN(), [&] { ++ran; });
  ASSERT_TRUE(eventually([&] { return ran.load() == 1; }));
  EXPECT_EQ(worker.pending(), 2u) << "the far jobs still wait";
}

}  // namespace
}  // namespace engine
