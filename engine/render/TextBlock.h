#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;
class TextEngine;

// A text that keeps its layout and run textures until the text, style or box changes, so a
// static label costs only its quads each frame.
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
  void refresh(TextEngine& engine);

  std::string text_;
  TextStyle style_;
  Vector2 box_{160, 30};
  bool dirty_ = true;
  TextLayout layout_;
  std::vector<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
