/*
 * Paints the stage backdrops, beat props and word banners from simple canvas shapes. A StageLook
 * supplies colours, glow and scenery; drawBackground layers sky, stars, glow, scenery and floor
 * from back to front, and later paint hides what it covers. The scenery painters share one floor
 * row and take their variety from index arithmetic and sines, so each run gives the same picture.
 * Props, cards and words are drawn on a clear canvas and outlined last, because the outline paints
 * only pixels that are still clear.
 */
#include "tools/stagegen/StageArt.h"

#include <cmath>

#include "tools/stagegen/PixelFont.h"

namespace stagegen {

namespace {

constexpr Rgba kInk{28, 20, 40, 255};

// World y points up from the picture's centre and rows count down from the top, hence the minus:
// 150 - (-1.6 * 25) = row 190.
int floorRow() {
  return static_cast<int>(kBackgroundHeight / 2.0f - kFloorY * kBackgroundPixelsPerUnit);
}

// Braced Points reject an implicit int to float conversion, so integer coordinates pass through
// here.
float f(int v) { return static_cast<float>(v); }

// The pixels a word's marks take above and below its capitals at `scale`; none without marks.
struct MarkRoom {
  int above = 0, below = 0;
};
// One marked letter reserves the full room for the whole word, 12 pixels above and 6 below at
// scale 3, so the capitals keep a common top.
MarkRoom markRoom(const std::vector<Letter>& letters, int scale) {
  if (!hasMarks(letters)) return {};
  return {kMarkRowsAbove * scale, kMarkRowsBelow * scale};
}

// Stars in the upper sky; `count` of them, deterministic.
void stars(Canvas& c, int floor, int count) {
  // The steps 97 and 53 share no factor with 400 and 95, the ranges at floor row 190, so stars
  // scatter without early repeats. The first two land at (13, 7) and (110, 60). floor must be at
  // least 2 for the modulo, and alpha stays within 140 to 239.
  for (int i = 0; i < count; ++i) {
    const int x = (i * 97 + 13) % kBackgroundWidth;
    const int y = (i * 53 + 7) % (floor / 2);
    c.fillRect(x, y, 1 + i % 2, 1 + i % 2,
               Rgba{255, 250, 220, static_cast<uint8_t>(140 + i % 100)});
  }
}

void skyline(Canvas& c, int baseY) {
  // Deterministic building heights and window rows.
  const int widths[] = {22, 30, 18, 26, 34, 20, 28, 24, 32, 18, 26, 30, 22, 28, 20, 34};
  const int heights[] = {60, 90, 50, 75, 110, 64, 84, 58, 96, 46, 72, 100, 56, 88, 62, 104};
  int x = 0;
  for (int i = 0; x < kBackgroundWidth; ++i) {
    // The 16 widths add up to 412, so one round of the tables already spans the 400-pixel picture.
    // Drawing w - 2 leaves a two-pixel slit of sky between neighbours.
    const int w = widths[i % 16], h = heights[i % 16];
    const Rgba body = i % 2 == 0 ? Rgba{52, 40, 92, 255} : Rgba{44, 34, 80, 255};
    c.fillRect(x, baseY - h, w - 2, h, body);
    // Going down a row adds 30 to the tested sum, which leaves its remainder by 5 unchanged, so
    // windows go dark by whole columns. The next column adds 49, so at most one column in five is
    // dark.
    for (int wy = baseY - h + 6; wy < baseY - 8; wy += 10)
      for (int wx = x + 4; wx < x + w - 6; wx += 7)
        if ((wx * 7 + wy * 3 + i) % 5 != 0) c.fillRect(wx, wy, 3, 4, Rgba{255, 214, 120, 110});
    x += w;
  }
}

void city(Canvas& c, int floor) {
  // The buildings end two rows below the top of the wall painted next, so no sky shows between
  // them.
  skyline(c, floor - 20);
  // Back wall of the stage and its truss.
  c.fillRect(0, floor - 22, kBackgroundWidth, 22, Rgba{70, 46, 60, 255});
  c.fillRect(0, 18, kBackgroundWidth, 6, Rgba{90, 90, 104, 255});
  for (int x = 0; x < kBackgroundWidth; x += 16)
    c.line({f(x), 18}, {f(x + 8), 24}, 1.5f, Rgba{60, 60, 74, 255});
  // Spotlights hanging from the truss, with their beams.
  for (float sx : {70.0f, 150.0f, 250.0f, 330.0f}) {
    // The beam widens from 8 to 92 pixels and is nearly clear, so the skyline shows through and
    // neighbouring beams brighten where they cross. The lamp box comes after it to cover its top
    // end.
    c.fillPolygon({{sx - 4, 28}, {sx + 4, 28}, {sx + 46, f(floor)}, {sx - 46, f(floor)}},
                  Rgba{255, 245, 200, 34});
    c.fillRect(static_cast<int>(sx) - 5, 22, 10, 8, Rgba{40, 40, 50, 255});
  }
  // String lights.
  for (int x = 4; x < kBackgroundWidth; x += 12) {
    const float y = 40 + 6 * std::sin(x * 0.05f);
    const Rgba bulbs[] = {{255, 90, 120, 255}, {255, 220, 90, 255}, {120, 220, 255, 255}};
    c.fillCircle(f(x), y, 2.2f, bulbs[(x / 12) % 3]);
  }
}

// Rolling hills, stilt houses with thatched roofs, bamboo and a wind wheel on a pole.
void village(Canvas& c, int floor) {
  // Each column is filled from the hill's edge down to the floor. The far ridge moves between
  // about rows 112 and 152 and the near one between 153 and 171, so the near hill must be painted
  // second.
  for (int x = 0; x < kBackgroundWidth; ++x) {
    const float far = floor - 58 + 14 * std::sin(x * 0.021f) + 6 * std::sin(x * 0.07f);
    c.fillRect(x, static_cast<int>(far), 1, floor - static_cast<int>(far), Rgba{40, 74, 64, 255});
    const float near = floor - 28 + 9 * std::sin(x * 0.035f + 1.3f);
    c.fillRect(x, static_cast<int>(near), 1, floor - static_cast<int>(near), Rgba{30, 58, 44, 255});
  }
  for (int hx : {40, 150, 262, 344}) {
    const int base = floor - 14;
    for (int leg = 0; leg < 4; ++leg)
      c.fillRect(hx + 2 + leg * 10, base - 8, 2, 10, Rgba{58, 40, 30, 255});
    c.fillRect(hx, base - 30, 36, 22, Rgba{96, 64, 42, 255});
    c.fillRect(hx + 14, base - 22, 8, 10, Rgba{255, 200, 110, 230});  // a lit doorway
    // The roof goes on after the wall: its eaves lie two rows below the wall's top, which hides
    // the seam, and overhang it by eight pixels on both sides.
    c.fillPolygon(
        {{f(hx - 8), f(base - 28)}, {f(hx + 18), f(base - 52)}, {f(hx + 44), f(base - 28)}},
        Rgba{150, 112, 58, 255});
  }
  for (int i = 0; i < 14; ++i) {
    const float bx = f((i * 61 + 20) % kBackgroundWidth);
    const float top = f(floor - 70 - (i * 17) % 30);
    c.line({bx, f(floor)}, {bx + 3, top}, 2.5f, Rgba{52, 96, 56, 255});
    // Leaves point right on even stalks, ending at bx + 10, and left on odd ones, ending at bx -
    // 8.
    for (float ly = top; ly < floor - 20; ly += 12)
      c.line({bx + 2, ly}, {bx + 10 - (i % 2) * 18, ly - 4}, 1.5f, Rgba{70, 122, 70, 255});
  }
  // The wind wheel: a pole and six sails.
  const Point hub{300, f(floor - 96)};
  c.line({hub.x, hub.y}, {hub.x, f(floor - 20)}, 3, Rgba{70, 50, 40, 255});
  for (int k = 0; k < 6; ++k) {
    // Sails stand 60 degrees apart; the 0.3 radian start keeps them all off the exact vertical and
    // horizontal.
    const float a = k * 3.14159265f / 3 + 0.3f;
    c.line(hub, {hub.x + 22 * std::cos(a), hub.y + 22 * std::sin(a)}, 3, Rgba{214, 186, 140, 255});
  }
  // Painted after the sails to cover the spot where they meet.
  c.fillCircle(hub.x, hub.y, 3, Rgba{120, 60, 40, 255});
  // Paper lanterns on a rope over the floor.
  for (int x = 10; x < kBackgroundWidth; x += 28) {
    const float y = 74 + 5 * std::sin(x * 0.04f);
    c.fillEllipse(f(x), y, 4, 5, Rgba{236, 96, 60, 255});
  }
}

// The sea under a night sky: wave lines, a rocky cape with a lighthouse and its beam.
void seaside(Canvas& c, int floor) {
  const int horizon = floor - 44;
  c.verticalGradient(0, horizon, kBackgroundWidth, floor - horizon, Rgba{24, 54, 96, 255},
                     Rgba{16, 36, 70, 255});
  // Each row of dashes starts 13 pixels further along, wrapped at the spacing of 30 (0, 13, 26,
  // 9), so the waves do not line up in columns.
  for (int y = horizon + 4, row = 0; y < floor; y += 6, ++row)
    for (int x = (row * 13) % 30; x < kBackgroundWidth; x += 30)
      c.fillRect(x, y, 10, 1, Rgba{110, 170, 210, 160});
  c.fillPolygon({{250, f(horizon + 2)},
                 {286, f(horizon - 26)},
                 {330, f(horizon - 34)},
                 {372, f(horizon - 18)},
                 {400, f(horizon + 2)}},
                Rgba{36, 34, 48, 255});
  // The lighthouse: a striped tower, its lamp room and a beam across the sky.
  const int lx = 330, top = horizon - 96;
  // With the horizon at row 146 the bands start at rows 50 to 110 and end at row 119, below the
  // cape's peak at 112, so the tower stands in the rock without a gap.
  for (int y = top; y < horizon - 30; y += 10)
    c.fillRect(lx - 7, y, 14, 10,
               (y - top) / 10 % 2 == 0 ? Rgba{230, 226, 220, 255} : Rgba{200, 60, 60, 255});
  c.fillRect(lx - 9, top - 10, 18, 10, Rgba{60, 60, 70, 255});
  c.fillRect(lx - 6, top - 8, 12, 6, Rgba{255, 236, 150, 255});
  // The beam opens from 6 pixels at the lamp to 50 at x = 90, and its low alpha keeps the stars
  // behind it visible.
  c.fillPolygon(
      {{f(lx - 6), f(top - 8)}, {90, f(top - 40)}, {90, f(top + 10)}, {f(lx - 6), f(top - 2)}},
      Rgba{255, 240, 180, 40});
  // A wooden pier wall behind the floor.
  c.fillRect(0, floor - 10, kBackgroundWidth, 10, Rgba{40, 44, 62, 255});
  for (int x = 6; x < kBackgroundWidth; x += 40)
    c.fillRect(x, floor - 22, 5, 22, Rgba{48, 40, 40, 255});
}

// Misty ridges, pines, a waterfall and boulders.
void mountain(Canvas& c, int floor) {
  const Rgba ridges[] = {{72, 72, 104, 255}, {54, 56, 84, 255}, {38, 42, 62, 255}};
  for (int layer = 0; layer < 3; ++layer) {
    for (int x = 0; x < kBackgroundWidth; ++x) {
      const float peak = 0.5f + 0.5f * std::sin(x * (0.018f + layer * 0.009f) + layer * 1.7f);
      // Layer 0 is the farthest and tallest. At floor row 190 its top ranges over rows 66 to 146,
      // while layer 2 stays within 134 to 170, so nearer ridges are lower and leave the farther
      // peaks in view.
      const int top = floor - 20 - (2 - layer) * 12 - static_cast<int>((80 - layer * 22) * peak);
      c.fillRect(x, top, 1, floor - top, ridges[layer]);
    }
    // A band of mist over each ridge.
    c.fillRect(0, floor - 70 + layer * 18, kBackgroundWidth, 8, Rgba{180, 184, 210, 28});
  }
  for (int i = 0; i < 12; ++i) {
    const float px = f((i * 71 + 30) % kBackgroundWidth);
    const float h = f(30 + (i * 13) % 24);
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers start h / 3.5 apart but are h / 3 tall, so they overlap: at h = 30 they are 8.6
      // apart and 10 tall. Each is wider than the one above.
      const float y = f(floor) - h + tier * h / 3.5f;
      c.fillPolygon({{px, y}, {px + 9 + tier * 2, y + h / 3}, {px - 9 - tier * 2, y + h / 3}},
                    Rgba{26, 46, 40, 255});
    }
  }
  // A waterfall down the nearest ridge, and boulders at its foot.
  c.fillRect(52, floor - 96, 12, 96, Rgba{150, 180, 214, 150});
  for (int y = floor - 92; y < floor; y += 7)
    c.fillRect(54 + (y % 3), y, 2, 4, Rgba{230, 240, 255, 170});
  for (auto [bx, r] : {std::pair{44.0f, 9.0f}, std::pair{70.0f, 7.0f}, std::pair{236.0f, 10.0f},
                       std::pair{352.0f, 8.0f}})
    c.fillEllipse(bx, f(floor) - r * 0.6f, r * 1.3f, r, Rgba{64, 64, 76, 255});
}

// The floor the characters stand on: dark enough for every note skin's receptors to read on it.
void drawFloor(Canvas& c, const StageLook& look, int floor) {
  c.fillRect(0, floor, kBackgroundWidth, kBackgroundHeight - floor, look.floor);
  const bool slabs = look.scenery == Scenery::Mountain || look.scenery == Scenery::Village;
  const int rowHeight = slabs ? 14 : 9;
  const int joint = slabs ? 34 : 46;
  for (int y = floor + 6, row = 0; y < kBackgroundHeight; y += rowHeight, ++row) {
    c.fillRect(0, y, kBackgroundWidth, 1, look.floorJoint);
    // Odd rows shift by half a joint, 17 pixels for slabs and 23 for boards, like laid brickwork.
    for (int x = (row % 2) * joint / 2; x < kBackgroundWidth; x += joint)
      c.fillRect(x, y - rowHeight + 1, 1, rowHeight - 1, look.floorJoint);
  }
  // The lit front edge and the darker band come after the joints so that the joint lines do not
  // cut through them.
  c.fillRect(0, floor, kBackgroundWidth, 3, shade(look.floor, 1.5f));
  c.fillRect(0, floor + 40, kBackgroundWidth, 5, shade(look.floor, 0.6f));
}

}  // namespace

