#pragma once

#include <string>

#include "tools/stagegen/Raster.h"

namespace stagegen {

enum class Build { Player, Girlfriend, Opponent };

// What sits on the head; `ByBuild` is the build's own (a cap, bows, a top hat).
enum class Headwear { ByBuild, SpikyHeadband, LeafHat, MoonCrescent, Headscarf };
// What the hands hold; `ByBuild` is the player's microphone (the others' hands are empty).
enum class HandProp { ByBuild, StarLantern, Claws };

// Colours, build and outfit of one character.
struct CharacterLook {
  std::string id;
  Build build = Build::Player;
  bool facesLeft = false;
  Rgba skin, hair, top, bottom, shoes, accent;
  Headwear headwear = Headwear::ByBuild;
  HandProp prop = HandProp::ByBuild;
  float height = 1;       // legs and torso against the build's
  float width = 1;        // shoulders and hips against the build's
  float dressLength = 0;  // pixels a girlfriend's dress reaches further down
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

// Frames are kCharacterFrameWidth wide, more for a broad character or one whose hands reach out
// further; the body stands in the middle.
int characterFrameWidth(const CharacterLook& look);
Canvas drawCharacter(const CharacterLook& look, const PoseSpec& pose);
// A head portrait for the health bar, cheerful or beaten.
Canvas drawIcon(const CharacterLook& look, bool losing);
// The picture of the character's cell on the selection screens: its head on a round backdrop.
Canvas drawSelectionIcon(const CharacterLook& look);

}  // namespace stagegen
