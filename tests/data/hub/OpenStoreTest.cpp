/*
 * Checks that GameStatic::openStore passes the configured store address to the world's link
 * opener, refuses an address that is not a web link, and only logs when no opener is installed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"

namespace game {
namespace {

class OpenStoreTest : public ::testing::Test {
 protected:
  OpenStoreTest() {
    auto opener = std::make_unique<engine::LocalUrlOpener>();
    // The raw pointer is taken before the move hands ownership to the world's services; the tests
    // read the opened links through it.
    links = opener.get();
    engine::Services::of(world).links = std::move(opener);
  }
  // storeUrl is shared by the whole process, and one test changes it.
  ~OpenStoreTest() override { GameConfig::resetToDefaults(); }

  engine::World world;
  engine::LocalUrlOpener* links = nullptr;
};

TEST_F(OpenStoreTest, OpensTheConfiguredStorePage) {
  GameStatic::openStore();
  ASSERT_EQ(links->opened().size(), 1u);
  EXPECT_EQ(links->opened()[0], GameConfig::storeUrl);
  EXPECT_EQ(links->opened()[0].rfind("https://", 0), 0u);
}

TEST_F(OpenStoreTest, AStoreLinkThatIsNoWebLinkIsRefused) {
  GameConfig::storeUrl = "file:///etc/passwd";
  engine::LogCapture log;
  GameStatic::openStore();
  EXPECT_TRUE(links->opened().empty());
  EXPECT_TRUE(log.contains("refused"));
}

TEST(OpenStoreWithoutOpenerTest, SaysSoAndDoesNothing) {
  engine::World world;
  engine::LogCapture log;
  GameStatic::openStore();
  EXPECT_TRUE(log.contains("No link opener"));
}

}  // namespace
}  // namespace game