const std::vector<StageLook>& stageLooks() {
  // Built on the first call and kept for the whole run, so returned references stay valid.
  // lookForWeek picks entries by position, so a new look belongs at the end. The values follow the
  // field order of StageLook.
  static const std::vector<StageLook> looks = {
      // The city at night: the art of "default-map" and of every stage without a look.
      {"default-map",
       Scenery::City,
       BeatProp::Speaker,
       {36, 28, 84, 255},
       {210, 100, 112, 255},
       {84, 52, 40, 255},
       {58, 34, 26, 255},
       {255, 236, 190, 255},
       {330, 86},
       15},
      // The wind village at dusk.
      {"stage-lang-gio",
       Scenery::Village,
       BeatProp::Drum,
       {18, 40, 62, 255},
       {150, 104, 86, 255},
       {70, 52, 36, 255},
       {46, 34, 24, 255},
       {255, 170, 90, 255},
       {96, 150},
       20},
      // The shore under the stars.
      {"stage-bien",
       Scenery::Seaside,
       BeatProp::Buoy,
       {8, 14, 40, 255},
       {40, 78, 120, 255},
       {50, 50, 66, 255},
       {32, 32, 44, 255},
       {236, 240, 255, 255},
       {72, 88},
       12},
      // The misty mountain pass.
      {"stage-nui",
       Scenery::Mountain,
       BeatProp::StoneLantern,
       {26, 26, 46, 255},
       {76, 72, 100, 255},
       {54, 56, 62, 255},
       {36, 38, 44, 255},
       {214, 220, 240, 255},
       {310, 92},
       13},
  };
  return looks;
}

