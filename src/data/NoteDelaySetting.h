#pragma once

namespace game {

// The player's note timing offset ("timeNoteDelay", milliseconds), bounded so that a note
// still spawns before it is due at the fastest note speed of the game (a boosted hard song
// gives a note about 0.38 s from its spawn to the line, the built-in delays add 0.225 s), and
// so that the last notes of a song reach the line before its music ends.
inline constexpr float kMinNoteDelayMs = -500.0f;
inline constexpr float kMaxNoteDelayMs = 500.0f;

// The offset within the bounds; a value that is not a number reads 0.
float BoundNoteDelay(float milliseconds);
// The stored offset, bounded: a value written before the bound applied reads as its bound.
float StoredNoteDelay();

}  // namespace game
