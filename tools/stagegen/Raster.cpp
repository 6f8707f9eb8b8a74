/*
 * Paints shapes, pictures and block-font text into one array of pixels stored row by row from the
 * top. Rectangles, ellipses, lines, polygons, gradients, blits and letters all end in put, which
 * clips to the canvas and blends, so callers may draw partly outside. outline works differently:
 * it reads finished alpha and writes pixels directly, so it belongs after the shapes it should
 * surround. Shapes test pixel centres, at +0.5, and a pixel is either in or out. image copies the
 * result out as plain bytes.
 */
#include "tools/stagegen/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/stagegen/PixelFont.h"

namespace stagegen {

namespace {
// The cast drops the fraction after clamping, so 254.9 becomes 254 and 300 becomes 255.
uint8_t clampByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); }
}  // namespace

Rgba shade(Rgba c, float f) {
  return {clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f), c.a};
}

// Alpha is mixed like the colours; t = 0 gives a and t = 1 gives b.
Rgba mix(Rgba a, Rgba b, float t) {
  return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
          clampByte(a.b + (b.b - a.b) * t), clampByte(a.a + (b.a - a.a) * t)};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width * height), Rgba{0, 0, 0, 0}) {}

Rgba Canvas::at(int x, int y) const {
  // Reading outside gives a clear pixel, which lets outline look at neighbours past the border
  // without its own checks.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Canvas::put(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a == 0) return;
  Rgba& d = pixels_[static_cast<size_t>(y * width_ + x)];
  // Both cases reduce to a plain copy. Past this point the source alpha is above zero, so outA is
  // too and can be divided by.
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Source-over blending with colours not premultiplied by alpha. White at alpha 51 over opaque
  // black has a = 0.2 and outA = 1, giving grey 51.
  const float a = c.a / 255.0f;
  const float outA = a + d.a / 255.0f * (1 - a);
  auto channel = [&](uint8_t s, uint8_t t) {
    return clampByte((s * a + t * (d.a / 255.0f) * (1 - a)) / outA);
  };
  d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), clampByte(outA * 255)};
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) put(i, j, c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
  // A radius of zero would divide by zero below.
  if (rx <= 0 || ry <= 0) return;
  for (int j = static_cast<int>(std::floor(cy - ry)); j <= static_cast<int>(std::ceil(cy + ry));
       ++j)
    for (int i = static_cast<int>(std::floor(cx - rx)); i <= static_cast<int>(std::ceil(cx + rx));
         ++i) {
      const float dx = (i + 0.5f - cx) / rx;
      const float dy = (j + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) put(i, j, c);
    }
}

// Scans the segment's bounding box grown by r and measures each pixel centre's distance to the
// nearest point of the segment. Clamping t to 0..1 rounds the ends; when both points coincide t
// stays 0 and a disc is drawn.
void Canvas::line(Point a, Point b, float width, Rgba c) {
  const float r = width / 2;
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r));
  const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
  const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r));
  const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float len2 = vx * vx + vy * vy;
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) {
      const float px = i + 0.5f - a.x, py = j + 0.5f - a.y;
      const float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
      const float dx = px - t * vx, dy = py - t * vy;
      if (dx * dx + dy * dy <= r * r) put(i, j, c);
    }
}

void Canvas::fillPolygon(const std::vector<Point>& points, Rgba c) {
  if (points.size() < 3) return;
  float top = points[0].y, bottom = points[0].y;
  for (const auto& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<float> xs;
  for (int j = static_cast<int>(std::floor(top)); j <= static_cast<int>(std::ceil(bottom)); ++j) {
    const float y = j + 0.5f;
    xs.clear();
    for (size_t k = 0; k < points.size(); ++k) {
      const Point& p = points[k];
      const Point& q = points[(k + 1) % points.size()];
      // One end counts when it lies on the scanline and the other must be strictly below it, so a
      // vertex shared by two edges is not counted twice. Horizontal edges never match, which keeps
      // q.y - p.y from being zero.
      if ((p.y <= y && q.y > y) || (q.y <= y && p.y > y))
        xs.push_back(p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit, so self-overlapping areas can stay empty.
    // Crossings at 2.0 and 5.0 fill pixels 2 to 4, whose centres lie between them.
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int i = static_cast<int>(std::ceil(xs[k] - 0.5f));
           i <= static_cast<int>(std::floor(xs[k + 1] - 0.5f)); ++i)
        put(i, j, c);
  }
}

void Canvas::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 makes the last row exactly the bottom colour; a single row takes the top
    // one.
    const Rgba c = mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f);
    for (int i = 0; i < w; ++i) put(x + i, y + j, c);
  }
}

