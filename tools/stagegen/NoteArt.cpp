#include "tools/stagegen/NoteArt.h"

#include <vector>

namespace stagegen {

namespace {

constexpr Rgba kInk{28, 20, 40, 255};

// An arrow pointing up in unit coordinates.
const std::vector<Point> kArrow = {{0.5f, 0.1f},  {0.9f, 0.5f},  {0.66f, 0.5f}, {0.66f, 0.9f},
                                   {0.34f, 0.9f}, {0.34f, 0.5f}, {0.1f, 0.5f}};

float laneRotation(int lane) {
  constexpr float kDegrees[] = {-90, 180, 0, 90};
  return kDegrees[lane & 3];
}

Canvas arrow(int lane, Rgba fill, Rgba highlight, float shrink) {
  Canvas c(kNoteSize, kNoteSize);
  const float rot = laneRotation(lane);
  c.fillPolygon(placeShape(kArrow, rot, 3, 3, kNoteSize - 6.0f, shrink), fill);
  c.fillPolygon(placeShape(kArrow, rot, 3, 3, kNoteSize - 6.0f, shrink * 0.55f), highlight);
  c.outline(kInk, 2);
  return c;
}

}  // namespace

Rgba laneColour(int lane) {
  // Magenta, sky, lime, amber.
  constexpr Rgba kColours[] = {
      {214, 74, 196, 255}, {64, 176, 236, 255}, {110, 214, 84, 255}, {246, 160, 52, 255}};
  return kColours[lane & 3];
}

Canvas drawNoteHead(int lane) {
  const Rgba fill = laneColour(lane);
  return arrow(lane, fill, mix(fill, Rgba{255, 255, 255, 255}, 0.45f), 1.0f);
}

Canvas drawOpponentNoteHead(int lane) {
  // Dark and see-through with a dim core of the lane's colour: the same arrow, plainly not the
  // player's to tap.
  const Rgba core = shade(laneColour(lane), 0.6f);
  return arrow(lane, Rgba{38, 32, 58, 150}, Rgba{core.r, core.g, core.b, 170}, 0.9f);
}

Canvas drawReceptor(int lane, ReceptorState state) {
  const Rgba colour = laneColour(lane);
  switch (state) {
    case ReceptorState::Idle:
      return arrow(lane, Rgba{120, 124, 150, 255}, Rgba{92, 96, 120, 255}, 1.0f);
    case ReceptorState::Pressed:
      return arrow(lane, shade(colour, 0.7f), shade(colour, 0.55f), 0.86f);
    case ReceptorState::Glow:
      return arrow(lane, colour, Rgba{255, 255, 255, 255}, 1.0f);
  }
  return arrow(lane, colour, colour, 1.0f);
}

Canvas drawNoteBody(int lane, bool opponent) {
  Canvas c(kBodyWidth, kBodyHeight);
  const Rgba fill = shade(laneColour(lane), opponent ? 0.45f : 0.9f);
  c.fillRect(3, 0, kBodyWidth - 6, kBodyHeight,
             Rgba{fill.r, fill.g, fill.b, static_cast<uint8_t>(opponent ? 140 : 220)});
  c.fillRect(kBodyWidth / 2 - 2, 0, 4, kBodyHeight, Rgba{255, 255, 255, 110});
  c.fillRect(1, 0, 2, kBodyHeight, kInk);
  c.fillRect(kBodyWidth - 3, 0, 2, kBodyHeight, kInk);
  return c;
}

Canvas drawNoteCap(int lane) {
  Canvas c(kBodyWidth, kCapHeight);
  const Rgba fill = shade(laneColour(lane), 0.9f);
  c.fillRect(3, 0, kBodyWidth - 6, kCapHeight / 2, Rgba{fill.r, fill.g, fill.b, 220});
  c.fillEllipse(kBodyWidth / 2.0f, kCapHeight / 2.0f, kBodyWidth / 2.0f - 3, kCapHeight / 2.0f - 2,
                Rgba{fill.r, fill.g, fill.b, 220});
  c.fillRect(kBodyWidth / 2 - 2, 0, 4, kCapHeight / 2, Rgba{255, 255, 255, 110});
  c.outline(kInk, 2);
  return c;
}

}  // namespace stagegen
