/*
 * Feeds the connection probe failed and answered requests and checks its error count and online
 * flag. The probe sends nothing until the static setActive(true), then once per interval.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/online/NetworkConnectionStatus.h"
#include "tests/online/backend/BackendTestWorld.h"

using namespace game;
using namespace game::testing;

namespace {

struct ProbeTest : BackendTest {
  // The switch is static and outlives the test's world, so it is turned off here or probes in
  // later tests would start on their own.
  ~ProbeTest() override { NetworkConnectionStatus::setActive(false); }
};

}  // namespace

TEST_F(ProbeTest, FailedProbesInARowMeanOfflineAndOneAnswerMeansOnlineAgain) {
  auto& web = fake();
  auto* probe = world.createObject("Net")->addComponent<NetworkConnectionStatus>();
  probe->checkNetworkURL = "https://ping.example.org/";
  probe->checkNetworkTime = 0.5f;
  // Two failures in a row mean offline: the first leaves isConnected true, the second clears it.
  probe->checkNetworkCount = 2;
  frames(60);
  EXPECT_TRUE(web.sent().empty()) << "nothing switches the probe on by itself";

  NetworkConnectionStatus::setActive(true);
  engine::LogCapture log;
  frames(35);  // one probe, unanswered: a connection error
  EXPECT_EQ(web.sent().size(), 1u);
  EXPECT_EQ(probe->numberError, 1);
  EXPECT_TRUE(probe->isConnected);
  frames(35);
  EXPECT_EQ(probe->numberError, 2);
  EXPECT_FALSE(probe->isConnected);
  EXPECT_TRUE(log.contains("CHECKED NETWORK ERROR :: PING URL https://ping.example.org/"));

  web.scriptAnswer("ping.example.org", 200, "ok");
  frames(35);
  EXPECT_EQ(probe->numberError, 0);
  EXPECT_TRUE(probe->isConnected);

  std::optional<bool> reached;
  probe->checkNetwork([&](bool ok) { reached = ok; });
  frames(2);
  EXPECT_EQ(reached, std::optional<bool>(true));
}
