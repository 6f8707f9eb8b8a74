#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RichText.h"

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

// A piece of one colour on one line: bytes [begin, begin + length) of the layout's text;
// `rect` is relative to the box's top-left, y down.
struct LaidOutRun {
  size_t begin = 0;
  size_t length = 0;
  Color color;
  Rect rect;
};

// One character to draw: `pen` is its origin's x and its line's top, in the box.
struct LaidOutGlyph {
  char32_t codePoint = 0;
  Vector2 pen;
  Color color;
};

struct TextLayout {
  std::string text;  // without tags
  std::vector<LaidOutRun> runs;
  std::vector<LaidOutGlyph> glyphs;
  int fontSize = 0;
  int lineCount = 0;
  Vector2 size;       // of the text itself
  bool fits = false;  // inside the box

  std::string_view textOf(const LaidOutRun& run) const {
    return std::string_view(text).substr(run.begin, run.length);
  }
};

// Lays text out in a box of `box` pixels. An over-long word stays whole on its own line.
// Keeps its working storage, and lays out into the caller's layout, so laying texts out again
// allocates nothing once the buffers have grown.
class TextLayouter {
 public:
  void layout(FontCache& fonts, std::string_view text, const TextStyle& style, Vector2 box,
              TextLayout& out);

 private:
  struct Piece {
    size_t span;
    size_t begin;
    size_t length;
    enum Kind { Word, Space, Newline } kind;
    float width = 0;
  };
  struct Line {
    size_t first = 0;  // pieces [first, last)
    size_t last = 0;
  };
  struct Extent {
    float width = 0;
    float height = 0;
    float lineHeight = 0;
    float step = 0;  // from one line's top to the next
    bool fits = false;
  };

  void splitPieces();
  // Measures the pieces at `size` and breaks them into lines.
  Extent measureAt(FontCache& fonts, const TextStyle& style, int size, Vector2 box);
  void place(FontCache& fonts, const TextStyle& style, int size, Vector2 box, TextLayout& out);

  RichTextParser rich_;
  std::string plain_;
  std::vector<ColorSpan> spans_;
  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
};

TextLayout layoutText(FontCache& fonts, std::string_view text, const TextStyle& style, Vector2 box);

// The size the text takes at `fontSize`; `wrapWidth` <= 0 means no wrapping.
Vector2 measureText(FontCache& fonts, std::string_view text, int fontSize, float wrapWidth = 0,
                    bool richText = true);

}  // namespace engine
