/*
 * Serves remote values from a loopback HTTP server and checks when LocalAnalytics reports them
 * ready. initialize only starts the request; the answer takes effect while the World is stepped. A
 * successful fetch is awaited through remoteValuesReady, a failed one through the count of pending
 * requests, because readiness never comes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/platform/analytics/HttpRemoteValues.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/StepUntil.h"

namespace engine {
namespace {

using nettest::Loopback;
using testsupport::stepUntil;

// The remote-values document served by a small server on 127.0.0.1, fetched through the
// world's web requests as the analytics service starts.
class RemoteValuesHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/remote_config.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(R"({"MAXHEL": "12", "DBSPEED": 9.5, "gone": null})", "application/json");
    });
    server.server.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("[1, 2", "application/json");
    });
    // The body is a valid document, so the status alone must cause the refusal.
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content(R"({"MAXHEL": "1"})", "application/json");
    });
    server.start();
  }

  // These members outlive the services built inside each test body, which work through the world.
  World world;
  testsupport::TestFolder folder;
  Loopback<> server;
};

TEST_F(RemoteValuesHttpTest, TheFetchedDocumentIsReadyWhenItArrives) {
  LocalAnalytics analytics(
      folder.path() / "events.jsonl",
      std::make_unique<HttpRemoteValues>(world, server.url("/remote_config.json")));
  analytics.initialize();
  EXPECT_FALSE(analytics.remoteValuesReady()) << "no frame waits on the network";
  ASSERT_TRUE(stepUntil(world, [&] { return analytics.remoteValuesReady(); }));
  EXPECT_EQ(analytics.remoteValue("MAXHEL", ""), "12");
  EXPECT_EQ(analytics.remoteValue("DBSPEED", ""), "9.5");
  // A null value reads like a missing key and gives the default.
  EXPECT_EQ(analytics.remoteValue("gone", "dflt"), "dflt");
}

TEST_F(RemoteValuesHttpTest, AnErrorStatusABrokenDocumentOrNoServerNeverBecomeReady) {
  const std::string urls[] = {
      server.url("/missing"), server.url("/broken"),
      "http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/remote_config.json"};
  for (const std::string& url : urls) {
    LogCapture log;
    LocalAnalytics analytics(folder.path() / "events.jsonl",
                             std::make_unique<HttpRemoteValues>(world, url));
    analytics.initialize();
    ASSERT_TRUE(stepUntil(world, [&] { return Web::of(world).pendingCount() == 0; })) << url;
    // One more step gives a late delivery the chance to run before the checks below.
    world.step(1.0 / 60);
    EXPECT_FALSE(analytics.remoteValuesReady()) << url;
    // Each kind of failure leaves exactly one line about remote values, so it is neither silent
    // nor repeated.
    EXPECT_EQ(log.count("remote values"), 1u) << url;
    EXPECT_EQ(log.count("127.0.0.1"), 0u) << "the address is never logged";
  }
}

TEST_F(RemoteValuesHttpTest, AnAnswerAfterTheServiceIsGoneIsDropped) {
  {
    LocalAnalytics analytics(
        folder.path() / "events.jsonl",
        std::make_unique<HttpRemoteValues>(world, server.url("/remote_config.json")));
    analytics.initialize();
  }
  // The service was destroyed with its request under way. The world still has to finish that
  // request without reaching into the destroyed object.
  EXPECT_TRUE(stepUntil(world, [&] { return Web::of(world).pendingCount() == 0; }));
  world.step(1.0 / 60);
}

}  // namespace
}  // namespace engine
