#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingListView.h"

namespace engine {
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

struct Song;
struct SongData;
class SongUI;

// The free-play list: builds the rows of a tab (with the notice row before the first song still
// to earn), answers the recycling list view, searches names without diacritics and keeps the
// scroll position across a disable.
class ListSongController : public engine::Component, public engine::RecyclingListDataSource {
 public:
  static constexpr int ALL_SONGS = 1;
  static constexpr int FAVOURITE_SONGS = 2;
  static constexpr int SEARCH_SONGS = 3;
  static constexpr int YOUTUBE_SONGS = 4;
  static constexpr int NEWS_SONGS = 5;
  static constexpr int kNoNotice = 9999;
  static constexpr float kNoticeHeight = 120;
  static constexpr float kRowHeight = 400;
  static constexpr float kListZ = 220;
  static constexpr const char* kNoticeId = "text_notice";

  // Filled at start-up from the story catalogue (SetUpLists): the built-in songs, those
  // unlocked from the start, and the built-in songs of the news tab.
  static inline std::vector<std::string> listSongIds;
  static inline std::vector<std::string> listSongIdsDefaultUnlock;
  static inline std::vector<std::string> listNewsSongIds;
  static inline std::vector<std::shared_ptr<Song>> visibleSongs;
  static inline std::vector<std::string> newsSongIds;
  static inline std::vector<std::shared_ptr<Song>> onlineSongs;

  // Fills the static lists from the catalogue; the news tab shows the built-in ones of its ids.
  static void SetUpLists(const SongData& catalogue);

  engine::Ref<engine::RecyclingListView> scroller;
  engine::Ref<SongUI> songTemplate;
  engine::Ref<SongUI> textNoticeSongTemplate;
  engine::Ref<engine::Slider> verticalSlider;
  engine::Ref<engine::InputField> searchInputField;
  engine::Ref<engine::Toggle> toggleSearchSong;
  engine::Ref<engine::Toggle> toggleSearchSinger;
  engine::Ref<engine::Text> informText;
  engine::Ref<engine::GameObject> buttonOrderSong2;
  std::shared_ptr<SongData> songData;

  int currentTab = 0;
  std::vector<std::shared_ptr<Song>> listSongs;
  std::vector<std::shared_ptr<Song>> listSongsSearched;
  std::string lastSearchKeyword;
  int noticeRowIndex = kNoNotice;
  int savedStartIndex = 0;

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

  void loadListSong(int tab, bool jump);
  void searchSong();
  void searchSongValueChange();
  void onToggleSearchBySongName();
  void onToggleSearchBySinger();
  // The button under a search without matches: the search is cleared (the list shows the tab
  // again) and the field takes the typing.
  void tryAnotherKeyword();
  void reload();
  void reloadData();
  void unlockAllSong();
  std::vector<std::shared_ptr<Song>> SearchSongs(const std::string& keyword, int tab = 0);

  std::shared_ptr<Song> getSongByID(const std::string& id) const;
  std::shared_ptr<Song> getNextSong(const std::string& id) const;
  std::shared_ptr<Song> getPreviousSong(const std::string& id) const;
  int getStarOfNextSong(const std::string& id) const;
  int getStarOfLastSong(const std::string& id) const;
  static int GetSongIndex(const std::string& id);
  int getFirstSongLock() const;

  int numberOfRows(engine::RecyclingListView& list) override;
  float rowHeight(engine::RecyclingListView& list, int row) override;
  engine::GameObject* rowView(engine::RecyclingListView& list, int row) override;

  void OnScrollRect();
  void OnVerticalSlide(float value);

 private:
  // The online tab's songs from the backend, or the "needs network" toast.
  void RequestOnlineSongs();
  static bool isNoticeFor(const Song& song, const Song& previous);
  std::shared_ptr<Song> noticeSong_;
  uint64_t scrollListener_ = 0;
  uint64_t sliderListener_ = 0;
};

}  // namespace game
