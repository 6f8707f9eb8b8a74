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
  if (dirty_) refresh(engine);
  return layout_;
}

void TextBlock::refresh(TextEngine& engine) {
  layout_ = layoutText(engine.fonts(), text_, style_, box_);
  textures_.clear();
  for (const LaidOutRun& run : layout_.runs)
    textures_.push_back(engine.run(run.text, layout_.fontSize));
  dirty_ = false;
}

void TextBlock::draw(Renderer& renderer, const Affine2D& boxToScreen, int64_t sortKey, float alpha,
                     std::optional<Rect> clip) {
  if (dirty_) refresh(renderer.text());
  DrawQuad quad;
  quad.transform = boxToScreen;
  quad.sortKey = sortKey;
  quad.clip = clip;
  for (size_t i = 0; i < layout_.runs.size(); ++i) {
    const Texture* texture = textures_[i].get();
    if (texture == nullptr) continue;
    const LaidOutRun& run = layout_.runs[i];
    quad.texture = texture;
    // The texture's own size keeps glyphs one texel per pixel.
    quad.rect = {run.rect.x, run.rect.y, static_cast<float>(texture->width()),
                 static_cast<float>(texture->height())};
    quad.color = run.color;
    quad.color.a *= alpha;
    renderer.submit(quad);
  }
}

}  // namespace engine
