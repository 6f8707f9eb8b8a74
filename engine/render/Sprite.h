#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

// A region of a texture placed in world units: `rect` in texture pixels (y down from the top),
// `pivot` normalised from the bottom-left of the rect, `pixelsPerUnit` pixels per world unit.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect{};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;

  // The whole texture as one sprite.
  static Sprite fromTexture(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100.0f);

  Vector2 sizeInUnits() const;
  // Bounds around the pivot in world units, y up: x, y is the bottom-left corner.
  Rect localBounds() const;
  // Takes the sprite's pixel quad (0..w, 0..h, y down) to world units about the pivot, y up.
  Affine2D pixelsToUnits() const;
};

struct SliceOptions {
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string namePrefix = "sprite";
};

// Cells left to right, top to bottom; `count` < 0 takes every whole cell, `spacing` pixels
// between cells.
std::vector<Sprite> sliceGrid(const std::shared_ptr<Texture>& texture, int cellWidth,
                              int cellHeight, int count = -1, int spacing = 0,
                              const SliceOptions& options = {});
// Explicit regions; ones that fall outside the texture are clipped to it.
std::vector<Sprite> sliceRects(const std::shared_ptr<Texture>& texture,
                               const std::vector<Rect>& rects, const SliceOptions& options = {});

struct SpriteDraw {
  Color color = Color::white();
  bool flipX = false;  // mirrored about the pivot
  bool flipY = false;
  Fill fill{};
  BlendMode blend = BlendMode::Alpha;
  int64_t sortKey = 0;
};

// `worldToScreen` is usually the camera matrix times the object's world matrix.
void drawSprite(Renderer& renderer, const Sprite& sprite, const Affine2D& worldToScreen,
                const SpriteDraw& how = {});

}  // namespace engine