const StageLook& lookForWeek(int week) {
  const auto& looks = stageLooks();
  // Week numbers are not positions in the list: week 0 is the village, and week 1 falls to the
  // city with all other numbers.
  switch (week) {
    case 0:
      return looks[1];
    case 2:
      return looks[2];
    case 3:
      return looks[3];
    default:
      return looks[0];
  }
}

Canvas drawBackground(const StageLook& look) {
  Canvas c(kBackgroundWidth, kBackgroundHeight);
  // The order below matters. The glow hides stars behind it, and scenery then hides part of the
  // glow: the village sun spans rows 130 to 170, but the far hill starts near row 147 there, so it
  // looks half set. The floor comes last to cut off whatever reaches below its row.
  const int floor = floorRow();
  c.verticalGradient(0, 0, kBackgroundWidth, floor, look.skyTop, look.skyBottom);
  stars(c, floor, look.scenery == Scenery::Village ? 24 : 60);
  c.fillCircle(look.glowAt.x, look.glowAt.y, look.glowRadius, look.glow);
  if (look.scenery == Scenery::City)
    c.fillCircle(look.glowAt.x - 5, look.glowAt.y - 4, 5, shade(look.glow, 0.92f));
  switch (look.scenery) {
    case Scenery::City:
      city(c, floor);
      break;
    case Scenery::Village:
      village(c, floor);
      break;
    case Scenery::Seaside:
      seaside(c, floor);
      break;
    case Scenery::Mountain:
      mountain(c, floor);
      break;
  }
  drawFloor(c, look, floor);
  return c;
}

