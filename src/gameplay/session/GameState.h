#pragma once

#include <cstdint>

namespace game {

// The play session's state.
enum class GameState : std::int32_t {
  PREPARING = 0,
  PLAYING = 1,
  PAUSE = 2,
  GAME_OVER = 3,
  PRE_GAME_OVER = 4,
  PAUSE_TUTORIAL = 5,
};

}  // namespace game
