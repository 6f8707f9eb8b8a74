/*
 * Checks that FitHeightToSpriteAspect keeps an image's width and sets its height from the sprite's
 * proportions.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "src/foundation/ImageUtils.h"

using namespace engine;

TEST(ImageUtils, FitsHeightToTheSpriteAspectAndLeavesBadSpritesAlone) {
  World world;
  GameObject* o = world.createObject("Icon");
  o->transform().isRect = true;
  o->transform().rect.sizeDelta = {200, 30};
  auto* image = o->addComponent<Image>();
  game::ImageUtils::FitHeightToSpriteAspect(image);
  EXPECT_FLOAT_EQ(o->transform().rect.sizeDelta.y, 30) << "no sprite: unchanged";

  image->sprite = std::make_shared<Sprite>();
  // A height of 0 gives no usable ratio, so the rect must stay as it was.
  image->sprite->rect = {0, 0, 100, 0};
  game::ImageUtils::FitHeightToSpriteAspect(image);
  EXPECT_FLOAT_EQ(o->transform().rect.sizeDelta.y, 30) << "zero height: unchanged";

  // Width 200 * 50 / 100 gives the height 100.
  image->sprite->rect = {0, 0, 100, 50};
  game::ImageUtils::FitHeightToSpriteAspect(image);
  EXPECT_FLOAT_EQ(o->transform().rect.sizeDelta.x, 200);
  EXPECT_FLOAT_EQ(o->transform().rect.sizeDelta.y, 100);
  // Passes when the call returns; there is no image to look at.
  game::ImageUtils::FitHeightToSpriteAspect(nullptr);
}