Canvas drawBeatProp(BeatProp prop) {
  Canvas c(44, 54);
  switch (prop) {
    case BeatProp::Speaker:
      c.fillRect(2, 2, 40, 50, Rgba{46, 44, 56, 255});
      c.fillRect(4, 4, 36, 46, Rgba{66, 62, 80, 255});
      // Each speaker cone is three discs, the large one first, since each smaller disc must lie on
      // top.
      for (auto [y, r] : {std::pair{17.0f, 11.0f}, std::pair{40.0f, 7.0f}}) {
        c.fillCircle(22, y, r, Rgba{30, 28, 36, 255});
        c.fillCircle(22, y, r * 0.6f, Rgba{90, 86, 110, 255});
        c.fillCircle(22, y, r * 0.22f, Rgba{30, 28, 36, 255});
      }
      break;
    case BeatProp::Drum:
      // A festival drum on its stand.
      c.line({8, 52}, {16, 30}, 3, Rgba{90, 56, 36, 255});
      c.line({36, 52}, {28, 30}, 3, Rgba{90, 56, 36, 255});
      c.fillRect(4, 12, 36, 26, Rgba{170, 44, 40, 255});
      // The ellipses are centred on the body's top and bottom edges, rows 12 and 38, and turn the
      // flat rectangle into a cylinder.
      c.fillEllipse(22, 12, 18, 6, Rgba{236, 214, 170, 255});
      c.fillEllipse(22, 38, 18, 5, Rgba{140, 34, 32, 255});
      for (int x = 7; x < 40; x += 6) c.fillRect(x, 16, 2, 2, Rgba{250, 210, 90, 255});
      break;
    case BeatProp::Buoy:
      // A round mooring buoy, striped, with its lamp on a short mast.
      c.fillRect(20, 6, 4, 18, Rgba{60, 60, 70, 255});
      c.fillCircle(22, 7, 4, Rgba{255, 230, 120, 255});
      c.fillEllipse(22, 38, 19, 15, Rgba{224, 60, 56, 255});
      c.fillRect(3, 34, 38, 7, Rgba{240, 236, 228, 255});
      c.fillEllipse(22, 50, 20, 4, Rgba{40, 40, 52, 255});
      break;
    case BeatProp::StoneLantern:
      // A stone lantern: foot, post, lit box and roof.
      c.fillRect(8, 46, 28, 8, Rgba{120, 120, 128, 255});
      c.fillRect(17, 28, 10, 18, Rgba{140, 140, 148, 255});
      c.fillRect(10, 16, 24, 12, Rgba{150, 150, 158, 255});
      c.fillRect(15, 18, 14, 8, Rgba{255, 200, 100, 255});
      // The roof spans 2 to 42 over a box from 10 to 34, giving broad eaves.
      c.fillPolygon({{2, 16}, {22, 4}, {42, 16}}, Rgba{110, 110, 120, 255});
      break;
  }
  // The outline cannot leave the canvas, so a shape on the last row, such as the stone lantern's
  // foot, gets no line beneath it.
  c.outline(kInk);
  return c;
}

