#include "tools/stagegen/StageArt.h"

#include <cmath>

namespace stagegen {

namespace {

constexpr Rgba kInk{28, 20, 40, 255};

int floorRow() {
  return static_cast<int>(kBackgroundHeight / 2.0f - kFloorY * kBackgroundPixelsPerUnit);
}

void skyline(Canvas& c, int baseY) {
  // Deterministic building heights and window rows.
  const int widths[] = {22, 30, 18, 26, 34, 20, 28, 24, 32, 18, 26, 30, 22, 28, 20, 34};
  const int heights[] = {60, 90, 50, 75, 110, 64, 84, 58, 96, 46, 72, 100, 56, 88, 62, 104};
  int x = 0;
  for (int i = 0; x < kBackgroundWidth; ++i) {
    const int w = widths[i % 16], h = heights[i % 16];
    const Rgba body = i % 2 == 0 ? Rgba{52, 40, 92, 255} : Rgba{44, 34, 80, 255};
    c.fillRect(x, baseY - h, w - 2, h, body);
    for (int wy = baseY - h + 6; wy < baseY - 8; wy += 10)
      for (int wx = x + 4; wx < x + w - 6; wx += 7)
        if ((wx * 7 + wy * 3 + i) % 5 != 0) c.fillRect(wx, wy, 3, 4, Rgba{255, 214, 120, 200});
    x += w;
  }
}

}  // namespace

Canvas drawBackground() {
  Canvas c(kBackgroundWidth, kBackgroundHeight);
  const int floor = floorRow();
  c.verticalGradient(0, 0, kBackgroundWidth, floor, Rgba{36, 28, 84, 255},
                     Rgba{236, 120, 120, 255});
  // Stars in the upper sky.
  for (int i = 0; i < 60; ++i) {
    const int x = (i * 97 + 13) % kBackgroundWidth;
    const int y = (i * 53 + 7) % (floor / 2);
    c.fillRect(x, y, 1 + i % 2, 1 + i % 2,
               Rgba{255, 250, 220, static_cast<uint8_t>(140 + i % 100)});
  }
  c.fillCircle(kBackgroundWidth * 0.78f, 46, 18, Rgba{255, 236, 190, 255});
  c.fillCircle(kBackgroundWidth * 0.78f - 5, 42, 5, Rgba{236, 214, 170, 255});
  skyline(c, floor - 20);
  // Back wall of the stage and its truss.
  c.fillRect(0, floor - 22, kBackgroundWidth, 22, Rgba{70, 46, 60, 255});
  c.fillRect(0, 18, kBackgroundWidth, 6, Rgba{90, 90, 104, 255});
  for (int x = 0; x < kBackgroundWidth; x += 16)
    c.line({static_cast<float>(x), 18}, {static_cast<float>(x + 8), 24}, 1.5f,
           Rgba{60, 60, 74, 255});
  // Spotlights hanging from the truss, with their beams.
  const float spots[] = {70, 150, 250, 330};
  for (float sx : spots) {
    c.fillPolygon({{sx - 4, 28},
                   {sx + 4, 28},
                   {sx + 46, static_cast<float>(floor)},
                   {sx - 46, static_cast<float>(floor)}},
                  Rgba{255, 245, 200, 34});
    c.fillRect(static_cast<int>(sx) - 5, 22, 10, 8, Rgba{40, 40, 50, 255});
  }
  // String lights.
  for (int x = 4; x < kBackgroundWidth; x += 12) {
    const float y = 40 + 6 * std::sin(x * 0.05f);
    const Rgba bulbs[] = {{255, 90, 120, 255}, {255, 220, 90, 255}, {120, 220, 255, 255}};
    c.fillCircle(static_cast<float>(x), y, 2.2f, bulbs[(x / 12) % 3]);
  }
  // Plank floor with an edge.
  c.fillRect(0, floor, kBackgroundWidth, kBackgroundHeight - floor, Rgba{132, 82, 52, 255});
  for (int y = floor + 6, row = 0; y < kBackgroundHeight; y += 9, ++row) {
    c.fillRect(0, y, kBackgroundWidth, 1, Rgba{96, 58, 38, 255});
    for (int x = (row % 2) * 23; x < kBackgroundWidth; x += 46)
      c.fillRect(x, y - 8, 1, 8, Rgba{96, 58, 38, 255});
  }
  c.fillRect(0, floor, kBackgroundWidth, 3, Rgba{196, 140, 90, 255});
  c.fillRect(0, floor + 40, kBackgroundWidth, 5, Rgba{60, 36, 28, 255});
  return c;
}

Canvas drawSpeaker() {
  Canvas c(44, 54);
  c.fillRect(2, 2, 40, 50, Rgba{46, 44, 56, 255});
  c.fillRect(4, 4, 36, 46, Rgba{66, 62, 80, 255});
  for (auto [y, r] : {std::pair{17.0f, 11.0f}, std::pair{40.0f, 7.0f}}) {
    c.fillCircle(22, y, r, Rgba{30, 28, 36, 255});
    c.fillCircle(22, y, r * 0.6f, Rgba{90, 86, 110, 255});
    c.fillCircle(22, y, r * 0.22f, Rgba{30, 28, 36, 255});
  }
  c.outline(kInk);
  return c;
}

Canvas drawCard(const std::string& word, Rgba fill) {
  constexpr int kScale = 4;
  const int textWidth = static_cast<int>(word.size()) * 6 * kScale - kScale;
  const int w = textWidth + 32, h = 7 * kScale + 20;
  Canvas c(w, h);
  c.fillRect(4, 0, w - 8, h, fill);
  c.fillRect(0, 4, w, h - 8, fill);
  c.fillRect(4, h - 6, w - 8, 4, shade(fill, 0.75f));
  c.text(word, 16 + 2, 10 + 2, kScale, shade(fill, 0.5f));
  c.text(word, 16, 10, kScale, Rgba{255, 255, 255, 255});
  c.outline(kInk, 2);
  return c;
}

Canvas drawWord(const std::string& word, Rgba fill) {
  constexpr int kScale = 3;
  const int w = static_cast<int>(word.size()) * 6 * kScale - kScale + 8;
  Canvas c(w, 7 * kScale + 8);
  c.text(word, 4 + 1, 4 + 2, kScale, shade(fill, 0.55f));
  c.text(word, 4, 4, kScale, fill);
  c.outline(kInk, 2);
  return c;
}

}  // namespace stagegen
