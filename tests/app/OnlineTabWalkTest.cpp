#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Files.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/menus/FreePlayController.h"
#include "src/menus/ListSongController.h"
#include "src/menus/OnlineSongs.h"
#include "src/menus/ServedSongReady.h"
#include "src/menus/SongUI.h"
#include "src/online/GSHelper.h"
#include "src/ui/AlphaLoading.h"
#include "tests/support/GameWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToastCheck.h"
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
// `contentDir` (its sample by default).
class OnlineTabBase : public testsupport::GameWalk {
 protected:
  OnlineTabBase(const std::string& folder, const std::filesystem::path& contentDir,
                double slowSeconds = 2)
      : GameWalk(folder), content(contentDir) {
    backend::BackendOptions options;
    options.contentDir = contentDir;
    options.slowSeconds = slowSeconds;
    server = std::make_unique<backend::LocalBackend>(options);
  }
  // Backend calls at `isCallApi`; the server stopped before the song list opens unless `up`.
  void open(int isCallApi, bool up) {
    ASSERT_TRUE(server->start());
    ASSERT_TRUE(server->writeGameSettings(engine.services().files.dataFolder()));
    game::GameConfig::isCallApi = isCallApi;
    game::GSHelper::ResetForTests();
    game::OnlineSongs::ResetForTests();
    GameWalk::SetUp();
    if (!up) server->stop();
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
  size_t catalogueRequests() const {
    size_t n = 0;
    for (const auto& seen : server->requests()) n += seen.function == "get_all_song_data";
    return n;
  }

  std::filesystem::path content;
  std::unique_ptr<backend::LocalBackend> server;
};

class OnlineTabWalk : public OnlineTabBase, public ::testing::WithParamInterface<OnlineCase> {
 protected:
  OnlineTabWalk()
      : OnlineTabBase("online-tab",
                      std::filesystem::path(RHYTHM_SOURCE_DIR) / "tools/backend/sample") {}
  void SetUp() override { open(GetParam().isCallApi, GetParam().serverUp); }
};

TEST_P(OnlineTabWalk, TheOnlineTabListsTheServedSongsOrSaysItNeedsTheNetwork) {
  const OnlineCase& c = GetParam();
  tap("UI/SafeArea/Tabs/TabOnline");
  framesUntil(
      [&] {
        return !shownRows().empty() ||
               testsupport::toastShown(game::OnlineSongs::kNeedsNetworkToast);
      },
      600);
  frames(10);
  EXPECT_EQ(shownRows(), c.rows);
  EXPECT_EQ(testsupport::toastShown(game::OnlineSongs::kNeedsNetworkToast), c.toast);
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
  }
}

// The player leaves the online tab's list while the catalogue is on its way and comes back to
// it: the answer fills the list on screen, which asks no second time.
class OnlineTabComeBack : public OnlineTabBase {
 protected:
  OnlineTabComeBack()
      : OnlineTabBase("online-come-back",
                      std::filesystem::path(RHYTHM_SOURCE_DIR) / "tools/backend/sample", 8) {}
  void SetUp() override { open(1, true); }
};

