#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Renderer;
class TextEngine;
class Texture;

// A text that keeps its layout and glyph quads until the text, style or box changes (or the
// glyph atlas is refilled), so a static label costs only its quads each frame, and a changed
// one reuses its buffers.
class TextBlock {
 public:
  void setText(std::string_view text);
  void setStyle(const TextStyle& style);
  void setBoxSize(Vector2 size);
  // Colour changes need no new layout when no tags are involved.
  void setColor(Color color);

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  Vector2 boxSize() const { return box_; }

  const TextLayout& layout(TextEngine& engine);
  // `boxToScreen` maps the box (origin top-left, y down, pixels) to the screen.
  // `clip`: screen pixels the text stays inside, as a mask above it asks.
  void draw(Renderer& renderer, const Affine2D& boxToScreen, int64_t sortKey, float alpha = 1.0f,
            std::optional<Rect> clip = {});

 private:
  struct GlyphQuad {
    const Texture* page;  // null: a box where no font could be opened
    Rect source;
    Rect rect;
    Color color;
  };

  void refresh(TextEngine& engine);
  bool stale(TextEngine& engine) const;

  std::string text_;
  TextStyle style_;
  Vector2 box_{160, 30};
  bool dirty_ = true;
  uint64_t atlasGeneration_ = 0;
  TextLayout layout_;
  std::vector<GlyphQuad> quads_;
};

}  // namespace engine
