#include "src/foundation/ImageUtils.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game {

void ImageUtils::FitHeightToSpriteAspect(engine::Image* image) {
  if (image == nullptr || !image->sprite) return;
  const engine::Rect& bounds = image->sprite->rect;
  if (bounds.width <= 0 || bounds.height <= 0) return;
  engine::Transform& t = image->transform();
  const float width = t.rect.sizeDelta.x;
  t.rect.sizeDelta.y = width * bounds.height / bounds.width;
}

}  // namespace game
