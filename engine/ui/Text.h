#pragma once

#include <string>

#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextEngine;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// UTF-8 text in its rect, with <color=#RRGGBB> tags. Laid out in screen pixels (font size
// times the canvas scale) so glyphs stay sharp; the laid-out runs are cached until the text,
// style or rect changes.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  bool supportRichText = true;
  bool wrap = true;
  float lineSpacing = 1;

  void fields(Fields& f) override;
  void draw(const UiDrawContext& context) override;
  void setText(std::string value) { text = std::move(value); }

  // The layout for a rect of `boxPixels` at `scale` (screen pixels per canvas unit).
  const TextLayout& layout(TextEngine& engine, Vector2 boxPixels, float scale = 1);
  // The size the text takes in canvas units, wrapped at `wrapWidth` (0: one line per break).
  // Measured with the renderer's fonts; without a renderer, with rough box metrics.
  Vector2 preferredSize(float wrapWidth = 0);

 private:
  void prepare(Vector2 boxPixels, float scale, float alpha);
  TextBlock block_;
};

}  // namespace engine
