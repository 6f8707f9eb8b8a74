#pragma once

#include <string>

#include "src/ui/SceneController.h"

namespace game {

// A plain screen on the screen base: the title screen, the week-select fallback and the home
// placeholder. It ends the loading overlay when it starts (when the screen is one that a
// transition reaches), and its buttons enter scenes (`LoadScene`) or a story run of the first
// song (`PlayGame`).
class MenuScreen : public SceneController {
 public:
  bool endLoadingOnStart = true;

  // Confirm sound, overlay, then the game entry: story mode, normal, the first song of the
  // story list. Takes the screen's entry guard, so at most one entry runs from this screen.
  void PlayGame();

  void start() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
