#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/assets/Preferences.h"
#include "tests/engine/assets/TempFolder.h"

namespace engine {
namespace {

// The child saves round after round and reports each round on a pipe once `save` returned.
// Each round n sets "round" = n and adds "key<n>", so a reopened store must hold a whole prefix
// of rounds: every reported round, and never half of one. Later writers reopen the killed
// writer's store and go on.
[[noreturn]] void writeRounds(const std::filesystem::path& file, int reportFd) {
  Preferences prefs(file);
  // Goes on from what the previous, killed writer left.
  for (int round = prefs.getInt("round") + 1;; ++round) {
    prefs.setInt("round", round);
    prefs.setString("key" + std::to_string(round),
                    std::string(static_cast<size_t>(round % 50), 'v'));
    prefs.setFloat("progress", static_cast<float>(round) / 4.0f);
    if (!prefs.save()) ::_exit(2);
    if (::write(reportFd, &round, sizeof round) != sizeof round) ::_exit(3);
  }
}

TEST(PreferencesCrashTest, SavedRoundsSurviveSigkillAtARandomMoment) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  std::mt19937 random(std::random_device{}());

  int previous = 0;
  for (int attempt = 0; attempt < 5; ++attempt) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      writeRounds(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 300)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    int lastReported = previous;
    int round = 0;
    while (::read(pipeFds[0], &round, sizeof round) == sizeof round) lastReported = round;
    ::close(pipeFds[0]);

    Preferences reopened(file);
    ASSERT_TRUE(reopened.movedAsideTo().empty()) << "a killed writer left a corrupt store";
    const int stored = reopened.getInt("round");
    // A save that committed just before the kill may not have been reported yet.
    EXPECT_GE(stored, lastReported);
    EXPECT_LE(stored, lastReported + 1);
    EXPECT_EQ(reopened.getFloat("progress"), static_cast<float>(stored) / 4.0f);
    for (int n = 1; n <= stored; ++n) {
      ASSERT_TRUE(reopened.hasKey("key" + std::to_string(n))) << "round " << n << " lost";
    }
    EXPECT_FALSE(reopened.hasKey("key" + std::to_string(stored + 1)));
    previous = stored;
  }
}

}  // namespace
}  // namespace engine
