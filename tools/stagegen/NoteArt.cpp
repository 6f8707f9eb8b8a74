/*
 * Paints the pictures of a note skin onto small canvases, taking the shape and colours from a
 * NoteStyle and the direction and hue from a lane number. Heads and receptors share one path: the
 * draw function picks fill, highlight and shrink, head() sets up the canvas, drawShape() paints
 * the silhouette turned for its lane, and the outlines go on last. Bodies and caps are built from
 * plain rectangles and an ellipse instead, as they have no direction. The functions keep no state
 * between calls, so the pictures can be drawn in any order.
 */
#include "tools/stagegen/NoteArt.h"

#include <cmath>
#include <vector>

namespace stagegen {

namespace {

// An arrow pointing up in unit coordinates.
const std::vector<Point> kArrow = {{0.5f, 0.1f},  {0.9f, 0.5f},  {0.66f, 0.5f}, {0.66f, 0.9f},
                                   {0.34f, 0.9f}, {0.34f, 0.5f}, {0.1f, 0.5f}};

// A paper lantern hanging from its pointed top, which points the lane's way.
const std::vector<Point> kLanternTop = {
    {0.5f, 0.02f}, {0.63f, 0.11f}, {0.63f, 0.2f}, {0.37f, 0.2f}, {0.37f, 0.11f}};
const std::vector<Point> kLanternFoot = {
    {0.37f, 0.8f}, {0.63f, 0.8f}, {0.6f, 0.88f}, {0.4f, 0.88f}};
const std::vector<Point> kChevron = {{0.5f, 0.26f}, {0.76f, 0.52f}, {0.64f, 0.62f},
                                     {0.5f, 0.48f}, {0.36f, 0.62f}, {0.24f, 0.52f}};

// An ellipse of 24 corners spanning 0.07 to 0.93 across and 0.17 to 0.83 down. It overlaps the top
// piece, which ends at 0.2, and the foot, which starts at 0.8, so no gap shows between them.
std::vector<Point> lanternBody() {
  constexpr int kPoints = 24;
  std::vector<Point> body;
  for (int i = 0; i < kPoints; ++i) {
    const float a = static_cast<float>(i) * 2 * 3.14159265f / kPoints;
    body.push_back({0.5f + 0.43f * std::cos(a), 0.5f + 0.33f * std::sin(a)});
  }
  return body;
}

// Degrees by which a shape drawn pointing up is turned for its lane; lane 2 keeps it as drawn. The
// mask wraps the index into the table, so lane 4 reads as lane 0.
float laneRotation(int lane) {
  constexpr float kDegrees[] = {-90, 180, 0, 90};
  return kDegrees[lane & 3];
}

// One head-sized shape of the skin in the box (x, y, size), not yet outlined.
void drawShape(Canvas& c, const NoteStyle& style, int lane, Rgba fill, Rgba highlight, float shrink,
               float x, float y, float size) {
  const float rot = laneRotation(lane);
  auto place = [&](const std::vector<Point>& unit, float s) {
    return placeShape(unit, rot, x, y, size, s);
  };
  if (style.shape == NoteStyle::Shape::Arrow) {
    c.fillPolygon(place(kArrow, shrink), fill);
    // The highlight is the same arrow at 55% of the outer one's size, so it shrinks along with a
    // pressed or opponent head.
    c.fillPolygon(place(kArrow, shrink * 0.55f), highlight);
    return;
  }
  const Rgba trim = mix(fill, style.ink, 0.45f);
  // Painted from back to front: the fittings come first so that the body covers their inner edges.
  c.fillPolygon(place(kLanternTop, shrink), trim);
  c.fillPolygon(place(kLanternFoot, shrink), trim);
  const auto tassel = place({{0.5f, 0.86f}, {0.5f, 0.97f}}, shrink);
  // Stroke widths follow the box and not `shrink`: about 2 pixels in a 58-pixel head, just under 1
  // in a 27-pixel icon cell.
  c.line(tassel[0], tassel[1], size / 28, trim);
  c.fillPolygon(place(lanternBody(), shrink), fill);
  const Rgba rib = shade(fill, 0.8f);
  // At these x positions the body reaches from about 0.22 to 0.78, so ribs from 0.24 to 0.76 stay
  // inside its edge.
  for (float rx : {0.28f, 0.72f}) {
    const auto line = place({{rx, 0.24f}, {rx, 0.76f}}, shrink);
    c.line(line[0], line[1], size / 36, rib);
  }
  // The chevron spans 0.24 to 0.76 and crosses both ribs, so it has to be painted after them.
  c.fillPolygon(place(kChevron, shrink), highlight);
}

// Insets the shape by 3 pixels on each side, a 58-pixel box in the 64-pixel canvas, which matches
// the 1 pixel of rim plus 2 of ink. The rim must come before the ink, or it would end up outside
// the dark line.
Canvas head(const NoteStyle& style, int lane, Rgba fill, Rgba highlight, float shrink,
            bool rim = false) {
  Canvas c(kNoteSize, kNoteSize);
  drawShape(c, style, lane, fill, highlight, shrink, 3, 3, kNoteSize - 6.0f);
  if (rim) c.outline(style.rim, 1);
  c.outline(style.ink, 2);
  return c;
}

Rgba laneColour(const NoteStyle& style, int lane) { return style.lanes[lane & 3]; }

}  // namespace

// The values are positional and must follow the field order of NoteStyle. Swapping two colours
// still compiles.
NoteStyle defaultNoteStyle() {
  // Magenta, sky, lime, amber.
  return {NoteStyle::Shape::Arrow,
          {Rgba{214, 74, 196, 255}, Rgba{64, 176, 236, 255}, Rgba{110, 214, 84, 255},
           Rgba{246, 160, 52, 255}},
          {28, 20, 40, 255},     // ink
          {250, 250, 255, 255},  // rim
          {168, 174, 204, 255},  // receptor
          {134, 140, 172, 255},  // its core
          {255, 255, 255, 255},  // glow
          {38, 32, 58, 150}};    // opponent
}

NoteStyle lanternNoteStyle() {
  // Crimson, orange, gold, rose: warm, yet each lane its own.
  return {NoteStyle::Shape::Lantern,
          {Rgba{222, 44, 52, 255}, Rgba{246, 130, 30, 255}, Rgba{248, 204, 56, 255},
           Rgba{232, 82, 150, 255}},
          {56, 24, 18, 255},
          {255, 240, 200, 255},  // rim
          // Pale paper at rest, so the receptors stand out on the darker floors.
          {242, 218, 168, 255},
          {214, 178, 120, 255},
          {255, 244, 196, 255},
          {60, 30, 26, 150}};
}

// The one head drawn with a rim. checkContrast() accepts a note when its mean fill, its ink or its
// rim stands out, so changing any of these colours can change that result.
Canvas drawNoteHead(const NoteStyle& style, int lane) {
  const Rgba fill = laneColour(style, lane);
  return head(style, lane, fill, mix(fill, Rgba{255, 255, 255, 255}, 0.45f), 1.0f, true);
}

Canvas drawOpponentNoteHead(const NoteStyle& style, int lane) {
  // Dark and see-through with a dim core of the lane's colour: the same shape, plainly not the
  // player's to tap.
  const Rgba core = shade(laneColour(style, lane), 0.6f);
  return head(style, lane, style.opponentFill, Rgba{core.r, core.g, core.b, 170}, 0.9f);
}

// At rest a receptor ignores the lane's hue, so the four idle ones differ only in direction.
// Pressed darkens the lane colour and shrinks the shape to 86%, which gives the dip of a tap; Glow
// returns to full size around the glow core.
Canvas drawReceptor(const NoteStyle& style, int lane, ReceptorState state) {
  const Rgba colour = laneColour(style, lane);
  switch (state) {
    case ReceptorState::Idle:
      return head(style, lane, style.receptor, style.receptorCore, 1.0f);
    case ReceptorState::Pressed:
      return head(style, lane, shade(colour, 0.7f), shade(colour, 0.55f), 0.86f);
    case ReceptorState::Glow:
      return head(style, lane, colour, style.glowCore, 1.0f);
  }
  // Reached only by a value outside the three enumerators; it keeps each path returning a picture.
  return head(style, lane, colour, colour, 1.0f);
}

Canvas drawNoteBody(const NoteStyle& style, int lane, bool opponent) {
  Canvas c(kBodyWidth, kBodyHeight);
  const Rgba fill = shade(laneColour(style, lane), opponent ? 0.45f : 0.9f);
  // The fill covers columns 3 to 20, the ink columns 1, 2, 21 and 22. Top and bottom get no ink
  // line, since the picture is stretched lengthwise and such a line would thicken with it.
  c.fillRect(3, 0, kBodyWidth - 6, kBodyHeight,
             Rgba{fill.r, fill.g, fill.b, static_cast<uint8_t>(opponent ? 140 : 220)});
  c.fillRect(kBodyWidth / 2 - 2, 0, 4, kBodyHeight, Rgba{255, 255, 255, 110});
  c.fillRect(1, 0, 2, kBodyHeight, style.ink);
  c.fillRect(kBodyWidth - 3, 0, 2, kBodyHeight, style.ink);
  return c;
}

Canvas drawNoteCap(const NoteStyle& style, int lane) {
  Canvas c(kBodyWidth, kCapHeight);
  const Rgba fill = shade(laneColour(style, lane), 0.9f);
  c.fillRect(3, 0, kBodyWidth - 6, kCapHeight / 2, Rgba{fill.r, fill.g, fill.b, 220});
  // Centred at half height with radii 9 and 10, the ellipse ends at row 22 of 24 and leaves two
  // rows for the ink below the rounded end.
  c.fillEllipse(kBodyWidth / 2.0f, kCapHeight / 2.0f, kBodyWidth / 2.0f - 3, kCapHeight / 2.0f - 2,
                Rgba{fill.r, fill.g, fill.b, 220});
  c.fillRect(kBodyWidth / 2 - 2, 0, 4, kCapHeight / 2, Rgba{255, 255, 255, 110});
  c.outline(style.ink, 2);
  return c;
}

Canvas drawNoteSkinIcon(const NoteStyle& style) {
  constexpr int kSize = 64;
  constexpr float kCell = 27;
  Canvas c(kSize, kSize);
  const Rgba backdrop = mix(style.receptor, Rgba{255, 255, 255, 255}, 0.55f);
  c.fillCircle(kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 2, shade(backdrop, 0.85f));
  c.fillCircle(kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 6, backdrop);
  // The heads get a canvas of their own so that the outline follows their shapes and not the edge
  // of the backdrop disc.
  Canvas heads(kSize, kSize);
  for (int lane = 0; lane < 4; ++lane) {
    // Two by two cells, lanes 0 and 1 above 2 and 3. The cells start at 5 and 33 and end at 60,
    // which keeps a margin inside the 64 pixels.
    const float x = 5 + (lane % 2) * (kCell + 1), y = 5 + (lane / 2) * (kCell + 1);
    const Rgba fill = laneColour(style, lane);
    drawShape(heads, style, lane, fill, mix(fill, Rgba{255, 255, 255, 255}, 0.45f), 1.0f, x, y,
              kCell);
  }
  heads.outline(style.ink, 1);
  c.blit(heads, 0, 0);
  return c;
}

}  // namespace stagegen
