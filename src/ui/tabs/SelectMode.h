#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/GameMode.h"

namespace game {

// The difficulty stepper of the song rows and the mode-select screen: easy, normal, hard,
// wrapping both ways. It starts on the run's difficulty and never writes it back; the screens
// read `currentDifficultMode` when the player starts. Every change gives the interstitial
// gate a chance.
class SelectMode : public engine::Component {
 public:
  DifficultMode currentDifficultMode = DifficultMode::easy;
  // One object per difficulty, in the enumeration's order.
  std::vector<engine::Ref<engine::GameObject>> listDifficultMode;

  void fields(engine::Fields& f) override;
  void start() override;

  void NextMode();
  void PreviousMode();

 private:
  void ShowCurrentMode();
  void changed();
};

}  // namespace game
