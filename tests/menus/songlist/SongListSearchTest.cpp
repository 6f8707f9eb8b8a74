/*
 * Tests the song list's search, its notice for no match, and favourites. Some tests type into the
 * real field through scripted input, others call SearchSongs() directly. A search depends on the
 * one before it: a keyword that extends lastSearchKeyword looks through the last result only,
 * while a shorter one, or one typed after that field was cleared, starts from the whole catalogue.
 * The order of calls within a test therefore matters.
 */
#include <string>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "src/data/GameStatic.h"
#include "src/data/Song.h"
#include "tests/menus/songlist/SongListWorld.h"

namespace game::testing {
namespace {

// Keeps the order of the songs, so comparing ids also checks how the results are ranked.
std::vector<std::string> ids(const std::vector<std::shared_ptr<Song>>& songs) {
  std::vector<std::string> out;
  for (const auto& song : songs) out.push_back(song->id);
  return out;
}

TEST_F(SongListScene, TypingWithoutAccentsFindsVietnameseNamesAndSingers) {
  openScreen();
  tap("SafeArea/Search/Field");
  // The field must have been tapped first to have the focus. The text arrives in the next frame,
  // and the search follows from typing alone, with no press of the search button.
  engine::ScriptedInput::of(world()).text(world().time().frameCount + 1, "SONG");
  frames(3);
  EXPECT_EQ(ids(list->listSongs), (std::vector<std::string>{"song-vo-bo", "bien-xanh", "hai-dang"}))
      << "the name match (\"Sóng Vỗ Bờ Đá\") first, then the singer's (\"Bờ Biển Sóng\")";
  ASSERT_NE(row("song-vo-bo"), nullptr) << "the rows show the result";
  EXPECT_FALSE(list->informText->gameObject().activeSelf());
  EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS) << "a search keeps the tab";
}

TEST_F(SongListScene, SearchTable) {
  openScreen();
  struct Case {
    std::string keyword;
    std::vector<std::string> found;
  };
  // The rows run in this order on one list, so each keyword meets the state left by the one
  // before; the third depends on following the second. The last rows, a lone symbol, bytes that
  // are not valid UTF-8 and a keyword of 5000 letters, must find nothing and do no harm.
  const std::vector<Case> cases = {
      {"pho dem", {"pho-dem"}},
      {"PHỐ ĐÊM", {"pho-dem"}},
      {"phố đêm rực", {"pho-dem"}},  // extends the last keyword: narrows the last result
      {"lang gio", {"tutorial", "nang-som"}},
      {"thành phố", {"pho-dem", "mua-ngau-hung", "nhip-cau-vong"}},
      {"zzz", {}},
      {"🎵", {}},
      {std::string("\xff\xfe\xc3", 3), {}},
      {std::string(5000, 'a'), {}},
  };
  for (const Case& c : cases) {
    // Cut to 20 bytes so that the 5000-letter keyword does not flood a failure message.
    SCOPED_TRACE(c.keyword.substr(0, 20));
    EXPECT_EQ(ids(list->SearchSongs(c.keyword)), c.found);
  }
  list->onToggleSearchBySongName();
  EXPECT_TRUE(list->lastSearchKeyword.empty()) << "a toggle starts the next search afresh";
}

// The two search-mode switches beside the field: a press flips the switch and starts the next
// search from the whole catalogue; names and singers are matched whatever their state.
TEST_F(SongListScene, TheSearchModeSwitchesStartTheNextSearchAfresh) {
  openScreen();
  for (const char* path : {"SafeArea/SearchModes/BySongName", "SafeArea/SearchModes/BySinger"}) {
    SCOPED_TRACE(path);
    auto* toggle = object(path)->getComponent<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // The field still holds "mua" on the second pass; without emptying it the typed text would
    // join the old.
    list->searchInputField->setText("");
    tap("SafeArea/Search/Field");
    engine::ScriptedInput::of(world()).text(world().time().frameCount + 1, "mua");
    frames(3);
    ASSERT_EQ(list->lastSearchKeyword, "mua");
    const bool wasOn = toggle->isOn;
    tap(path);
    EXPECT_NE(toggle->isOn, wasOn) << "the press flips the switch";
    EXPECT_EQ(toggle->graphic->enabled(), toggle->isOn) << "its mark shows it";
    EXPECT_TRUE(list->lastSearchKeyword.empty());
    // The switch cleared the last keyword but not the field, so the button searches for "mua"
    // again, this time from the whole catalogue.
    tap("SafeArea/Search/SearchButton");
    EXPECT_EQ(ids(list->listSongs), (std::vector<std::string>{"mua-ngau-hung", "hat-mua-thu"}))
        << "both names still match";
    // The second press puts the switch back, so the next pass starts with the modes as they were.
    tap(path);
    EXPECT_EQ(toggle->isOn, wasOn);
    EXPECT_TRUE(list->lastSearchKeyword.empty());
  }
}

TEST_F(SongListScene, ANarrowedSearchWidensAgainWhenTheKeywordShrinks) {
  openScreen();
  EXPECT_EQ(ids(list->SearchSongs("mua")),
            (std::vector<std::string>{"mua-ngau-hung", "hat-mua-thu"}));
  // "mua n" extends "mua", so it is looked up among the two songs just found and leaves one.
  EXPECT_EQ(ids(list->SearchSongs("mua n")), (std::vector<std::string>{"mua-ngau-hung"}));
  // "mu" does not extend "mua n". Searching the last result would give mua-ngau-hung alone and
  // miss suong-mu and hat-mua-thu.
  EXPECT_EQ(ids(list->SearchSongs("mu")),
            (std::vector<std::string>{"mua-ngau-hung", "suong-mu", "hat-mua-thu"}))
      << "a shorter keyword searches the whole catalogue again";
}

TEST_F(SongListScene, NoMatchShowsTheNoticeAndAnEmptySearchShowsTheTab) {
  openScreen();
  tap("SafeArea/Search/Field");
  engine::ScriptedInput::of(world()).text(world().time().frameCount + 1, "khong co bai nay");
  frames(3);
  EXPECT_TRUE(list->listSongs.empty());
  EXPECT_TRUE(list->informText->gameObject().activeSelf());
  EXPECT_TRUE(list->buttonOrderSong2->activeSelf());
  // Emptying the field is enough to bring the tab's list back; no button is pressed.
  list->searchInputField->setText("");
  frames(2);
  EXPECT_EQ(list->listSongs.size(), LevelController::ins->listSong.size() + 1)
      << "the all-songs tab again, with its notice row";
  EXPECT_FALSE(list->informText->gameObject().activeSelf());
}

TEST_F(SongListScene, TryAnotherKeywordClearsTheSearchAndTheFieldTakesTheNextTyping) {
  openScreen();
  tap("SafeArea/Search/Field");
  engine::ScriptedInput::of(world()).text(world().time().frameCount + 1, "khong co bai nay");
  frames(3);
  ASSERT_TRUE(list->buttonOrderSong2->activeSelf());
  // One tap does the whole reset: it empties the field, reloads the tab, hides the notice and its
  // button, and gives the field the focus.
  tap("SafeArea/OrderSong");
  frames(2);
  EXPECT_EQ(list->searchInputField->text(), "");
  EXPECT_EQ(list->listSongs.size(), LevelController::ins->listSong.size() + 1)
      << "the all-songs tab again, with its notice row";
  EXPECT_FALSE(list->buttonOrderSong2->activeSelf());
  EXPECT_FALSE(list->informText->gameObject().activeSelf());
  EXPECT_TRUE(list->searchInputField->isFocused());
  engine::ScriptedInput::of(world()).text(world().time().frameCount + 1, "pho dem");
  frames(3);
  EXPECT_EQ(ids(list->listSongs), (std::vector<std::string>{"pho-dem"}))
      << "typed without tapping the field again";
}

TEST_F(SongListScene, FavouritesAreMarkedListedAndKeptAcrossARestart) {
  openScreen();
  SongUI* tutorial = row("tutorial");
  ASSERT_NE(tutorial, nullptr);
  tapRow(tutorial, "Favourite");
  EXPECT_TRUE(GameStatic::isFavoriteSong("tutorial"));
  EXPECT_TRUE(toastShown("Thêm bài hát vào yêu thích thành công !"));
  tap("SafeArea/Tabs/TabFavourite");
  // The favourites tab shows just the marked song, with no notice row added as in the all-songs
  // tab.
  EXPECT_EQ(ids(list->listSongs), std::vector<std::string>{"tutorial"});
  EXPECT_TRUE(screen->tabFavoriteSongs->active);
  EXPECT_FALSE(screen->tabAllSongs->active);

  // What the next start of the game reads from the data folder.
  {
    // A second Preferences object reads the file afresh, so this passes only if the press has
    // already saved to disk. The inner block closes it before the next tap changes the same key.
    engine::Preferences stored(folder / engine::Preferences::kDefaultFileName);
    EXPECT_EQ(stored.getInt("favorite_song_tutorial"), 1);
  }
  // The row is looked up again because changing the tab may have given its view to another song.
  // The same button now removes the mark.
  tapRow(row("tutorial"), "Favourite");
  EXPECT_FALSE(GameStatic::isFavoriteSong("tutorial"));
  EXPECT_TRUE(toastShown("Xoá khỏi yêu thích!"));
}

}  // namespace
}  // namespace game::testing
