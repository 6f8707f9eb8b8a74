#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PlayCounter.h"
#include "src/online/BannerAds.h"
#include "src/online/FrcUpdt.h"
#include "src/online/GSHelper.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"
#include "tools/backend/lib/LocalBackend.h"

namespace {

// The game from its first loading screen against the local backend serving the sample banners,
// with backend calls switched on: a player sees the house banners on the home and result screens.
class HouseBannerWalk : public testsupport::GameWalk {
 protected:
  HouseBannerWalk() : GameWalk("house-banners") {
    backend::BackendOptions options;
    options.contentDir = std::filesystem::path(RHYTHM_SOURCE_DIR) / "tools/backend/sample";
    server = std::make_unique<backend::LocalBackend>(options);
  }
  void SetUp() override {
    ASSERT_TRUE(server->start());
    // Before the game's set-up: its REST client reads the settings when it is made.
    ASSERT_TRUE(server->writeGameSettings(engine.services().files.dataFolder()));
    game::GameConfig::isCallApi = 1;
    game::BannerAds::ResetForTests();
    game::FrcUpdt::ResetForTests();
    game::GSHelper::ResetForTests();
    GameWalk::SetUp();
    ASSERT_TRUE(world().scenes().loadSceneNow("Loading"));
  }
  void TearDown() override {
    game::BannerAds::ResetForTests();
    game::FrcUpdt::ResetForTests();
    game::GameConfig::resetToDefaults();
  }
  void tap(const std::string& path) { ASSERT_TRUE(testsupport::tapUi(world(), path)) << path; }

  // The slot at `path` shows `caption` with its downloaded picture.
  bool shows(const std::string& path, const std::string& caption) {
    const engine::GameObject* show = world().find(path + "/Show");
    const engine::GameObject* text = world().find(path + "/Show/Caption");
    const engine::GameObject* picture = world().find(path + "/Show/Picture");
    return show != nullptr && show->activeInHierarchy() && text != nullptr &&
           text->getComponent<engine::Text>()->text == caption && picture != nullptr &&
           picture->getComponent<engine::Image>()->sprite != nullptr;
  }

  // Banner-list requests the server saw, apart from the forced-update checks.
  size_t listRequests() const {
    size_t n = 0;
    for (const auto& seen : server->requests())
      n += seen.function == "get_banner_ads" && seen.body.find("FrcUpdt") == std::string::npos;
    return n;
  }

  std::unique_ptr<backend::LocalBackend> server;
};

TEST_F(HouseBannerWalk, TheHomeAndResultScreensShowTheBackendsBanners) {
  ASSERT_TRUE(reach("Main", 30));
  frames(5);
  tap("UI/TouchToStart");
  ASSERT_TRUE(reach("Home", 180));
  ASSERT_TRUE(framesUntil(
      [&] { return shows("UI/SafeArea/HomeBanner", "Tuần mới đã có! New week out now"); }, 600))
      << "the home screen's full-screen banner";
  EXPECT_EQ(listRequests(), 1u);
  frames(90);  // the loading overlay fades out and goes
  const engine::GameObject* shown = world().find("UI/SafeArea/HomeBanner/Show");
  tap("UI/SafeArea/HomeBanner/Show/Close");
  frames(5);
  EXPECT_FALSE(shown->activeInHierarchy()) << "closed, out of the play button's way";

  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("Game", 240));
  // The first story song, the tutorial of week "Làng Gió", plays to its end: the result screen
  // shows that week's banner, from the list the run already has.
  ASSERT_TRUE(framesUntil(
      [&] { return shows("HUD/SafeArea/GameResult/Banner", "Làng Gió remixes"); }, 60 * 150))
      << "the result screen's banner";
  EXPECT_EQ(listRequests(), 1u) << "the result slot uses the list the run already has";
}

