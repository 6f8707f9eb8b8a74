#pragma once

#include <array>

#include "tools/stagegen/Raster.h"

namespace stagegen {

inline constexpr int kNoteSize = 64;
inline constexpr int kBodyWidth = 24;
inline constexpr int kBodyHeight = 60;
inline constexpr int kCapHeight = 24;

// The look of one note skin: the shape of its heads and receptors and its colours.
struct NoteStyle {
  enum class Shape { Arrow, Lantern };
  Shape shape = Shape::Arrow;
  std::array<Rgba, 4> lanes;  // left to right
  Rgba ink;
  Rgba rim;                     // a light ring inside the ink, so a head reads on dark floors
  Rgba receptor, receptorCore;  // a receptor at rest
  Rgba glowCore;                // the centre of a receptor's flash
  Rgba opponentFill;            // the dark, see-through fill of an opponent's head
};

// Arrows in magenta, sky, lime and amber.
NoteStyle defaultNoteStyle();
// Round paper lanterns in warm reds and golds, each with a chevron pointing its lane's way.
NoteStyle lanternNoteStyle();

enum class ReceptorState { Idle, Pressed, Glow };

// A note head: the skin's shape pointing the lane's way.
Canvas drawNoteHead(const NoteStyle& style, int lane);
// An opponent's note head: the lane's shape, dark and dimmed.
Canvas drawOpponentNoteHead(const NoteStyle& style, int lane);
// A lane receptor of the tap line in one of its three looks.
Canvas drawReceptor(const NoteStyle& style, int lane, ReceptorState state);
// A long note's body: one unit tall, stretched by the note's length.
Canvas drawNoteBody(const NoteStyle& style, int lane, bool opponent = false);
// The body's end cap, rounded at the bottom (the template flips it onto the top of the body).
Canvas drawNoteCap(const NoteStyle& style, int lane);
// The skin's picture on the selection screen: a note head of each lane on a round backdrop.
Canvas drawNoteSkinIcon(const NoteStyle& style);

}  // namespace stagegen
