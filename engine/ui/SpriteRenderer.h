#pragma once

#include <memory>

#include "engine/anim/SpriteFrameTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's world placement, ordered by sorting layer, then order.
class SpriteRenderer : public Component, public SpriteFrameTarget {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void fields(Fields& f) override;
  void setAnimatedSprite(std::shared_ptr<Sprite> s) override { sprite = std::move(s); }

  // The object's world matrix: position, z rotation, scale (y up).
  Affine2D worldMatrix() const;
  // World-space bounds, axis-aligned; empty without a sprite.
  Rect bounds() const;
};

}  // namespace engine
