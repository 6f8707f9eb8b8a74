/*
 * Turns textures into sprites and submits them as quads. Sprites come from a whole texture, a grid
 * or a list of rects, and share ownership of the texture they show. drawSprite builds on
 * pixelsToUnits, which moves the pivot to the origin so that flips and the world transform act
 * about it. A sprite with no texture is valid and draws nothing.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite Sprite::fromTexture(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
  Sprite s;
  if (texture) {
    // Size and name are read here because the pointer is moved into the sprite below and is empty
    // afterwards. With a null texture the rect stays zero and the name empty.
    s.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s.name = texture->name();
  }
  s.texture = std::move(texture);
  s.pivot = pivot;
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

Vector2 Sprite::sizeInUnits() const {
  // A zero or negative density falls back to 100, which keeps the division finite: a 64x32 rect
  // then measures 0.64 x 0.32 units.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return {rect.width / ppu, rect.height / ppu};
}

Rect Sprite::localBounds() const {
  Vector2 size = sizeInUnits();
  // With a size of 0.64 x 0.32 and pivot (0.5, 0), the box starts at x = -0.32 with its bottom
  // edge on the pivot.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2D Sprite::pixelsToUnits() const {
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  // The pivot in y-down pixels of the rect.
  Vector2 pivotPixels{pivot.x * rect.width, (1.0f - pivot.y) * rect.height};
  // The right-hand factor applies first: the pivot moves to the origin, then pixels shrink to
  // units and y turns upwards. For a 64x32 rect with pivot (0.5, 0) at 100 pixels per unit, the
  // top-left pixel (0, 0) becomes (-32, -32) and then (-0.32, 0.32).
  return Affine2D::scale({1.0f / ppu, -1.0f / ppu}) *
         Affine2D::translate({-pivotPixels.x, -pivotPixels.y});
}

std::vector<Sprite> sliceGrid(const std::shared_ptr<Texture>& texture, int cellWidth,
                              int cellHeight, int count, int spacing, const SliceOptions& options) {
  std::vector<Sprite> out;
  // Positive cell sizes and non-negative spacing guarantee that both loops below advance.
  if (!texture || cellWidth <= 0 || cellHeight <= 0 || spacing < 0) {
    logError("Cannot slice '{}' into {}x{} cells", texture ? texture->name() : "no texture",
             cellWidth, cellHeight);
    return out;
  }
  // Only whole cells are taken, and the last one needs no spacing after it: a 100 pixel width with
  // 32 pixel cells and spacing 2 gives cells at x = 0, 34 and 68.
  for (int y = 0; y + cellHeight <= texture->height(); y += cellHeight + spacing)
    for (int x = 0; x + cellWidth <= texture->width(); x += cellWidth + spacing) {
      // Tested before a cell is added, so a count of 0 gives an empty list.
      if (count >= 0 && static_cast<int>(out.size()) >= count) return out;
      Sprite s;
      s.texture = texture;
      s.rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(cellWidth),
                static_cast<float>(cellHeight)};
      s.pivot = options.pivot;
      s.pixelsPerUnit = options.pixelsPerUnit;
      s.name = options.namePrefix + "_" + std::to_string(out.size());
      out.push_back(std::move(s));
    }
  return out;
}

std::vector<Sprite> sliceRects(const std::shared_ptr<Texture>& texture,
                               const std::vector<Rect>& rects, const SliceOptions& options) {
  std::vector<Sprite> out;
  if (!texture) return out;
  auto tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  for (const Rect& r : rects) {
    // Both edges are clamped rather than the size, so a region at x = -10 with width 30 keeps its
    // visible part, 0 to 20. The pivot then refers to the clipped rect.
    float x0 = std::clamp(r.x, 0.0f, tw), y0 = std::clamp(r.y, 0.0f, th);
    float x1 = std::clamp(r.x + r.width, 0.0f, tw), y1 = std::clamp(r.y + r.height, 0.0f, th);
    if (x1 - x0 != r.width || y1 - y0 != r.height)
      logWarning("Sprite region {},{} {}x{} is clipped to texture '{}'", r.x, r.y, r.width,
                 r.height, texture->name());
    Sprite s;
    s.texture = texture;
    s.rect = {x0, y0, x1 - x0, y1 - y0};
    s.pivot = options.pivot;
    s.pixelsPerUnit = options.pixelsPerUnit;
    s.name = options.namePrefix + "_" + std::to_string(out.size());
    // A region wholly outside is still added with no area, so results keep the indices of the
    // input rects.
    out.push_back(std::move(s));
  }
  return out;
}

void drawSprite(Renderer& renderer, const Sprite& sprite, const Affine2D& worldToScreen,
                const SpriteDraw& how) {
  if (!sprite.texture) return;
  DrawQuad quad;
  quad.texture = sprite.texture.get();
  quad.source = sprite.rect;
  quad.rect = {0, 0, sprite.rect.width, sprite.rect.height};
  Affine2D mirror = Affine2D::scale({how.flipX ? -1.0f : 1.0f, how.flipY ? -1.0f : 1.0f});
  // The mirror sits between the two transforms, where the pivot is the origin. A sprite spanning
  // -0.25 to 0.75 flips to -0.75 to 0.25, and its pivot stays in place.
  quad.transform = worldToScreen * mirror * sprite.pixelsToUnits();
  quad.color = how.color;
  quad.fill = how.fill;
  quad.blend = how.blend;
  quad.sortKey = how.sortKey;
  renderer.submit(quad);
}

}  // namespace engine