void Canvas::outline(Rgba c, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Tests read the old pixels while paint goes to a copy; otherwise fresh outline would count as
    // a neighbour and spread within the same pass. The canvas does not grow, so shapes need a
    // clear margin to be outlined.
    std::vector<Rgba> next = pixels_;
    for (int j = 0; j < height_; ++j)
      for (int i = 0; i < width_; ++i) {
        if (at(i, j).a != 0) continue;
        const bool edge =
            at(i - 1, j).a > 0 || at(i + 1, j).a > 0 || at(i, j - 1).a > 0 || at(i, j + 1).a > 0;
        if (edge) next[static_cast<size_t>(j * width_ + i)] = c;
      }
    pixels_ = std::move(next);
  }
}

void Canvas::blit(const Canvas& source, int dx, int dy) {
  for (int j = 0; j < source.height(); ++j)
    for (int i = 0; i < source.width(); ++i) put(dx + i, dy + j, source.at(i, j));
}

int Canvas::text(const std::string& text, int x, int y, int scale, Rgba c) {
  int cursor = x;
  // Five pixels wide rows of `rows` drawn from font row `top` (negative: above the capital).
  auto ink = [&](const char* const* rows, int count, int top) {
    for (int row = 0; row < count; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (rows[row][col] == '#')
          fillRect(cursor + col * scale, y + (top + row) * scale, scale, scale, c);
  };
  for (const Letter& letter : lettersOf(text)) {
    ink(glyphFor(letter.base).rows, kGlyphHeight, 0);
    // The bar lies on the middle font row and starts one font pixel left of the glyph.
    if (letter.stroke) fillRect(cursor - scale, y + 3 * scale, 3 * scale, scale, c);
    const bool hat = letter.hat != Hat::None;
    if (hat) ink(hatRows(letter.hat).rows, 2, -2);
    // The dot uses one row at font row 8, leaving row 7 empty under the capital. Other tones sit
    // at rows -2 and -1, or move up to -4 and -3 when a hat already fills those.
    if (letter.tone == Tone::DotBelow)
      ink(toneRows(letter.tone).rows, 1, kGlyphHeight + 1);
    else if (letter.tone != Tone::None)
      ink(toneRows(letter.tone).rows, 2, hat ? -kMarkRowsAbove : -2);
    cursor += (kGlyphWidth + 1) * scale;
  }
  // Takes back the gap after the last letter; textWidth must keep the same formula. Two letters at
  // scale 3 give 2 * 6 * 3 - 3 = 33.
  return cursor - x - scale;
}

int textWidth(const std::string& text, int scale) {
  return static_cast<int>(lettersOf(text).size()) * (kGlyphWidth + 1) * scale - scale;
}

engine::PixelImage Canvas::image() const {
  engine::PixelImage out;
  out.width = width_;
  out.height = height_;
  out.rgba.reserve(pixels_.size() * 4);
  for (const Rgba& p : pixels_) {
    out.rgba.push_back(p.r);
    out.rgba.push_back(p.g);
    out.rgba.push_back(p.b);
    out.rgba.push_back(p.a);
  }
  return out;
}

std::vector<Point> placeShape(const std::vector<Point>& unit, float degrees, float x, float y,
                              float size, float shrink) {
  // Turns about the unit box's centre. With y down, positive degrees turn clockwise on screen: at
  // size 10 and 90 degrees, (1, 0.5) lands at (5, 10) from the corner.
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  std::vector<Point> out;
  out.reserve(unit.size());
  for (const Point& p : unit) {
    const float ux = (p.x - 0.5f) * shrink, uy = (p.y - 0.5f) * shrink;
    out.push_back({x + size * (0.5f + ux * cs - uy * sn), y + size * (0.5f + ux * sn + uy * cs)});
  }
  return out;
}

}  // namespace stagegen
