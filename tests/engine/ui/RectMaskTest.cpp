#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

constexpr int kSide = 200;

// A masked view of `size` at `offset` from the centre of `parent` (canvas units, y up).
GameObject* maskedView(World& world, Transform* parent, const std::string& name, Vector2 size,
                       Vector2 offset = {}) {
  GameObject* view = rectObject(world, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
  view->addComponent<RectMask2D>();
  return view;
}

GameObject* filled(World& world, Transform* parent, const std::string& name, Vector2 size,
                   Color color, Vector2 offset = {}) {
  GameObject* o = rectObject(world, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
  o->addComponent<Image>()->color = color;
  return o;
}

// A scroll view of four 100-tall rows, scrolled 50 down, each row's label far wider than the
// view: the rows and labels run past every edge of the 100x80 view in the middle.
void scrollView(World& world, Transform* root) {
  GameObject* view = maskedView(world, root, "View", {100, 80});
  GameObject* content =
      rectObject(world, "Content", &view->transform(), {0, 1}, {1, 1}, {0, 400}, {}, {0.5f, 1});
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->content = &content->transform();
  scroll->horizontal = false;
  for (int i = 0; i < 4; ++i) {
    GameObject* row = rectObject(world, "Row", &content->transform(), {0, 1}, {1, 1}, {0, 100},
                                 {0, -100.0f * static_cast<float>(i)}, {0.5f, 1});
    row->addComponent<Image>()->color = i % 2 ? Color(0.2f, 0.8f, 0.2f) : Color(0.8f, 0.2f, 0.2f);
    GameObject* label =
        rectObject(world, "Label", &row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 60});
    auto* text = label->addComponent<Text>();
    text->text = "WWWWWWWWWWWWWWWWWWWW";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
  }
  scroll->setContentPosition({0, 50});
}

struct MaskCase {
  const char* name;
  std::function<void(World&, Transform*)> build;
  std::vector<Rect> lit;  // screen pixels, y down; everything else keeps the clear colour
};

class RectMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(RectMasks, NothingIsDrawnOutsideTheMasks) {
  uitest::UiWorld ui{kSide, kSide};
  auto& render = RenderSystem::of(ui.world);
  render.setRenderer(Renderer::createOffscreen(kSide, kSide));
  ASSERT_NE(render.renderer(), nullptr);
  GetParam().build(ui.world, ui.root());
  ui.frames(1);
  PixelImage frame;
  ASSERT_TRUE(render.renderer()->readPixels(frame));

  int wrong = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      bool inside = false;
      for (const Rect& r : GetParam().lit) inside = inside || r.contains(centre);
      const auto p = frame.at(x, y);
      const bool drawn = p[0] != 0 || p[1] != 0 || p[2] != 0;
      if (drawn != inside && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << (inside ? " is empty" : " is drawn");
    }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Clip, RectMasks,
    ::testing::Values(
        MaskCase{"ScrolledRowsAndWideLabels", scrollView, {{50, 60, 100, 80}}},
        // Inner view 40 right and 30 up of the outer one: only the overlap shows.
        MaskCase{"NestedMasksIntersect",
                 [](World& world, Transform* root) {
                   GameObject* outer = maskedView(world, root, "Outer", {100, 80});
                   GameObject* inner =
                       maskedView(world, &outer->transform(), "Inner", {100, 80}, {40, 30});
                   filled(world, &inner->transform(), "Big", {300, 300}, Color(0.9f, 0.9f, 0.2f));
                 },
                 {{90, 60, 60, 50}}},
        // Same-coloured quads one after the other under two masks still clip apart.
        MaskCase{"SiblingMasksClipTheirOwnChildren",
                 [](World& world, Transform* root) {
                   for (float x : {-50.0f, 50.0f}) {
                     GameObject* view = maskedView(world, root, "View", {80, 80}, {x, 0});
                     filled(world, &view->transform(), "Big", {300, 300}, Color::white());
                   }
                 },
                 {{10, 60, 80, 80}, {110, 60, 80, 80}}},
        // A mask that is switched off clips nothing.
        MaskCase{"DisabledMaskClipsNothing",
                 [](World& world, Transform* root) {
                   GameObject* view = maskedView(world, root, "View", {80, 80});
                   view->getComponent<RectMask2D>()->setEnabled(false);
                   filled(world, &view->transform(), "Big", {120, 40}, Color::white());
                 },
                 {{40, 80, 120, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A row scrolled half out of its view over a button behind it: the hidden half of the row
// takes no presses, the button behind gets them.
TEST(RectMaskPointers, HiddenPartsOfARowCannotBePressed) {
  uitest::UiWorld ui{kSide, kSide};
  int header = 0, row = 0;
  GameObject* behind = filled(ui.world, ui.root(), "Header", {200, 60}, Color::white(), {0, 70});
  behind->addComponent<Button>()->onClick.add([&] { ++header; });
  GameObject* view = maskedView(ui.world, ui.root(), "View", {200, 100});
  GameObject* rowObject = filled(ui.world, &view->transform(), "Row", {200, 100}, Color::white(),
                                 {0, 60});  // canvas y 110..210: half above the view (50..150)
  rowObject->addComponent<Button>()->onClick.add([&] { ++row; });
  ui.frames(1);

  ui.script().tap(ui.nextFrame(), {100, 20});  // screen y 20: canvas 180, the row's hidden half
  ui.frames(3);
  EXPECT_EQ(header, 1);
  EXPECT_EQ(row, 0);
  ui.script().tap(ui.nextFrame(), {100, 70});  // canvas 130: the row's shown half
  ui.frames(3);
  EXPECT_EQ(header, 1);
  EXPECT_EQ(row, 1);
}

}  // namespace
