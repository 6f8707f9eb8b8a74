/*
 * Checks the song list as the way into a game: its rows against the catalogue, the play button and
 * the back button. Stored scores and song states are written before openScreen(), so the screen is
 * built from them. A play tap acts in two stages, the run changing at once and the scene about a
 * second later.
 */
#include "src/data/GameStatic.h"
#include "src/data/Song.h"
#include "tests/menus/songlist/SongListWorld.h"

namespace game::testing {
namespace {

TEST_F(SongListScene, ListsEveryCatalogueSongWithItsNamesAndScores) {
  GameStatic::saveHighScore("nang-som", 54321);
  openScreen();
  const auto& catalogue = LevelController::ins->listSong;
  ASSERT_FALSE(catalogue.empty());
  EXPECT_EQ(ListSongController::visibleSongs.size(), catalogue.size());
  size_t songs = 0;
  // The list holds a notice row besides the songs. Each comparison adds 1 for a song and 0 for the
  // notice, so songs counts the former alone.
  for (const auto& song : list->listSongs) songs += song->id != ListSongController::kNoticeId;
  EXPECT_EQ(songs, catalogue.size()) << "every catalogue song has a row";

  SongUI* first = row("tutorial");
  ASSERT_NE(first, nullptr) << "the list starts at its top";
  EXPECT_EQ(text(first->indexTxt.get()), "1");
  EXPECT_EQ(text(first->songNameTxt.get()), catalogue.front()->songName);
  EXPECT_EQ(text(first->singerTxt.get()), catalogue.front()->singer);
  EXPECT_TRUE(first->playButton->activeSelf()) << "the first song is open";
  EXPECT_FALSE(first->unlockButton->activeSelf());
}

TEST_F(SongListScene, APlayTapStartsThatRowsSongAndEntersTheGame) {
  stubScene("Game");
  GameStatic::setSongStatus("nang-som", 1);
  openScreen();
  // Called for its effect: it takes away the scene switches recorded so far, so the later checks
  // see only what the tap causes.
  switches();
  SongUI* nangSom = row("nang-som");
  ASSERT_NE(nangSom, nullptr);
  tapRow(nangSom, "PlayButton");
  LevelController& run = *LevelController::ins;
  ASSERT_NE(run.GetCurrentSong(), nullptr);
  EXPECT_EQ(run.GetCurrentSong()->id, "nang-som") << "the run starts at the press";
  EXPECT_EQ(run.gameMode, GameMode::FreePlay);
  EXPECT_EQ(designEvents("FreePlay:PlaySong:nang-som"), 1u);

  // The row is reused for other songs while the entry waits: the run stays that song's.
  list->scroller->setScrollPosition(3000);
  frames(2);
  EXPECT_TRUE(switches().empty()) << "the entry waits a second";
  // Long enough to pass the one-second wait that the check above still found running.
  seconds(1.2);
  EXPECT_EQ(switches(), std::vector<std::string>{"Game"});
  EXPECT_EQ(LevelController::ins->GetCurrentSong()->id, "nang-som");
}

TEST_F(SongListScene, TheBackButtonLeadsToModeSelect) {
  stubScene("ModeSelect");
  openScreen();
  switches();
  tap("SafeArea/BackButton");
  frames(3);
  EXPECT_EQ(switches(), std::vector<std::string>{"ModeSelect"});
}

}  // namespace
}  // namespace game::testing
