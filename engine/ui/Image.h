#pragma once

#include <memory>

#include "engine/anim/SpriteFrameTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class ImageFillMethod { Horizontal, Vertical };

// A sprite (or, without one, a plain colour) filling its rect. Filled images show the part
// `fillAmount` of it from the origin: 0 = left or bottom, 1 = right or top.
class Image : public Graphic, public SpriteFrameTarget {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool preserveAspect = false;

  void fields(Fields& f) override;
  void setAnimatedSprite(std::shared_ptr<Sprite> s) override { sprite = std::move(s); }
  void draw(const UiDrawContext& context) override;

  // The rect the sprite takes inside `local`: all of it, or the centred aspect fit.
  Rect drawnRect(Rect local) const;
};

}  // namespace engine
