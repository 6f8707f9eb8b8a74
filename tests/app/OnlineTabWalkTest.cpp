#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "src/data/GameConfig.h"
#include "src/menus/ListSongController.h"
#include "src/menus/OnlineSongs.h"
#include "src/menus/SongUI.h"
#include "src/online/GSHelper.h"
#include "src/ui/Toast.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"
#include "tools/backend/lib/LocalBackend.h"

namespace {

struct OnlineCase {
  const char* name;
  int isCallApi;
  bool serverUp;
  std::vector<std::string> rows;  // the online tab's songs, in order
  bool toast;                     // "needs network"
};

// The song list's online tab, pressed by a player, with the local backend serving
// its sample catalogue.
class OnlineTabWalk : public testsupport::GameWalk,
                      public ::testing::WithParamInterface<OnlineCase> {
 protected:
  OnlineTabWalk() : GameWalk("online-tab") {
    backend::BackendOptions options;
    options.contentDir = std::filesystem::path(RHYTHM_SOURCE_DIR) / "tools/backend/sample";
    server = std::make_unique<backend::LocalBackend>(options);
  }
  void SetUp() override {
    ASSERT_TRUE(server->start());
    ASSERT_TRUE(server->writeGameSettings(engine.services().files.dataFolder()));
    game::GameConfig::isCallApi = GetParam().isCallApi;
    game::GSHelper::ResetForTests();
    game::OnlineSongs::ResetForTests();
    GameWalk::SetUp();
    if (!GetParam().serverUp) server->stop();
    ASSERT_TRUE(world().scenes().loadSceneNow("LevelSelect"));
    frames(40);
  }
  void TearDown() override {
    game::OnlineSongs::ResetForTests();
    game::GameConfig::resetToDefaults();
  }
  void tap(const std::string& path) {
    ASSERT_TRUE(testsupport::tapUi(world(), path)) << path;
    frames(4);
  }
  std::vector<std::string> shownRows() {
    std::vector<std::string> ids;
    for (const auto& song : world().findObjectOfType<game::ListSongController>()->listSongs)
      ids.push_back(song->id);
    return ids;
  }
  bool toastShown(const std::string& wanted) {
    for (const auto& shown : game::ToastManager::Instance()->toastCache.usedObjects())
      if (shown->getComponent<game::Toast>()->infoText == wanted) return true;
    return false;
  }
  size_t catalogueRequests() const {
    size_t n = 0;
    for (const auto& seen : server->requests()) n += seen.function == "get_all_song_data";
    return n;
  }

  std::unique_ptr<backend::LocalBackend> server;
};

TEST_P(OnlineTabWalk, TheOnlineTabListsTheServedSongsOrSaysItNeedsTheNetwork) {
  const OnlineCase& c = GetParam();
  tap("UI/SafeArea/Tabs/TabOnline");
  framesUntil(
      [&] { return !shownRows().empty() || toastShown(game::OnlineSongs::kNeedsNetworkToast); },
      600);
  frames(10);
  EXPECT_EQ(shownRows(), c.rows);
  EXPECT_EQ(toastShown(game::OnlineSongs::kNeedsNetworkToast), c.toast);
  EXPECT_EQ(catalogueRequests(), c.isCallApi > 0 && c.serverUp ? 1u : 0u);
  if (!c.rows.empty()) {
    auto* list = world().findObjectOfType<game::ListSongController>();
    EXPECT_TRUE(list->listSongs.front()->IsOnline);
    // Back to all songs and to the online tab again: the served list is kept, not asked again.
    tap("UI/SafeArea/Tabs/TabAll");
    tap("UI/SafeArea/Tabs/TabOnline");
    frames(10);
    EXPECT_EQ(shownRows(), c.rows);
    EXPECT_EQ(catalogueRequests(), 1u);

    // A served song cannot be played yet: its play says so instead of starting another song.
    game::SongUI* row = nullptr;
    for (engine::Transform* child :
         world().find("UI/SafeArea/Scroller/Content")->transform().children()) {
      auto* ui = child->gameObject().getComponent<game::SongUI>();
      if (ui != nullptr && child->gameObject().activeSelf() && ui->songID == c.rows.front())
        row = ui;
    }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(testsupport::tapUi(world(), *row->playButton));
    frames(90);
    EXPECT_TRUE(toastShown("Bài hát trực tuyến này chưa chơi được"));
    EXPECT_EQ(scene(), "LevelSelect");
    EXPECT_FALSE(log.contains("Loading scene Game"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineTabWalk,
    ::testing::Values(OnlineCase{"BackendCallsOn", 1, true, {"song-dem-1", "song-dem-2"}, false},
                      OnlineCase{"BackendCallsOff", 0, true, {}, true},
                      OnlineCase{"BackendDown", 1, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
