#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/ui/SceneController.h"

namespace game {

class ListSongController;
class SongUI;
class TabHeader;

// The free-play screen: tab switching, the menu music and the overlay ended at start, the way
// back to mode select, the new-song popup, and the game entry of the rows (run here, so that a
// row reused while the entry waits changes nothing).
class FreePlayController : public SceneController {
 public:
  static constexpr const char* kBackScene = "ModeSelect";
  static constexpr float kPopupTime = 0.5f;

  engine::Ref<engine::GameObject> unlockSongScreen;
  engine::Ref<TabHeader> tabAllSongs;
  engine::Ref<TabHeader> tabNewsSongs;
  engine::Ref<TabHeader> tabFavoriteSongs;
  engine::Ref<TabHeader> tabYoutubeSongs;
  engine::Ref<SongUI> unlockSongUI;
  engine::Ref<ListSongController> listSongController;
  int headerTabDefault = 1;
  std::string menuMusic = "menuMusic";

  std::string unlockSongID;
  std::vector<std::string> unlockSongList;
  int selectedTab = -1;

  void fields(engine::Fields& f) override;
  void start() override;
  // A play that failed stopped the list's music on its press.
  void OnGameEntryFailed() override;

  void selectListSong(int tab);
  void OnBackButtonClick();
  void hideUnlockSongScreen();
  void checkAndShowUnlockSong();

  // Enters the play scene for a run a row has just started.
  void EnterSong(std::shared_ptr<Song> song);
  // Readies a served song on the device and enters the play scene with it; when it cannot be
  // readied the player is told why and the list stays usable.
  void EnterServedSong(std::shared_ptr<Song> song);

 private:
  void showPopup(const std::shared_ptr<Song>& song);
  engine::Routine EnterServedSongRoutine(std::shared_ptr<Song> song);
};

}  // namespace game
