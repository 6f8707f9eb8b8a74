#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/gameplay/hud/TimeCountDown.h"

namespace game {

// The revival offer: shown when health has run out, it counts three seconds and then plays a
// rewarded interstitial; the reward revives the player, anything else ends the game.
class ReplayGame : public engine::Component {
 public:
  static constexpr int kCountDownSeconds = 3;

  engine::Ref<TimeCountDown> txtCountDown;

  void fields(engine::Fields& f) override;
  void onEnable() override;

  void OnCountDownEnd(bool ignored);
  void ShowAdsRewardToRevival();
  // Also the offer's skip button.
  void Skip();
};

}  // namespace game
