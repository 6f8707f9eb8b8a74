#pragma once

#include <functional>

namespace game {

// The interstitial gate of menu transitions: below the configured number of games played the
// load runs at once; from there on the ad manager may show an interstitial first, and the load
// runs when none was shown or when the shown one has closed. The load runs exactly once in every
// outcome, also when the ad manager answers both ways.
void PassInterstitialGate(std::function<void()> load);

}  // namespace game
