#pragma once

namespace engine {
class Image;
}

namespace game {

class ImageUtils {
 public:
  // Keeps the element's width and sets its height to match the sprite's aspect; does nothing
  // without a sprite or for a sprite with no height.
  static void FitHeightToSpriteAspect(engine::Image* image);
};

}  // namespace game
