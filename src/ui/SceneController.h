#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/data/GameMode.h"

namespace game {

struct Song;

// The screen base: a menu scene's component that enters another scene behind the loading
// overlay and the interstitial gate, and enters the play scene once the run is set up and the
// song's week pack, when it needs one, is loaded. Scene names resolve through the scene table
// only (an event's scene is the table's entry of that name), never through a path.
class SceneController : public engine::Component {
 public:
  static constexpr const char* kGameScene = "Game";
  static constexpr float kEnterWait = 1.0f;

  // Set when a scene entry begins; cleared only when the entry fails and the player stays
  // here, so one screen enters at most one scene.
  bool isEnteringScene = false;

  // Sound, overlay, 1 s, gate, then the asynchronous load; ignored while an entry runs.
  void LoadScene(const std::string& scene);

 protected:
  // An entry ended without leaving the screen (its pack did not load, its scene is missing):
  // a screen with a guard of its own opens it again.
  virtual void OnGameEntryFailed() {}
  // Ends an entry that failed: the overlay goes and every button of the screen works again.
  void CallOffEntry();
  // Started by a subclass after it has played the confirm sound and started the overlay.
  engine::Routine EnterGameRoutine(std::shared_ptr<Song> song, GameMode mod, DifficultMode mode,
                                   bool isTryWeek);
  // The same entry for a run the caller has already started (mode, difficulty and song set):
  // neither is set again after the wait or the pack.
  engine::Routine EnterStartedGameRoutine(std::shared_ptr<Song> song);

 private:
  engine::Routine EnterSceneCor(std::string scene);
  engine::Routine LoadSceneRoutine(std::string scene);
  engine::Routine EnterGameCor(std::shared_ptr<Song> song, bool startRun, GameMode mod,
                               DifficultMode mode, bool isTryWeek);
  void LoadGameScene();
};

// "42%" for a progress of 0.42: the whole percent, truncated.
std::string LoadPercentText(float progress);

}  // namespace game
