/*
 * Draws the sprites of the tutorial, the dialogue portraits and the letter game, each on a canvas
 * of fixed size. Shapes are painted from back to front and the outline comes last, so it follows
 * the finished figure. Functions with a flag give two frames of equal size that can replace each
 * other without a shift.
 */
#include "tools/stagegen/StoryArt.h"

#include "tools/stagegen/PixelFont.h"

namespace stagegen {

namespace {

constexpr Rgba kInk{30, 24, 40, 255};
constexpr Rgba kWhite{250, 250, 250, 255};

// Two crossed rectangles leave the corners open and four circles fill them. On a 48 wide canvas
// with inset 1 the circles centre on x 7 and 40, equally far from the two edges; the extra -1 is
// there because pixels count from 0.
void roundedTile(Canvas& c, int inset, Rgba fill) {
  const int w = c.width() - 2 * inset;
  const int h = c.height() - 2 * inset;
  const int r = 6;
  c.fillRect(inset + r, inset, w - 2 * r, h, fill);
  c.fillRect(inset, inset + r, w, h - 2 * r, fill);
  for (float cx : {static_cast<float>(inset + r), static_cast<float>(inset + w - r - 1)})
    for (float cy : {static_cast<float>(inset + r), static_cast<float>(inset + h - r - 1)})
      c.fillCircle(cx, cy, static_cast<float>(r), fill);
}

}  // namespace

Canvas drawHand(bool pressed) {
  Canvas c(64, 88);
  // Every part moves down by the same amount, so the finger ends at 84 instead of 74 while the
  // canvas stays the same.
  const float y = pressed ? 10.0f : 0.0f;
  const Rgba glove{255, 252, 244, 255};
  // Palm and folded fingers, the index finger pointing down to the bottom edge.
  c.fillEllipse(32, 26 + y, 20, 17, glove);
  c.fillRect(14, 20 + static_cast<int>(y), 36, 18, glove);
  c.line({32, 36 + y}, {32, 74 + y}, 11, glove);
  c.fillEllipse(20, 40 + y, 6, 7, glove);
  c.fillEllipse(44, 40 + y, 6, 7, glove);
  c.fillRect(18, 4 + static_cast<int>(y), 28, 8, Rgba{236, 70, 90, 255});  // cuff
  c.outline(kInk, 2);
  return c;
}

Canvas drawWarning(bool bright) {
  Canvas c(80, 72);
  const Rgba fill = bright ? Rgba{255, 220, 64, 255} : Rgba{246, 190, 40, 255};
  c.fillPolygon({{40, 4}, {76, 66}, {4, 66}}, fill);
  c.fillRect(36, 22, 8, 26, kInk);
  c.fillRect(36, 53, 8, 8, kInk);
  c.outline(Rgba{200, 40, 60, 255}, 3);
  return c;
}

Canvas drawPortrait(const PortraitLook& look, bool talking) {
  Canvas c(96, 96);
  c.fillCircle(48, 48, 46, look.backdrop);
  c.fillEllipse(48, 92, 34, 20, look.shirt);  // shoulders
  c.fillRect(42, 66, 12, 12, shade(look.skin, 0.9f));
  // Drawn before the face, which covers its middle and leaves 8 pixels of hair on each side (30
  // against 22).
  if (!look.cap) c.fillEllipse(48, 52, 30, 34, look.hair);  // long hair behind the face
  c.fillEllipse(48, 46, 22, 25, look.skin);
  // `accent` is read only with a cap and `hair` only without one.
  if (look.cap) {
    c.fillEllipse(48, 28, 24, 13, look.accent);
    c.fillRect(46, 30, 28, 5, shade(look.accent, 0.75f));  // peak
  } else {
    c.fillEllipse(48, 26, 24, 12, look.hair);
  }
  c.fillCircle(39, 44, 3, kInk);
  c.fillCircle(57, 44, 3, kInk);
  c.fillCircle(40, 43, 1, kWhite);
  c.fillCircle(58, 43, 1, kWhite);
  if (talking)
    c.fillEllipse(48, 59, 6, 5, Rgba{120, 30, 40, 255});
  else
    c.fillRect(42, 58, 12, 2, Rgba{120, 30, 40, 255});
  if (look.whistle) {
    c.line({40, 70}, {56, 82}, 2, Rgba{40, 40, 40, 255});
    c.fillCircle(58, 84, 4, Rgba{200, 200, 210, 255});
  }
  c.outline(kInk, 1);
  return c;
}

Canvas drawLetterTile(char letter, bool bright) {
  Canvas c(48, 56);
  roundedTile(c, 1, bright ? Rgba{255, 236, 150, 255} : Rgba{255, 250, 232, 255});
  const int scale = 5;
  // Centres the scaled glyph; an odd remainder is rounded down.
  const int x = (c.width() - kGlyphWidth * scale) / 2;
  const int y = (c.height() - kGlyphHeight * scale) / 2;
  c.text(std::string(1, letter), x, y, scale, Rgba{70, 40, 120, 255});
  c.outline(kInk, 1);
  return c;
}

Canvas drawLetterCover() {
  Canvas c(48, 56);
  roundedTile(c, 1, Rgba{88, 70, 150, 255});
  // The dots sit at x 14, 24 and 34, around the middle of a canvas as large as a letter tile.
  for (int i = 0; i < 3; ++i) c.fillCircle(14.0f + 10.0f * static_cast<float>(i), 28, 3, kWhite);
  c.outline(kInk, 1);
  return c;
}

Canvas drawKeyTile() {
  Canvas c(56, 64);
  roundedTile(c, 1, Rgba{64, 140, 232, 255});
  c.fillRect(6, 52, 44, 6, shade(Rgba{64, 140, 232, 255}, 0.7f));
  c.outline(kInk, 1);
  return c;
}

}  // namespace stagegen
