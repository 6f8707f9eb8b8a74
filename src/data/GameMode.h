#pragma once

#include <cstdint>

namespace game {

// Stored and serialised as 32-bit integers; the numbers are part of saved data.
enum class GameMode : std::int32_t { FreePlay = 0, StoryMode = 1, EventMode = 2 };

enum class DifficultMode : std::int32_t { easy = 0, normal = 1, hard = 2 };

enum class RewardType : std::int32_t {
  MyCharacter = 0,
  GirlFriend = 1,
  OpponentCharacter = 2,
  ArrowTheme = 3
};

}  // namespace game
