/*
 * Caches a text's layout and glyph quads and submits them with the transform, alpha and clip of
 * each draw. Setters only mark the block dirty when a value really changes; the work waits for
 * layout or draw. Drawing also rebuilds when the atlas generation has moved, because the quads
 * point into atlas pages.
 */
#include "engine/render/TextBlock.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"

namespace engine {

void TextBlock::setText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  dirty_ = true;
}

void TextBlock::setStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  dirty_ = true;
}

void TextBlock::setBoxSize(Vector2 size) {
  if (size == box_) return;
  box_ = size;
  dirty_ = true;
}

void TextBlock::setColor(Color color) {
  if (color == style_.color) return;
  style_.color = color;
  dirty_ = true;  // tag alphas follow the base colour, so the runs are recoloured
}

const TextLayout& TextBlock::layout(TextEngine& engine) {
  // The atlas generation is not checked here, as it affects the quads but not the layout.
  if (dirty_) refresh(engine);
  return layout_;
}

bool TextBlock::stale(TextEngine& engine) const {
  return dirty_ || atlasGeneration_ != engine.atlas().generation();
}

void TextBlock::refresh(TextEngine& engine) {
  engine.layouter().layout(engine.fonts(), text_, style_, box_, layout_);
  quads_.clear();
  if (!engine.fonts().available()) {
    // Without a face, each run shows as a box where its text would be.
    for (const LaidOutRun& run : layout_.runs)
      quads_.push_back({nullptr, {}, run.rect, Color(1, 0, 1, run.color.a)});
  } else {
    GlyphAtlas& atlas = engine.atlas();
    for (const LaidOutGlyph& g : layout_.glyphs) {
      // The size comes from the layout, not the style, because best fit may have chosen another
      // one.
      const AtlasGlyph& glyph = atlas.glyph(layout_.fontSize, g.codePoint);
      // A glyph without a page is skipped, but its advance is already in the later pens, so the
      // gap remains.
      if (glyph.page == nullptr) continue;
      quads_.push_back({glyph.page,
                        glyph.source,
                        {g.pen.x + glyph.offset.x, g.pen.y + glyph.offset.y, glyph.source.width,
                         glyph.source.height},
                        g.color});
    }
  }
  atlasGeneration_ = engine.atlas().generation();
  dirty_ = false;
}

void TextBlock::draw(Renderer& renderer, const Affine2D& boxToScreen, int64_t sortKey, float alpha,
                     std::optional<Rect> clip) {
  if (stale(renderer.text())) refresh(renderer.text());
  DrawQuad quad;
  quad.transform = boxToScreen;
  quad.sortKey = sortKey;
  quad.clip = clip;
  for (const GlyphQuad& glyph : quads_) {
    quad.texture = glyph.page;
    quad.source = glyph.source;
    quad.rect = glyph.rect;
    quad.color = glyph.color;
    // Alpha is applied to the copy being submitted, so a fading text keeps its cached quads.
    quad.color.a *= alpha;
    renderer.submit(quad);
  }
}

}  // namespace engine
