/*
 * Runs a load directly or through the ad manager's two callbacks, with a one-shot wrapper between
 * them.
 */
#include "src/ui/InterstitialGate.h"

#include <memory>

#include "src/data/GameConfig.h"
#include "src/data/PlayCounter.h"
#include "src/online/AdsManager.h"

namespace game {

void PassInterstitialGate(std::function<void()> load) {
  if (PlayCounter::GetGamesPlayed() < GameConfig::minGamePlaysBeforeTransitionAds ||
      !AdsManager::ins) {
    load();
    return;
  }
  // Both callbacks share this object; run empties it before calling, so a second answer finds
  // nothing to start.
  auto once = std::make_shared<std::function<void()>>(std::move(load));
  auto run = [once] {
    if (!*once) return;
    auto load = std::move(*once);
    *once = nullptr;
    load();
  };
  AdsManager::ins->ShowAdsAndLoading(
      false,
      [run](bool shown) {
        if (!shown) run();
      },
      run);
}

}  // namespace game