// Past the last week in the game the week picker shows the weeks the backend advertises, each
// with its own caption, picture and title, and the way on ends at the last of them.
TEST_F(HouseBannerWalk, TheWeekPickerStepsPastTheLastLocalWeekToTheServedWeeks) {
  ASSERT_TRUE(reach("Main", 30));
  frames(5);
  tap("UI/TouchToStart");
  ASSERT_TRUE(reach("Home", 180));
  ASSERT_TRUE(framesUntil([&] { return !game::BannerAds::listWeekBanner.empty(); }, 600));
  frames(90);  // the loading overlay fades out and goes
  tap("UI/SafeArea/HomeBanner/Show/Close");
  frames(5);
  game::PlayCounter::SetGamesPlayed(2);  // past the first game: play leads to mode select
  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("ModeSelect", 240));
  frames(90);
  tap("UI/SafeArea/Story");
  frames(4);
  const std::string box = "UI/SafeArea/WeekPicker/Box";
  const int lastLocal = game::LevelController::ins->GetMaxWeekLocal();
  while (game::LevelController::ins->currentWeek < lastLocal) {
    tap(box + "/Next");
    frames(4);
  }
  EXPECT_FALSE(world().find(box + "/Banner")) << "a week of the game shows its songs";
  struct Served {
    const char* caption;
    const char* title;
  } served[] = {{"Sông Đêm: coming soon", "SÔNG ĐÊM"}, {"Đồi Chè: coming soon", "ĐỒI CHÈ"}};
  for (const Served& week : served) {
    SCOPED_TRACE(week.title);
    ASSERT_TRUE(world().find(box + "/Next")) << "the way on is open";
    tap(box + "/Next");
    ASSERT_TRUE(framesUntil(
        [&] {
          const engine::GameObject* picture = world().find(box + "/Banner/Picture");
          return picture != nullptr && picture->getComponent<engine::Image>()->sprite != nullptr &&
                 world().find(box + "/Banner/Text")->getComponent<engine::Text>()->text ==
                     week.caption;
        },
        300))
        << "the served week's banner, with its picture";
    EXPECT_EQ(world().find(box + "/Title")->getComponent<engine::Text>()->text, week.title);
  }
  const int last = game::LevelController::ins->currentWeek;
  if (world().find(box + "/Next")) tap(box + "/Next");
  frames(4);
  EXPECT_EQ(game::LevelController::ins->currentWeek, last) << "no week past the served ones";
  EXPECT_FALSE(world().find(box + "/Next"));
}

TEST_F(HouseBannerWalk, AForcedUpdateTheServerListsLocksTheHomeScreen) {
  server->setForceUpdate(true);
  ASSERT_TRUE(reach("Main", 30));
  frames(5);
  tap("UI/TouchToStart");
  ASSERT_TRUE(reach("Home", 180));
  ASSERT_TRUE(framesUntil([&] { return world().find("FrcUpdt/Notice/Text") != nullptr; }, 600));
  EXPECT_EQ(world().find("FrcUpdt/Notice/Text")->getComponent<engine::Text>()->text,
            "Please download new version!!!");
  frames(90);  // the loading overlay fades out and goes
  tap("UI/SafeArea/PlayButton");
  frames(120);
  EXPECT_EQ(scene(), "Home") << "the notice takes the tap meant for the play button";
  const auto* links = dynamic_cast<engine::LocalUrlOpener*>(engine.services().links.get());
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->opened(), std::vector<std::string>{"https://example.org/rhythm/store"});
  EXPECT_TRUE(world().find("FrcUpdt/Notice")) << "and stays";
}

TEST_F(HouseBannerWalk, WithTheBackendStoppedTheHomeScreenHasNoBannerAndPlays) {
  server->stop();
  ASSERT_TRUE(reach("Main", 30));
  frames(5);
  tap("UI/TouchToStart");
  ASSERT_TRUE(reach("Home", 180));
  frames(120);
  EXPECT_FALSE(world().find("UI/SafeArea/HomeBanner/Show")) << "no banner to show";
  EXPECT_TRUE(log.contains("Error While Sending: "));
  tap("UI/SafeArea/PlayButton");
  ASSERT_TRUE(reach("Game", 240));
}

}  // namespace
