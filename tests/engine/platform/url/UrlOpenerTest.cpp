/*
 * Checks that LocalUrlOpener opens web links only and logs what it refuses. A table of links goes
 * through both openUrl and isWebUrl, so the two must agree. Further tests pass in a launcher
 * function to see which links reach it, and check how control characters in a refused link are
 * logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/url/UrlOpener.h"

namespace engine {
namespace {

struct LinkCase {
  std::string url;
  bool opens;
};

class UrlOpenerTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(UrlOpenerTest, OnlyWebLinksOpenAndEveryRefusalIsLogged) {
  const LinkCase& c = GetParam();
  LocalUrlOpener opener;
  LogCapture log;
  EXPECT_EQ(opener.openUrl(c.url), c.opens);
  EXPECT_EQ(isWebUrl(c.url), c.opens);
  if (c.opens) {
    EXPECT_EQ(opener.opened(), std::vector<std::string>{c.url});
    EXPECT_TRUE(log.contains("URL opener: open " + c.url));
  } else {
    EXPECT_TRUE(opener.opened().empty());
    EXPECT_TRUE(log.contains("refused"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlOpenerTest,
    ::testing::Values(
        LinkCase{"https://play.google.com/store/apps/details?id=com.rhythm.game", true},
        LinkCase{"http://example.org", true}, LinkCase{"HTTPS://Example.org/a#b", true},
        LinkCase{"", false}, LinkCase{"https://", false}, LinkCase{"https:///path", false},
        LinkCase{"file:///etc/passwd", false}, LinkCase{"market://details?id=x", false},
        LinkCase{"javascript:alert(1)", false}, LinkCase{"ftp://example.org", false},
        LinkCase{"https://example.org/a b", false},
        LinkCase{"https://example.org/;rm -rf ~", false},
        LinkCase{"https://example.org/\nsecond line", false}, LinkCase{"/usr/bin/xdg-open", false},
        LinkCase{"httpx://example.org", false}));

// The launcher stands in for the desktop's browser: it sees only checked web links, and a
// browser that cannot be started is reported rather than taken for an opened link.
TEST(UrlOpenerLaunchTest, OnlyWebLinksReachTheBrowserAndAFailedLaunchIsLogged) {
  std::vector<std::string> launched;
  bool browserStarts = true;
  // The launcher's result decides what openUrl returns. It captures browserStarts by reference, so
  // changing the variable later changes the same opener's behaviour.
  LocalUrlOpener opener([&](const std::string& url) {
    launched.push_back(url);
    return browserStarts;
  });
  EXPECT_TRUE(opener.openUrl("https://example.org/store"));
  EXPECT_FALSE(opener.openUrl("file:///etc/passwd"));
  // The refused file link is absent, so the check comes before the launch.
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/store"});

  browserStarts = false;
  LogCapture log;
  EXPECT_FALSE(opener.openUrl("http://example.org/banner"));
  EXPECT_EQ(launched.back(), "http://example.org/banner");
  EXPECT_TRUE(log.contains("URL opener: no browser could open http://example.org/banner"));
}

TEST(UrlOpenerLogTest, ARefusedLinkIsLoggedOnOnePrintableLine) {
  LocalUrlOpener opener;
  LogCapture log;
  // The text holds a line break and a terminal colour sequence; logged raw, it could pass for a
  // separate entry.
  opener.openUrl("data:\n\x1b[31mfake log line");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
  EXPECT_EQ(log.lines()[0].find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace engine
