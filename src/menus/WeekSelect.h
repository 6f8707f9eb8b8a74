#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BannerAds;
class HighScore;

// The story week picker of the mode-select screen: the week's tracks, title and best score,
// and its start button or lock group; past the local weeks, house banners of missing weeks.
class WeekSelect : public engine::Component {
 public:
  engine::Ref<HighScore> highScore;
  std::vector<engine::Ref<engine::Text>> listTracks;
  engine::Ref<engine::Text> currentWeek;
  engine::Ref<engine::GameObject> gNextWeek;
  engine::Ref<engine::GameObject> gPrevWeek;
  engine::Ref<engine::GameObject> gLockWeek;
  engine::Ref<engine::GameObject> gStartGame;
  engine::Ref<BannerAds> bannerAds;

  void fields(engine::Fields& f) override;
  void onEnable() override;

  void NextWeek();
  void PrevWeek();
  // Shows the run's current week; false when that week cannot be shown and is to be skipped.
  bool RefreshWeek();

  // Whether the week has local songs to start (a banner week has none).
  static bool HasSongs(int week);

 private:
  // Steps the run's week by `step` to the next week that can be shown. When there is none,
  // the week shown stays the run's week, so start acts on what the player sees.
  void Step(int step);
  bool RefreshBanner(int week);
};

}  // namespace game
