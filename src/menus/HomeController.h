#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The home screen: menu music, the overlay ended, one more game played, the haptics setting
// and the forced-update check at start; its play button leads to the very first game at once,
// and to mode select after that.
class HomeController : public engine::Component {
 public:
  static constexpr float kEnterWait = 1.0f;
  // This engine has one quality level; the log line names it.
  static constexpr const char* kQualityName = "Default";

  std::string menuMusic = "menuMusic";

  void fields(engine::Fields& f) override;
  void start() override;

  void EnterGame();

 private:
  engine::Routine EnterGameCor();
  bool isEntering_ = false;
};

// Ends the loading overlay when one is live; a screen opened without a transition makes none.
void EndOverlay();

// A new scene object carrying the forced-update check.
void StartForcedUpdateCheck(engine::World& world);

}  // namespace game
