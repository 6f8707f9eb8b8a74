/*
 * Renders one small scene offscreen and compares the pixels with a stored image. The scene mixes a
 * world sprite seen by a camera with canvas images, so it covers sprite size, canvas scaling,
 * filled images, group alpha and aspect handling together. One world step draws the frame, which
 * is then read back and compared within a tolerance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

// A world sprite under a canvas: a panel, a half-filled bar, a faded group and a sprite image.
TEST(UiGolden, SmallSceneMatchesTheFixture) {
  World world;
  // Same size as the offscreen renderer below, so the layout fills the image exactly.
  Screen::of(world).setSize(120, 80);
  auto& render = RenderSystem::of(world);
  render.setRenderer(Renderer::createOffscreen(120, 80));
  ASSERT_NE(render.renderer(), nullptr);
  Renderer& renderer = *render.renderer();
  auto red = std::make_shared<Sprite>(
      Sprite::fromTexture(renderer.textures().solid(20, 20, Color(0.9f, 0.2f, 0.2f), "red")));
  auto blue = std::make_shared<Sprite>(
      Sprite::fromTexture(renderer.textures().solid(16, 8, Color(0.2f, 0.4f, 1.0f), "blue")));

  auto* camera = world.createObject("Camera")->addComponent<Camera>();
  // Half the view height in units: 2 units over 80 pixels gives 40 pixels per unit.
  camera->orthographicSize = 1;
  camera->backgroundColor = Color(0.1f, 0.1f, 0.1f);
  auto* sprite = world.createObject("Sprite")->addComponent<SpriteRenderer>();
  sprite->sprite = red;  // 0.2 units at 40 px per unit: 8 px, centred
  // Doubles the 8 pixel sprite to 16 pixels.
  sprite->transform().localScale = {2, 2, 1};

  auto* canvas = world.createObject("Canvas")->addComponent<Canvas>();
  auto* scaler = canvas->gameObject().addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {60, 40};  // scale 2
  auto* panel =
      rectObject(world, "Panel", &canvas->transform(), {0, 0}, {0, 1}, {20, 0}, {}, {0, 0.5f});
  panel->addComponent<Image>()->color = Color(0.2f, 0.7f, 0.3f);
  auto* bar =
      rectObject(world, "Bar", &canvas->transform(), {1, 0}, {1, 0}, {20, 6}, {-2, 2}, {1, 0});
  auto* fill = bar->addComponent<Image>();
  fill->type = ImageType::Filled;
  // The bar is 20 by 6 canvas units, 40 by 12 pixels at scale 2, and half of its width or height
  // stays empty.
  fill->fillAmount = 0.5f;
  fill->color = Color(1, 0.85f, 0);
  auto* faded =
      rectObject(world, "Faded", &canvas->transform(), {1, 1}, {1, 1}, {16, 10}, {-2, -2}, {1, 1});
  faded->addComponent<CanvasGroup>()->alpha = 0.5f;
  faded->addComponent<Image>();
  auto* icon = rectObject(world, "Icon", &canvas->transform(), {0.5f, 1}, {0.5f, 1}, {12, 12},
                          {0, -2}, {0.5f, 1});
  auto* iconImage = icon->addComponent<Image>();
  iconImage->sprite = blue;
  // The 16 by 8 sprite keeps its 2:1 shape in the 12 by 12 box, so it covers 12 by 6 units.
  iconImage->preserveAspect = true;

  // The frame has to be drawn before the pixels can be read back.
  world.step(1.0 / 60);
  PixelImage got;
  ASSERT_TRUE(renderer.readPixels(got));

  const std::string fixture =
      std::string(RHYTHM_SOURCE_DIR) + "/tests/engine/ui/fixtures/ui_small.png";
  PixelImage want;
  // A missing fixture fails the test instead of passing unnoticed. The frame is saved to the build
  // folder first, so it can be looked at.
  if (!loadPixelImage(fixture, want)) {
    const std::string candidate = std::string(RHYTHM_TEST_BINARY_DIR) + "/ui_small.png";
    savePixelImagePng(got, candidate);
    FAIL() << "no fixture; the current frame is in " << candidate;
  }
  ImageDifference diff = compareImages(got, want, 8);
  EXPECT_TRUE(diff.sameSize);
  // Small rendering differences are accepted: up to 12 of the 9600 pixels may be over the
  // tolerance of 8.
  EXPECT_LE(diff.pixelsOverTolerance, 12u) << "max channel delta " << diff.maxChannelDelta;
}

}  // namespace
