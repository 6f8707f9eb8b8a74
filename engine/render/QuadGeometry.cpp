/*
 * Turns one quad into four transformed corners with texture coordinates. The uvs come from the
 * source rect, are flipped, and are then trimmed together with the edges by the fill. The
 * transform is applied last, so a fill is measured along the quad's own axes, whatever its
 * rotation on the screen.
 */
#include "engine/render/QuadGeometry.h"

#include <algorithm>

namespace engine {

bool buildQuad(const DrawQuad& quad, int textureWidth, int textureHeight,
               std::array<QuadVertex, 4>& out) {
  if (quad.rect.width == 0 || quad.rect.height == 0) return false;
  float x0 = quad.rect.x, x1 = quad.rect.x + quad.rect.width;
  float y0 = quad.rect.y, y1 = quad.rect.y + quad.rect.height;

  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // A source without a positive size keeps the full 0..1 range, which shows the whole texture.
  if (textureWidth > 0 && textureHeight > 0 && quad.source.width > 0 && quad.source.height > 0) {
    auto tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    // Clamp so a rect past the edge (a sheet that shrank, the placeholder) never samples outside.
    u0 = std::clamp(quad.source.x / tw, 0.0f, 1.0f);
    u1 = std::clamp((quad.source.x + quad.source.width) / tw, 0.0f, 1.0f);
    v0 = std::clamp(quad.source.y / th, 0.0f, 1.0f);
    v1 = std::clamp((quad.source.y + quad.source.height) / th, 0.0f, 1.0f);
  }
  // Swapping only the uvs mirrors the picture and leaves the edges alone, so the fill below still
  // starts from the same side of the rect.
  if (quad.flipX) std::swap(u0, u1);
  if (quad.flipY) std::swap(v0, v1);

  if (quad.fill.method != FillMethod::None) {
    float amount = clamp01(quad.fill.amount);
    if (amount <= 0) return false;
    bool fromStart = quad.fill.origin == FillOrigin::Start;
    if (quad.fill.method == FillMethod::Horizontal) {
      if (fromStart) {
        // With x from 0 to 100, u from 0 to 1 and amount 0.25, the quad ends at x 25 and u 0.25:
        // the picture is cut off, not squeezed.
        x1 = lerp(x0, x1, amount);
        u1 = lerp(u0, u1, amount);
      } else {
        x0 = lerp(x1, x0, amount);
        u0 = lerp(u1, u0, amount);
      }
    } else if (fromStart) {  // from the bottom edge, which is y1 in local space
      y0 = lerp(y1, y0, amount);
      v0 = lerp(v1, v0, amount);
    } else {
      y1 = lerp(y0, y1, amount);
      v1 = lerp(v0, v1, amount);
    }
  }

  const Affine2D& t = quad.transform;
  out[0] = {t.apply({x0, y0}), {u0, v0}};
  out[1] = {t.apply({x1, y0}), {u1, v0}};
  out[2] = {t.apply({x1, y1}), {u1, v1}};
  out[3] = {t.apply({x0, y1}), {u0, v1}};
  return true;
}

}  // namespace engine
