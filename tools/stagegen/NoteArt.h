#pragma once

#include "tools/stagegen/Raster.h"

namespace stagegen {

inline constexpr int kNoteSize = 64;
inline constexpr int kBodyWidth = 24;
inline constexpr int kBodyHeight = 60;
inline constexpr int kCapHeight = 24;

// The lane colours, left to right.
Rgba laneColour(int lane);

enum class ReceptorState { Idle, Pressed, Glow };

// A note head: an arrow pointing the lane's way.
Canvas drawNoteHead(int lane);
// An opponent's note head: the lane's arrow, dark and dimmed.
Canvas drawOpponentNoteHead(int lane);
// A lane receptor of the tap line in one of its three looks.
Canvas drawReceptor(int lane, ReceptorState state);
// A long note's body: one unit tall, stretched by the note's length.
Canvas drawNoteBody(int lane, bool opponent = false);
// The body's end cap, rounded at the bottom (the template flips it onto the top of the body).
Canvas drawNoteCap(int lane);

}  // namespace stagegen