TEST_F(OnlineTabComeBack, TheAnswerFillsTheListOnScreenNotTheOneThatAsked) {
  server->setFault(backend::Fault::Slow);
  tap("UI/SafeArea/Tabs/TabOnline");
  ASSERT_TRUE(framesUntil([&] { return catalogueRequests() == 1; }, 600));
  tap("UI/SafeArea/BackButton");
  ASSERT_TRUE(reach("ModeSelect"));
  frames(60);  // the screen takes presses once the overlay is gone
  tap("UI/SafeArea/FreePlay");
  ASSERT_TRUE(reach("LevelSelect"));
  frames(60);
  tap("UI/SafeArea/Tabs/TabOnline");
  const std::vector<std::string> served{"song-dem-1", "song-dem-2"};
  ASSERT_NE(shownRows(), served) << "the answer is still on its way";
  EXPECT_TRUE(framesUntil([&] { return shownRows() == served; }, 20000));
  EXPECT_EQ(catalogueRequests(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineTabWalk,
    ::testing::Values(OnlineCase{"BackendCallsOn", 1, true, {"song-dem-1", "song-dem-2"}, false},
                      OnlineCase{"BackendCallsOff", 0, true, {}, true},
                      OnlineCase{"BackendDown", 1, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlayCase {
  const char* name;
  const char* fault;              // the backend's fault while the song is readied
  bool serverDown;                // the backend stops once the list is shown
  const char* breakFile;          // a file of the served content made unusable ("" for none)
  bool removeIt;                  // removed, else overwritten with bytes that are no audio or chart
  const char* toast;              // what the player is told; nullptr: the song plays
  std::vector<std::string> kept;  // what the data folder holds afterwards
};

// Play on a served song of the online tab: readied on the device through the backend, then
// played on the default stage; or, when that cannot be done, a toast that says why and a list
// that still works (the same press plays once the backend is sound again).
class ServedSongPlayWalk : public OnlineTabBase, public ::testing::WithParamInterface<PlayCase> {
 protected:
  ServedSongPlayWalk() : OnlineTabBase("served-song-play", servedCopy()) {}
  // A copy of the sample the cases may break.
  static std::filesystem::path servedCopy() {
    const auto copy = testsupport::processFolder("tmp", "served-song-content");
    std::filesystem::copy(std::filesystem::path(RHYTHM_SOURCE_DIR) / "tools/backend/sample", copy,
                          std::filesystem::copy_options::recursive);
    return copy;
  }
  void SetUp() override { open(1, true); }

  game::SongUI* rowOf(const std::string& id) {
    for (engine::Transform* child :
         world().find("UI/SafeArea/Scroller/Content")->transform().children()) {
      auto* ui = child->gameObject().getComponent<game::SongUI>();
      if (ui != nullptr && child->gameObject().activeSelf() && ui->songID == id) return ui;
    }
    return nullptr;
  }
  std::vector<std::string> dataFiles() {
    std::vector<std::string> found;
    const auto data = engine.services().files.dataFolder();
    for (const char* name :
         {"song-dem-1.json", "MusicData/song-dem-1_Inst.mp3", "MusicData/song-dem-1_Voices.mp3",
          "MusicData/song-dem-1_Inst.mp3.part", "MusicData/song-dem-1_Voices.mp3.part"})
      if (std::filesystem::exists(data / name)) found.push_back(name);
    return found;
  }
  void pressPlay() {
    game::SongUI* row = rowOf("song-dem-1");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(testsupport::tapUi(world(), *row->playButton));
  }
  void expectPlayed() {
    ASSERT_TRUE(reach("Game", 1200));
    leavePlayThroughPause();
    EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "song-dem-1");
    const auto music = engine.services().files.dataFolder() / "MusicData";
    EXPECT_TRUE(log.contains("load from directory :: path :: file://" +
                             (music / "song-dem-1_Inst.mp3").string()));
    EXPECT_TRUE(log.contains("load from directory :: path :: file://" +
                             (music / "song-dem-1_Voices.mp3").string()));
  }
};

TEST_P(ServedSongPlayWalk, PlayReadiesTheServedSongOrSaysWhyNot) {
  const PlayCase& c = GetParam();
  tap("UI/SafeArea/Tabs/TabOnline");
  ASSERT_TRUE(framesUntil([&] { return !shownRows().empty(); }, 600));
  frames(10);
  const auto broken = content / c.breakFile;
  const std::string original = *c.breakFile ? *engine::Files::readText(broken) : std::string();
  if (*c.breakFile && c.removeIt) std::filesystem::remove(broken);
  if (*c.breakFile && !c.removeIt) std::ofstream(broken, std::ios::binary) << "<html>no</html>";
  server->setFault(*backend::faultFromName(c.fault));
  if (c.serverDown) server->stop();

  pressPlay();
  if (c.toast == nullptr) {
    expectPlayed();
    EXPECT_EQ(dataFiles(), c.kept);
    return;
  }
  ASSERT_TRUE(framesUntil([&] { return testsupport::toastShown(c.toast); }, 1200)) << c.toast;
  frames(60);
  EXPECT_EQ(scene(), "LevelSelect");
  EXPECT_FALSE(world().findObjectOfType<game::FreePlayController>()->isEnteringScene);
  EXPECT_FALSE(game::AlphaLoading::HasInstance()) << "the overlay ended with the failure";
  EXPECT_EQ(dataFiles(), c.kept);
  if (c.serverDown) return;

  // Mended, the same press plays.
  server->setFault(backend::Fault::None);
  if (*c.breakFile) std::ofstream(broken, std::ios::binary) << original;
  pressPlay();
  expectPlayed();
}

const std::vector<std::string> kAllFiles{"song-dem-1.json", "MusicData/song-dem-1_Inst.mp3",
                                         "MusicData/song-dem-1_Voices.mp3"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ServedSongPlayWalk,
    ::testing::Values(
        PlayCase{"Plays", "none", false, "", false, nullptr, kAllFiles},
        PlayCase{"NoNetwork", "none", true, "", false, game::kServedChartToast, {}},
        PlayCase{"ErrorPage", "500", false, "", false, game::kServedChartToast, {}},
        PlayCase{"GarbageAnswer", "garbage", false, "", false, game::kServedChartToast, {}},
        PlayCase{"ChartNotServed",
                 "none",
                 false,
                 "charts/song-dem-1.json",
                 true,
                 game::kServedChartToast,
                 {}},
        PlayCase{"AudioMissing",
                 "none",
                 false,
                 "static/song-dem-1_Voices.mp3",
                 true,
                 game::kServedAudioToast,
                 {"song-dem-1.json", "MusicData/song-dem-1_Inst.mp3"}},
        PlayCase{"AudioNotSound",
                 "none",
                 false,
                 "static/song-dem-1_Inst.mp3",
                 false,
                 game::kServedAudioToast,
                 {"song-dem-1.json"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
