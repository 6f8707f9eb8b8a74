/*
 * Decides which songs the list shows and feeds them to a recycling list view as its data source.
 * Every change of content goes through loadListSong, which rebuilds listSongs for a tab or a
 * search and then has the view ask for row count, heights and row objects again. Row numbers are
 * therefore indexes into listSongs, where one row may be a notice instead of a song. The scroll
 * position and a slider are kept in step by a pair of listeners. Lookups by id and by neighbour
 * use the run's own song order, not the rows on screen.
 */
#include "src/menus/ListSongController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/data/GameConfig.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/data/Song.h"
#include "src/data/SongData.h"
#include "src/foundation/CaseMapping.h"
#include "src/foundation/StringUtils.h"
#include "src/menus/OnlineSongs.h"
#include "src/menus/SongListShared.h"
#include "src/menus/SongUI.h"

namespace game {

namespace {

// The static empty list lets this return a reference even without a LevelController, so callers
// can loop over it without a null test.
const std::vector<std::shared_ptr<Song>>& runSongs() {
  static const std::vector<std::shared_ptr<Song>> none;
  return LevelController::ins ? LevelController::ins->listSong : none;
}

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// Compares pointers, not ids: two Song objects with the same id count as different.
bool contains(const std::vector<std::shared_ptr<Song>>& songs, const std::shared_ptr<Song>& s) {
  return std::find(songs.begin(), songs.end(), s) != songs.end();
}

// Lower-cased by code point (every Vietnamese letter included); bad bytes pass as they are.
bool matches(const std::string& text, const std::string& lowerKeyword) {
  // The keyword must come in lower case already, since only the text is lowered here. An empty
  // keyword matches every text.
  return casemap::toLower(text).find(lowerKeyword) != std::string::npos;
}

// Returns -1 for an unknown id, which the callers test before they index.
int songIndex(const std::string& id) {
  const auto& songs = runSongs();
  for (size_t i = 0; i < songs.size(); ++i)
    if (songs[i]->id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

void ListSongController::SetUpLists(const SongData& catalogue) {
  // The built-in ids must be set first, as the news ids below are checked against them.
  listSongIds = catalogue.BuiltInSongIds();
  listSongIdsDefaultUnlock = catalogue.defaultUnlockSongIds;
  listNewsSongIds.clear();
  for (const std::string& id : catalogue.newsSongIds) {
    if (std::find(listSongIds.begin(), listSongIds.end(), id) != listSongIds.end()) {
      listNewsSongIds.push_back(id);
    } else {
      engine::logWarning("News song {} is not a built-in song; left out of the news tab", id);
    }
  }
  newsSongIds = listNewsSongIds;
}

void ListSongController::RequestOnlineSongs() {
  // The callback captures nothing and looks up the list when the answer comes, so it doesn't
  // depend on the list that asked. A false return means that no request went out, and the player
  // gets the toast at once.
  const bool asked = OnlineSongs::Request([](bool ok) {
    if (!ok) {
      ShowSongListToast(OnlineSongs::kNeedsNetworkToast);
      return;
    }
    // The served songs show when the player is on the online tab, of the list on screen now:
    // one made after the player left and came back while the answer was on its way asks no
    // second time.
    ListSongController* shown =
        GameStatic::ins ? GameStatic::ins->listSongController.get() : nullptr;
    if (shown != nullptr && shown->currentTab == YOUTUBE_SONGS)
      shown->loadListSong(YOUTUBE_SONGS, false);
  });
  if (!asked) ShowSongListToast(OnlineSongs::kNeedsNetworkToast);
}

void ListSongController::fields(engine::Fields& f) {
  f("scroller", scroller)("songTemplate", songTemplate)("textNoticeSongTemplate",
                                                        textNoticeSongTemplate);
  f("verticalSlider", verticalSlider)("searchInputField", searchInputField)(
      "toggleSearchSong", toggleSearchSong)("toggleSearchSinger", toggleSearchSinger);
  f("informText", informText)("buttonOrderSong2", buttonOrderSong2)("songData", songData);
}

void ListSongController::awake() {
  noticeSong_ = std::make_shared<Song>(kNoticeId, "", "", "", false, false, true, true);
  if (GameStatic::ins) GameStatic::ins->listSongController = this;
}

void ListSongController::start() {
  if (!songData && GameStatic::ins) songData = GameStatic::ins->songData;
  // Covers a GameStatic that did not exist yet when awake ran.
  if (GameStatic::ins) GameStatic::ins->listSongController = this;
  if (engine::RecyclingListView* list = scroller.get())
    scrollListener_ =
        list->scrollRect().onValueChanged.add([this](engine::Vector2) { OnScrollRect(); });
  if (engine::Slider* slider = verticalSlider.get())
    sliderListener_ = slider->onValueChanged.add([this](float v) { OnVerticalSlide(v); });
  // SearchSongs matches against these converted names, so they are filled before any search can
  // run.
  for (const auto& song : runSongs()) song->UpdateUnicodeNames();
  // The all-songs and favourites tabs are built from this list; the search and news tabs go
  // through the run's full list.
  visibleSongs.clear();
  for (const auto& song : runSongs())
    if (song->week <= GameConfig::maxWeekInGame) visibleSongs.push_back(song);
  reloadData();
}

// Keeps the first row on display for reloadData to return to, with a negative index stored as 0.
void ListSongController::onDisable() {
  if (engine::RecyclingListView* list = scroller.get())
    savedStartIndex = std::max(list->startRowIndex(), 0);
}

// Both listeners capture this, so they must be removed before the object goes, or a later scroll
// or slide would call into a dead controller.
void ListSongController::onDestroy() {
  if (engine::RecyclingListView* list = scroller.get())
    list->scrollRect().onValueChanged.removeById(scrollListener_);
  if (engine::Slider* slider = verticalSlider.get())
    slider->onValueChanged.removeById(sliderListener_);
}

// The notice belongs before a song that is still locked, still needs at least one ad, and has too
// few stars on both itself and the song before it. With 3 ads needed, 2 watched leaves 1 and the
// notice can show; 3 watched leaves 0 and it can't.
bool ListSongController::isNoticeFor(const Song& song, const Song& previous) {
  const int needStars = GameConfig::numberStarsToUnlockSong;
  return !GameStatic::isSongUnlock(song.id) &&
         GameConfig::numberAdsToUnlockSong - GameStatic::getNumberAdsOfSong(song.id) >= 1 &&
         GameStatic::getHighScoreStar(song.id) < needStars &&
         GameStatic::getHighScoreStar(previous.id) < needStars;
}

void ListSongController::loadListSong(int tab, bool jump) {
  const std::string keyword = searchInputField ? searchInputField->text() : std::string();
  // A search doesn't change currentTab, so emptying the search field brings back the tab the
  // player was on.
  if (tab == SEARCH_SONGS && keyword.empty()) tab = currentTab;
  show(buttonOrderSong2.get(), false);
  if (engine::Text* inform = informText.get()) inform->gameObject().setActive(false);
  listSongs.clear();
  // rowHeight and rowView read this index, so one left from the last list would give an ordinary
  // song the notice's height.
  noticeRowIndex = kNoNotice;
  int firstLock = 0;
  switch (tab) {
    case ALL_SONGS:
      currentTab = ALL_SONGS;
      for (size_t i = 0; i < visibleSongs.size(); ++i) {
        // The first song never gets a notice, as it has no song before it to compare with. Exactly
        // i songs have been added by now, so i is also the notice's own row.
        if (noticeRowIndex == kNoNotice && i > 0 &&
            isNoticeFor(*visibleSongs[i], *visibleSongs[i - 1])) {
          noticeRowIndex = static_cast<int>(i);
          listSongs.push_back(noticeSong_);
        }
        listSongs.push_back(visibleSongs[i]);
      }
      firstLock = GameStatic::getFirstSongLock();
      break;
    case FAVOURITE_SONGS:
      currentTab = FAVOURITE_SONGS;
      for (const auto& song : visibleSongs)
        if (GameStatic::isFavoriteSong(song->id) && !contains(listSongs, song))
          listSongs.push_back(song);
      break;
    case SEARCH_SONGS:
      listSongs = SearchSongs(keyword, tab);
      if (listSongs.empty()) {
        if (engine::Text* inform = informText.get()) inform->gameObject().setActive(true);
        show(buttonOrderSong2.get(), true);
      }
      break;
    case YOUTUBE_SONGS:
      currentTab = YOUTUBE_SONGS;
      // With nothing fetched yet the tab shows empty for now, and the callback of
      // RequestOnlineSongs loads it again when the songs are there.
      listSongs = onlineSongs;
      if (onlineSongs.empty()) RequestOnlineSongs();
      break;
    case NEWS_SONGS:
      currentTab = NEWS_SONGS;
      // The ids set the order of the rows. An id without a song in the run adds no row.
      for (const std::string& id : newsSongIds)
        for (const auto& song : runSongs())
          if (song->id == id) {
            listSongs.push_back(song);
            break;
          }
      break;
    default:
      break;
  }
  engine::RecyclingListView* list = scroller.get();
  if (list == nullptr) return;
  list->setDataSource(this);
  list->reloadData();
  list->setContentZ(kListZ);
  // The key is deleted on first sight, so the toast comes once. On the all-songs tab the return
  // also skips the jump to the first locked song.
  if (Prefs::getInt(PrefKeys::recentAddNewSongs) == 1) {
    Prefs::deleteKey(PrefKeys::recentAddNewSongs);
    if (currentTab == ALL_SONGS) {
      list->jumpToRow(0);
      ShowSongListToast("New songs update!!!");
      return;
    }
  }
  // Only the all-songs tab sets firstLock. A value of 7 jumps to row 5, which leaves two rows in
  // view above it; a value of 1 would give -1 and is held at row 0.
  if (firstLock >= 1 && jump)
    list->jumpToRow(std::max(firstLock - 2, 0), 0, 0, true, engine::Ease::InOutQuad, 0);
  else
    list->jumpToRow(0);
}

void ListSongController::searchSong() { loadListSong(SEARCH_SONGS, false); }
void ListSongController::searchSongValueChange() { loadListSong(SEARCH_SONGS, false); }
// Forgetting the last keyword makes the next search start from all songs instead of the last
// result.
void ListSongController::onToggleSearchBySongName() { lastSearchKeyword.clear(); }
void ListSongController::onToggleSearchBySinger() { lastSearchKeyword.clear(); }

void ListSongController::tryAnotherKeyword() {
  engine::InputField* field = searchInputField.get();
  if (field == nullptr) return;
  field->setText("");
  engine::EventSystem::of(world()).setSelected(&field->gameObject());
}

void ListSongController::reload() {
  if (engine::RecyclingListView* list = scroller.get()) list->reloadData();
}

void ListSongController::reloadData() {
  // Read before loadListSong, which deletes the key. When it was 1, the list stays at the top and
  // the saved position is not restored.
  const int recent = Prefs::getInt(PrefKeys::recentAddNewSongs);
  loadListSong(currentTab, false);
  engine::RecyclingListView* list = scroller.get();
  // A saved index of 4 jumps to row 5, and only if endRowIndex has reached 5.
  if (recent != 1 && list != nullptr && list->endRowIndex() >= savedStartIndex + 1)
    list->jumpToRow(savedStartIndex + 1);
}

void ListSongController::unlockAllSong() {
  if (!songData) {
    engine::logError("Song Data is null");
    return;
  }
  // Only the run's songs are marked as unlocked; songData serves as a check here and is not read.
  for (const auto& song : runSongs()) GameStatic::setSongStatus(song->id, 1);
  loadListSong(ALL_SONGS, true);
}

std::vector<std::shared_ptr<Song>> ListSongController::SearchSongs(const std::string& text, int) {
  const std::string keyword = StringUtils::ConvertStringToUnUnicode(text);
  const std::string lower = casemap::toLower(keyword);
  // A keyword that extends the last one narrows the last result.
  const bool narrowing =
      !lastSearchKeyword.empty() && keyword.find(lastSearchKeyword) != std::string::npos;
  const std::vector<std::shared_ptr<Song>> source = narrowing ? listSongsSearched : runSongs();
  std::vector<std::shared_ptr<Song>> found;
  // Songs that match by name come first, then those that match by singer alone; the contains test
  // keeps a song that matches both from showing twice.
  for (const auto& song : source)
    if (matches(song->songNameUnicode, lower)) found.push_back(song);
  for (const auto& song : source)
    if (matches(song->singerUnicode, lower) && !contains(found, song)) found.push_back(song);
  listSongsSearched = found;
  lastSearchKeyword = keyword;
  return found;
}

// The run's songs are searched before the online ones, so they win when an id is in both.
std::shared_ptr<Song> ListSongController::getSongByID(const std::string& id) const {
  const int i = songIndex(id);
  if (i >= 0) return runSongs()[static_cast<size_t>(i)];
  for (const auto& song : onlineSongs)
    if (song->id == id) return song;
  return nullptr;
}

// Null stands for both an unknown id and the last song: with 10 songs, index 9 has no next.
std::shared_ptr<Song> ListSongController::getNextSong(const std::string& id) const {
  const int i = songIndex(id);
  const auto& songs = runSongs();
  if (i < 0 || i + 1 >= static_cast<int>(songs.size())) return nullptr;
  return songs[static_cast<size_t>(i + 1)];
}

std::shared_ptr<Song> ListSongController::getPreviousSong(const std::string& id) const {
  const int i = songIndex(id);
  if (i <= 0) return nullptr;
  return runSongs()[static_cast<size_t>(i - 1)];
}

// 0 can mean that there is no next song as well as a next song without stars.
int ListSongController::getStarOfNextSong(const std::string& id) const {
  const auto next = getNextSong(id);
  return next ? GameStatic::getHighScoreStar(next->id) : 0;
}

int ListSongController::getStarOfLastSong(const std::string& id) const {
  const auto previous = getPreviousSong(id);
  return previous ? GameStatic::getHighScoreStar(previous->id) : 0;
}

int ListSongController::GetSongIndex(const std::string& id) { return songIndex(id); }

int ListSongController::getFirstSongLock() const { return GameStatic::getFirstSongLock(); }

int ListSongController::numberOfRows(engine::RecyclingListView&) {
  return static_cast<int>(listSongs.size());
}

float ListSongController::rowHeight(engine::RecyclingListView&, int row) {
  return row == noticeRowIndex ? kNoticeHeight : kRowHeight;
}

engine::GameObject* ListSongController::rowView(engine::RecyclingListView& list, int row) {
  if (row < 0 || row >= static_cast<int>(listSongs.size())) return nullptr;
  const std::shared_ptr<Song>& song = listSongs[static_cast<size_t>(row)];
  // The notice row is returned as its template made it, with no song data set.
  if (song->id == kNoticeId) {
    SongUI* notice = textNoticeSongTemplate.get();
    return notice != nullptr ? list.getRowView(notice->gameObject()) : nullptr;
  }
  SongUI* rowTemplate = songTemplate.get();
  if (rowTemplate == nullptr) return nullptr;
  engine::GameObject* view = list.getRowView(rowTemplate->gameObject());
  SongUI* ui = view != nullptr ? view->getComponent<SongUI>() : nullptr;
  if (ui == nullptr) return view;
  const bool unlocked = GameStatic::isSongUnlocked(*song);
  // An online song carries its own price in ads; for the others it depends on how many songs are
  // unlocked so far.
  const int adsNeeded =
      song->IsOnline ? song->costAds
                     : GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
  const int adsRemaining = song->unlock ? 0 : adsNeeded - GameStatic::getNumberAdsOfSong(song->id);
  // The notice takes a row but no number: with it at row 3, rows 0 to 2 read 1 to 3 and row 4
  // reads 4.
  const int number = row < noticeRowIndex ? row + 1 : row;
  ui->SetInfo(std::to_string(number), song, GameStatic::getHighScoreStar(song->id), adsRemaining,
              GameStatic::isFavoriteSong(song->id), unlocked, adsNeeded);
  return view;
}

void ListSongController::OnScrollRect() {
  engine::RecyclingListView* list = scroller.get();
  engine::Slider* slider = verticalSlider.get();
  if (list == nullptr || slider == nullptr || !list->scrollRect().vertical) return;
  // Set without notifying, since the slider's listener would otherwise write the value straight
  // back to the scroll position.
  slider->setValueWithoutNotify(list->scrollRect().verticalNormalizedPosition());
}

void ListSongController::OnVerticalSlide(float value) {
  if (engine::RecyclingListView* list = scroller.get())
    list->scrollRect().setVerticalNormalizedPosition(value);
}

}  // namespace game
