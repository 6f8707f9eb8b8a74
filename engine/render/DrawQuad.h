#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

// Fill of an image: only horizontal and vertical are drawn; radial is not supported.
enum class FillMethod { None, Horizontal, Vertical };
// Start is the left edge for horizontal fills and the bottom edge for vertical ones.
enum class FillOrigin { Start, End };

struct Fill {
  FillMethod method = FillMethod::None;
  FillOrigin origin = FillOrigin::Start;
  float amount = 1.0f;
};

// One textured (or solid, with no texture) quad. `rect` is in local coordinates, y down, its
// top-left corner showing the top-left of `source`; `transform` takes local to screen pixels.
// The texture must stay alive until the frame ends.
struct DrawQuad {
  const Texture* texture = nullptr;
  Rect source{};  // texture pixels; an empty rect means the whole texture
  Rect rect{};
  Affine2D transform{};
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  Fill fill{};
  BlendMode blend = BlendMode::Alpha;
  int64_t sortKey = 0;  // lower draws first; equal keys keep submission order
  // Screen pixels (y down) outside which nothing of the quad is drawn.
  std::optional<Rect> clip;
};

// Orders by layer, then order within the layer, as sorting layers and orders do.
constexpr int64_t makeSortKey(int layer, int order) {
  return (static_cast<int64_t>(layer) << 32) + static_cast<int64_t>(order);
}

}  // namespace engine