Canvas drawCard(const std::string& word, Rgba fill) {
  // Long words in a smaller hand, so the card stays well inside the screen.
  const std::vector<Letter> letters = lettersOf(word);
  // Letters are counted, not bytes, so an accented capital counts once. Six letters at scale 4
  // make a card 172 wide, and seven at scale 3 make one of 155.
  const int scale = letters.size() > 6 ? 3 : 4;
  const MarkRoom marks = markRoom(letters, scale);
  const int w = textWidth(word, scale) + 32,
            h = kGlyphHeight * scale + 20 + marks.above + marks.below;
  Canvas c(w, h);
  // Two crossed rectangles leave a 4 x 4 notch clear at each corner for a rounded look. The fill
  // touches all four borders, so the outline finds room only in those notches.
  c.fillRect(4, 0, w - 8, h, fill);
  c.fillRect(0, 4, w, h - 8, fill);
  c.fillRect(4, h - 6, w - 8, 4, shade(fill, 0.75f));
  // The dark copy, two pixels right and down, goes first so the white letters lie over it.
  // marks.above pushes the capitals down to keep their marks inside the card.
  c.text(word, 16 + 2, 10 + marks.above + 2, scale, shade(fill, 0.5f));
  c.text(word, 16, 10 + marks.above, scale, Rgba{255, 255, 255, 255});
  c.outline(kInk, 2);
  return c;
}

Canvas drawWord(const std::string& word, Rgba fill) {
  constexpr int kScale = 3;
  const MarkRoom marks = markRoom(lettersOf(word), kScale);
  // The margin of 4 on each side holds the two-pixel shadow drop plus the two-pixel outline, which
  // surrounds letters and shadow together.
  Canvas c(textWidth(word, kScale) + 8, kGlyphHeight * kScale + 8 + marks.above + marks.below);
  c.text(word, 4 + 1, 4 + marks.above + 2, kScale, shade(fill, 0.55f));
  c.text(word, 4, 4 + marks.above, kScale, fill);
  c.outline(kInk, 2);
  return c;
}

}  // namespace stagegen
