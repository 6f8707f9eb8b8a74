#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct Song;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;

// One row of the free-play list (and the song card of its unlock popup): number, name, singer,
// stars, high score, favourite mark, and play or unlock by rewarded video.
class SongUI : public engine::Component {
 public:
  static constexpr const char* kDifficultText = "Difficult";

  engine::Ref<engine::Text> indexTxt;
  engine::Ref<engine::Text> songNameTxt;
  engine::Ref<engine::Text> singerTxt;
  engine::Ref<engine::Text> numVoteTxt;
  engine::Ref<engine::Text> rankText;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  engine::Ref<TabHeader> favoriteStar;
  engine::Ref<engine::GameObject> guildText;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<engine::GameObject> unlockButton;
  engine::Ref<engine::GameObject> iconLock;
  engine::Ref<engine::GameObject> gSelectMode;
  engine::Ref<engine::Text> numAdsRemainText;
  engine::Ref<engine::Image> mainBackground;
  engine::Ref<engine::Image> tabHeader;
  // Locked colour, unlocked colour.
  std::vector<engine::Color> backgroundColor{engine::Color{0.35f, 0.33f, 0.4f, 1},
                                             engine::Color{0.24f, 0.2f, 0.45f, 1}};
  engine::Ref<engine::Image> avatar;
  engine::Ref<SelectMode> selectMode;
  engine::Ref<SwapCharacterSelect> swapCharacterSelect;

  std::string songID;
  std::shared_ptr<Song> song;
  int totalNumAdsToUnlock = 0;

  void fields(engine::Fields& f) override;
  void onEnable() override;

  void SetInfo(const std::string& number, std::shared_ptr<Song> info, int stars, int adsRemaining,
               bool favourite, bool unlocked, int adsNeeded);
  void SetInfo(const std::string& number, const std::string& songName, const std::string& singer,
               int stars, const std::string& songId, int adsRemaining, bool favourite,
               bool unlocked, int adsNeeded);
  void updateInfo(std::shared_ptr<Song> info);

  void Play();
  void viewAdsToUnlock();
  void toggleLikeSong();
  void SetVoteNumber(int number);
  void DownloadSong() {}
  void ShowLeaderBoard() {}

  void SetLockState(bool unlocked, int adsRemaining);
  void PlaySong();

 private:
  void showStars(int stars);
  // One counted video for `id` (the row may show another song by now).
  void OnUnlockAdRewarded(const std::string& id, std::shared_ptr<Song> rowSong, int target);
  // Counts a video; true when it completed the unlock.
  bool countVideo(const std::string& id, int target);
  void PlaySongOf(std::shared_ptr<Song> rowSong, const std::string& id);
};

}  // namespace game
