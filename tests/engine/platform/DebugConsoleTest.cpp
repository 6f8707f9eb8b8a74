/*
 * Feeds text lines to a DebugConsole and checks which handler runs and with what argument. The
 * fixture registers one command per argument kind, and the handlers write to its vectors and
 * counter, so a test sees both what ran and what stayed quiet. Rejected lines are judged by the
 * result of execute and by the captured log.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/console/DebugConsole.h"

namespace engine {
namespace {

class DebugConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console_.addIntCommand("cl", "Change level", [this](int v) { ints_.push_back(v); });
    console_.addStringCommand("cli", "Change level id",
                              [this](const std::string& v) { texts_.push_back(v); });
    console_.addCommand("nl", "Next level", [this] { ++nexts_; });
  }

  DebugConsole console_;
  std::vector<int> ints_;
  std::vector<std::string> texts_;
  int nexts_ = 0;
};

TEST_F(DebugConsoleTest, LinesAreParsedIntoTheHandlersArgument) {
  struct Case {
    std::string line;
    // An empty number or text means that the matching vector must stay empty, so a line that
    // reaches the wrong handler fails.
    std::optional<int> number;
    std::optional<std::string> text;
  };
  // Spaces and tabs around an argument are dropped, but the space inside "two words" survives.
  // Quotes are removed, and 2147483647 is the largest 32-bit int.
  const std::vector<Case> cases = {
      {"cl 3", 3, {}},
      {"  cl\t-1  ", -1, {}},
      {"cl +7", 7, {}},
      {"cl 2147483647", 2147483647, {}},
      {"cli tutorial", {}, "tutorial"},
      {"cli  two words ", {}, "two words"},
      {"cli \"quoted id\"", {}, "quoted id"},
  };
  for (const auto& c : cases) {
    ints_.clear();
    texts_.clear();
    EXPECT_TRUE(console_.execute(c.line)) << c.line;
    EXPECT_EQ(ints_, c.number ? std::vector<int>{*c.number} : std::vector<int>{}) << c.line;
    EXPECT_EQ(texts_, c.text ? std::vector<std::string>{*c.text} : std::vector<std::string>{})
        << c.line;
  }
  EXPECT_TRUE(console_.execute("nl"));
  EXPECT_EQ(nexts_, 1);
}

TEST_F(DebugConsoleTest, BadLinesAreLoggedAndRunNothing) {
  struct Case {
    std::string line;
    std::string logged;
  };
  // Names are case-sensitive. 99999999999 does not fit an int and is refused rather than wrapped,
  // and an empty quoted text counts as no argument.
  const std::vector<Case> cases = {
      {"xyz 1", "unknown command \"xyz\""},  {"CL 1", "unknown command \"CL\""},
      {"cl", "needs a whole number"},        {"cl abc", "needs a whole number, got \"abc\""},
      {"cl 3.5", "needs a whole number"},    {"cl 99999999999", "needs a whole number"},
      {"cl 1 2", "needs a whole number"},    {"cli", "needs a text argument"},
      {"cli \"\"", "needs a text argument"}, {"nl 5", "takes no argument"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(console_.execute(c.line)) << c.line;
    EXPECT_TRUE(log.contains(c.logged)) << c.line << ": " << ::testing::PrintToString(log.lines());
  }
  EXPECT_FALSE(console_.execute("   "));
  // Nothing is cleared inside the loop, so these checks cover all the bad lines at once.
  EXPECT_TRUE(ints_.empty());
  EXPECT_TRUE(texts_.empty());
  EXPECT_EQ(nexts_, 0);
}

TEST_F(DebugConsoleTest, RegistryListsReplacesAndRemoves) {
  int replaced = 0;
  console_.addIntCommand("cl", "Change level again", [&](int) { ++replaced; });
  EXPECT_TRUE(console_.execute("cl 1"));
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(ints_.empty());

  const auto list = console_.commands();
  ASSERT_EQ(list.size(), 3u);
  // The order cl, cli, nl is both the registration order and the alphabetical one, so either would
  // pass.
  EXPECT_EQ(list[0].name, "cl");
  EXPECT_EQ(list[0].description, "Change level again");
  EXPECT_EQ(list[0].argument, DebugConsole::ArgumentKind::Int);
  EXPECT_EQ(list[1].argument, DebugConsole::ArgumentKind::String);
  EXPECT_EQ(list[2].argument, DebugConsole::ArgumentKind::None);

  LogCapture log;
  // The fixture never registers help, and the list of three above does not include it.
  EXPECT_TRUE(console_.execute("help"));
  EXPECT_TRUE(log.contains("cli <text> - Change level id"));

  EXPECT_TRUE(console_.removeCommand("cl"));
  EXPECT_FALSE(console_.removeCommand("cl"));
  EXPECT_FALSE(console_.execute("cl 1"));

  // A line is split after its first word, so a name with a space could never be typed; it is not
  // registered.
  console_.addCommand("two words", "bad", [] {});
  EXPECT_FALSE(console_.hasCommand("two words"));
}

}  // namespace
}  // namespace engine
