#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/online/BannerAds.h"

namespace engine {
class Text;
}

namespace game {

struct Song;
class NumberRunning;

// The result screen's text (song, score, high score, misses, accuracy, estimated percentile),
// its house banner and the store-review request, set up once when the screen first shows.
class ZemboGameResult : public engine::Component {
 public:
  engine::Ref<engine::Text> txtResult;
  engine::Ref<BannerAds> banner;
  // Optional: counts the song's score up from 0 when the screen opens.
  engine::Ref<NumberRunning> scoreRunning;
  static constexpr float kScoreRunSeconds = 1.2f;

  void fields(engine::Fields& f) override;
  void start() override;

  void UpdateInfo();

  // 200 - accuracy - perfect share, cut to a whole number and kept within 1..99.
  static int TopPercent(float accuracy, float perfectPercent);

 private:
  void SetUpBanner(const Song& song);
};

}  // namespace game
