/*
 * Checks that LocalGamesService answers a sign-in with false, logs it and counts each call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/games/GamesService.h"

namespace engine {
namespace {

TEST(GamesServiceTest, LocalSignInAnswersNotConnectedAndLogs) {
  LocalGamesService service;
  LogCapture log;
  std::optional<bool> answer;
  service.signIn([&](bool connected) { answer = connected; });
  // There is no waiting here, so the callback has to run before signIn returns.
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(*answer);
  EXPECT_FALSE(service.isSignedIn());
  EXPECT_TRUE(log.contains("not connected"));
  service.signIn(nullptr);  // no callback is fine
  EXPECT_EQ(service.signInCount(), 2);
}

}  // namespace
}  // namespace engine
