/*
 * Feeds the text and its style to a cached text block, which lays out and draws it in screen
 * pixels. Both draw and layout go through prepare, so they share one block and the last box and
 * scale given stay in it. preferredSize leaves the block alone and measures in canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

void Text::fields(Fields& f) {
  Graphic::fields(f);
  f("text", text)("fontSize", fontSize)("alignment", alignment);
  f("resizeTextForBestFit", resizeTextForBestFit)("resizeTextMinSize", resizeTextMinSize);
  f("resizeTextMaxSize", resizeTextMaxSize)("supportRichText", supportRichText);
  f("wrap", wrap)("lineSpacing", lineSpacing);
}

void Text::prepare(Vector2 boxPixels, float scale, float alpha) {
  // Rounds to whole pixels and never below 1: size 14 at scale 1.5 becomes 21.
  auto px = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
  TextStyle style;
  style.fontSize = px(fontSize);
  style.color = drawColor(alpha);
  int a = static_cast<int>(alignment);
  // An out-of-range alignment, as a scene file might hold, falls back to UpperLeft.
  if (a < 0 || a > 8) a = 0;
  // The anchors run row by row, three to a row, so their order in the enum matters: MiddleRight is
  // 5, giving column 2 and row 1.
  style.horizontal = static_cast<HorizontalAlign>(a % 3);
  style.vertical = static_cast<VerticalAlign>(a / 3);
  style.wrap = wrap;
  style.bestFit = resizeTextForBestFit;
  style.minSize = px(resizeTextMinSize);
  style.maxSize = px(resizeTextMaxSize);
  style.richText = supportRichText;
  style.lineSpacing = lineSpacing;
  block_.setText(text);
  block_.setStyle(style);
  block_.setBoxSize(boxPixels);
}

const TextLayout& Text::layout(TextEngine& engine, Vector2 boxPixels, float scale) {
  prepare(boxPixels, scale, 1);
  return block_.layout(engine);
}

Vector2 Text::preferredSize(float wrapWidth) {
  RenderSystem* render = world().findSystem<RenderSystem>();
  if (render != nullptr && render->renderer() != nullptr)
    return measureText(render->renderer()->text().fonts(), text, fontSize, wrapWidth,
                       supportRichText);
  // Half the font size per code point, as the fonts' own fallback measures.
  float lineWidth = 0, widest = 0;
  int lines = 1;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so each code point counts once.
    if ((c & 0xC0) == 0x80) continue;
    // Breaks before the character that would overflow, with no regard to words. At size 14 each
    // takes 7 units, so "abc" wrapped at 20 gives two lines, the widest 14. A newline itself adds
    // no width.
    if (c == '\n' || (wrapWidth > 0 && lineWidth + fontSize * 0.5f > wrapWidth)) {
      widest = std::max(widest, lineWidth);
      lineWidth = 0;
      ++lines;
      if (c == '\n') continue;
    }
    lineWidth += fontSize * 0.5f;
  }
  // The last line has no break after it, so it is counted here.
  widest = std::max(widest, lineWidth);
  return {widest, static_cast<float>(lines) * fontSize * lineSpacing * 1.2f};
}

void Text::draw(const UiDrawContext& context) {
  const Rect& local = context.node.placement.local;
  float s = context.scaleFactor;
  if (local.width <= 0 || local.height <= 0 || text.empty()) return;
  // The group alpha goes through draw so a fade does not lay the text out again.
  prepare({local.width * s, local.height * s}, s, 1);
  // The block is laid out in pixels while rectToScreen expects canvas units, so 1/s comes first:
  // at s = 2, a 100-unit rect is laid out 200 pixels wide and shrunk back to 100.
  Affine2D boxToScreen = rectToScreen(context, local) * Affine2D::scale({1.0f / s, 1.0f / s});
  block_.draw(context.renderer, boxToScreen, context.sortKey, context.node.alpha, context.clip);
}

}  // namespace engine
