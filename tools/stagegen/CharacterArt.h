#pragma once

#include <string>

#include "tools/stagegen/Raster.h"

namespace stagegen {

enum class Build { Player, Girlfriend, Opponent };

// Colours and build of one character.
struct CharacterLook {
  std::string id;
  Build build = Build::Player;
  bool facesLeft = false;
  Rgba skin, hair, top, bottom, shoes, accent;
};

enum class PoseKind { Idle, Sing, Miss };

// One frame: idle frames 0 and 1, or a sing / miss pose in a direction (0 left, 1 down, 2 up,
// 3 right) with frame 0 (the hit) or 1 (settling).
struct PoseSpec {
  PoseKind kind = PoseKind::Idle;
  int direction = 0;
  int frame = 0;
};

inline constexpr int kCharacterFrameWidth = 80;
inline constexpr int kCharacterFrameHeight = 104;
inline constexpr float kCharacterPixelsPerUnit = 36;

Canvas drawCharacter(const CharacterLook& look, const PoseSpec& pose);
// A head portrait for the health bar, cheerful or beaten.
Canvas drawIcon(const CharacterLook& look, bool losing);

}  // namespace stagegen
