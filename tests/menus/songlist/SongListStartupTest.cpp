#include <string>
#include <vector>

#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/Song.h"
#include "tests/menus/songlist/SongListWorld.h"

namespace game::testing {
namespace {

// What the game's start-up fills from the catalogue, seen on a fresh install.
TEST_F(SongListScene, AFreshInstallKnowsItsBuiltInSongsAndDefaultSong) {
  openScreen();
  ASSERT_FALSE(LevelController::ins->listSong.empty());
  EXPECT_EQ(GameConfig::defaultSongId, "tutorial") << "the first built-in song";
  EXPECT_EQ(GameStatic::getLastSongID(), "tutorial") << "the last song's default";
  struct Case {
    const char* id;
    bool hasData;  // its chart ships with the game
  } cases[] = {{"tutorial", true},
               {"nang-som", true},
               {"hat-mua-thu", true},
               {"rung-truc", false},  // from the week pack
               {"no-such-song", false}};
  for (const Case& c : cases) EXPECT_EQ(GameStatic::hasSongData(c.id), c.hasData) << c.id;

  // Unlocked from the start: the catalogue's default list, and nothing else on a fresh install.
  EXPECT_EQ(ListSongController::listSongIdsDefaultUnlock, std::vector<std::string>{"tutorial"});
  SongUI* first = row("tutorial");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->playButton->activeSelf());
  EXPECT_TRUE(GameStatic::isSongUnlock("tutorial"));
}

// The news tab lists the catalogue's news songs, in the catalogue's order.
TEST_F(SongListScene, TheNewsTabListsTheCataloguesNewsSongs) {
  openScreen();
  tap("SafeArea/Tabs/TabNews");
  std::vector<std::string> shown;
  for (const auto& song : list->listSongs) shown.push_back(song->id);
  EXPECT_EQ(shown, (std::vector<std::string>{"hat-mua-thu", "giai-dieu-xa", "dan-bau-dien",
                                             "hai-dang", "song-vo-bo", "bien-xanh"}));
  EXPECT_NE(row("hat-mua-thu"), nullptr) << "the rows show them";
}

// An unlock made outside the list (a reward, a random unlock) shows on the rows at once.
TEST_F(SongListScene, AnUnlockElsewhereRefreshesTheShownRows) {
  openScreen();
  SongUI* locked = row("nang-som");
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->unlockButton->activeSelf()) << "locked on a fresh install";
  GameStatic::UnlockSong("nang-som");
  frames(2);
  SongUI* unlocked = row("nang-som");
  ASSERT_NE(unlocked, nullptr);
  EXPECT_TRUE(unlocked->playButton->activeSelf());
  EXPECT_FALSE(unlocked->unlockButton->activeSelf());

  const size_t before = GameStatic::getListSongUnLocked().size();
  GameStatic::unlockRandomSong();
  frames(2);
  ASSERT_EQ(GameStatic::getListSongUnLocked().size(), before + 1);
  size_t shownOpen = 0, shownUnlocked = 0;
  engine::GameObject* content = object("SafeArea/Scroller/Content");
  for (engine::Transform* child : content->transform().children()) {
    auto* ui = child->gameObject().getComponent<SongUI>();
    if (ui == nullptr || !child->gameObject().activeSelf() || ui->songID.empty() ||
        ui->songID == ListSongController::kNoticeId || (ui->song && ui->song->IsOnline))
      continue;
    shownUnlocked += GameStatic::isSongUnlock(ui->songID);
    shownOpen += ui->playButton->activeSelf();
  }
  EXPECT_EQ(shownOpen, shownUnlocked) << "every shown row agrees with the store";
}

}  // namespace
}  // namespace game::testing
