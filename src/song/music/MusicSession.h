#pragma once

#include <functional>
#include <memory>

#include "src/song/music/SongStage.h"

namespace game {

// What the song clock needs from the play session that drives it.
struct MusicSession {
  // Called with mode 1 once the song audio is ready.
  std::function<void(int mode)> startGame;
  // The current note speed (units per second).
  std::function<float()> boxSpeed;
  // Called once when the song audio cannot be loaded, so the session can offer to leave.
  std::function<void()> songAudioFailed;
  // The stage the song is played on; none without a stage.
  std::shared_ptr<const SongStage> mapData;
};

}  // namespace game
