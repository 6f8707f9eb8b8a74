#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"

namespace stagegen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Scales the colour channels (not alpha) by `f`, clamped.
Rgba shade(Rgba c, float f);
Rgba mix(Rgba a, Rgba b, float t);

struct Point {
  float x = 0, y = 0;
};

// A small software canvas, y down, drawn with hard edges (pixel-art look) and alpha blending.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba at(int x, int y) const;
  void put(int x, int y, Rgba c);  // blends over what is there

  void fillRect(int x, int y, int w, int h, Rgba c);
  void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
  void fillCircle(float cx, float cy, float r, Rgba c) { fillEllipse(cx, cy, r, r, c); }
  // A capsule: every pixel within width / 2 of the segment.
  void line(Point a, Point b, float width, Rgba c);
  void fillPolygon(const std::vector<Point>& points, Rgba c);
  void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
  // Paints every clear pixel next to a coloured one: a cartoon outline, `passes` pixels thick.
  void outline(Rgba c, int passes = 1);
  void blit(const Canvas& source, int dx, int dy);
  // Text in the built-in 5 x 7 block font, `scale` pixels per font pixel, `y` the top of its
  // capitals (marks reach kMarkRowsAbove rows above and kMarkRowsBelow below); answers the width.
  int text(const std::string& text, int x, int y, int scale, Rgba c);

  engine::PixelImage image() const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// The width `Canvas::text` draws `text` at.
int textWidth(const std::string& text, int scale);

// Points of a polygon given in unit coordinates (0..1), rotated about the centre by `degrees`
// and placed in a box.
std::vector<Point> placeShape(const std::vector<Point>& unit, float degrees, float x, float y,
                              float size, float shrink = 1.0f);

}  // namespace stagegen
