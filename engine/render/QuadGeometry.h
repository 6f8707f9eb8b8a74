#pragma once

#include <array>

#include "engine/render/DrawQuad.h"

namespace engine {

struct QuadVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;        // 0..1 over the texture
};

// The four corners of a quad after source, flip and fill, in order top-left, top-right,
// bottom-right, bottom-left. False when nothing is left to draw (fill 0, empty rect).
// `textureWidth`/`textureHeight` of 0 mean no texture (uvs unused).
bool buildQuad(const DrawQuad& quad, int textureWidth, int textureHeight,
               std::array<QuadVertex, 4>& out);

}  // namespace engine
