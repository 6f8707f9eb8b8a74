#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontCache;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  int fontSize = 24;
  Color color = Color::white();
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = false;     // break lines at spaces to stay inside the box width
  bool bestFit = false;  // the largest size in [minSize, maxSize] that fits the box
  int minSize = 10;
  int maxSize = 40;
  bool richText = true;  // <color> tags
  float lineSpacing = 1.0f;

  bool operator==(const TextStyle&) const = default;
};

// A piece of one colour on one line; `rect` is relative to the box's top-left, y down.
struct LaidOutRun {
  std::string text;
  Color color;
  Rect rect;
};

struct TextLayout {
  std::vector<LaidOutRun> runs;
  int fontSize = 0;
  int lineCount = 0;
  Vector2 size;       // of the text itself
  bool fits = false;  // inside the box
};

// Lays text out in a box of `box` pixels. An over-long word stays whole on its own line.
TextLayout layoutText(FontCache& fonts, std::string_view text, const TextStyle& style, Vector2 box);

// The size the text takes at `fontSize`; `wrapWidth` <= 0 means no wrapping.
Vector2 measureText(FontCache& fonts, std::string_view text, int fontSize, float wrapWidth = 0,
                    bool richText = true);

}  // namespace engine
