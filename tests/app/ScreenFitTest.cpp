#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/CanvasHelper.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"

namespace {

struct Size {
  int w, h;
};
// Phones upright (9:16 and a tall one), a landscape window and a 4:3 one.
constexpr Size kSizes[] = {{540, 960}, {720, 1280}, {1080, 2340}, {960, 540}, {1024, 768}};

enum class Inset { None, Left, Right, Top, Bottom };
constexpr Inset kInsets[] = {Inset::None, Inset::Left, Inset::Right, Inset::Top, Inset::Bottom};
constexpr const char* kInsetNames[] = {"no inset", "left inset", "right inset", "top inset",
                                       "bottom inset"};

// A notch or a rounded corner's worth (6 %) cut from one side; pixels, origin bottom-left.
engine::Rect safeAreaOf(Size s, Inset side) {
  const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
  const float dx = std::round(w * 0.06f), dy = std::round(h * 0.06f);
  switch (side) {
    case Inset::Left:
      return {dx, 0, w - dx, h};
    case Inset::Right:
      return {0, 0, w - dx, h};
    case Inset::Top:
      return {0, 0, w, h - dy};
    case Inset::Bottom:
      return {0, dy, w, h - dy};
    case Inset::None:
      break;
  }
  return {0, 0, w, h};
}

// The safe area in screen pixels, which count from the top.
engine::Rect safeDown(Size s, Inset side) {
  const engine::Rect safe = safeAreaOf(s, side);
  return {safe.x, static_cast<float>(s.h) - safe.y - safe.height, safe.width, safe.height};
}

// One screen a player meets: the object whose buttons and texts are checked, and the buttons
// that open and close it. Without buttons, what the scene shows at its start, or a panel the
// game opens by itself (after a song, on the back key), which is shown directly.
struct View {
  std::string root, open, close;
  bool pressable;  // false for what only shows (a hint, a reward won)
};
struct SceneCase {
  const char* scene;
  std::vector<View> views;
};

std::ostream& operator<<(std::ostream& os, const SceneCase& c) { return os << c.scene; }

const SceneCase kScenes[] = {
    {"Main", {{"UI", "", "", true}, {"UI/ExitPopup/Dialog", "", "", true}}},
    {"Home",
     {{"UI", "", "", true},
      {"UI/SafeArea/SettingsPanel", "UI/SafeArea/SettingsButton",
       "UI/SafeArea/SettingsPanel/Box/Close", true},
      {"UI/SafeArea/HomeBanner/Show", "", "", true}}},
    {"ModeSelect",
     {{"UI", "", "", true},
      {"UI/SafeArea/WeekPicker", "UI/SafeArea/Story", "UI/SafeArea/WeekPicker/Box/Close", true},
      {"UI/SafeArea/Selection", "UI/SafeArea/CharacterButton", "UI/SafeArea/Selection/Close",
       true}}},
    {"WeekSelect", {{"UI", "", "", true}}},
    {"LevelSelect",
     {{"UI", "", "", true},
      {"UI/UnlockSongScreen", "", "", true},
      {"UI/SelectPanel", "", "", true}}},
    {"LeHoiTrang", {{"UI", "", "", true}, {"UI/SafeArea/RewardPanel", "", "", false}}},
    {"CustomSong", {{"Canvas", "", "", false}, {"Canvas/SelectPanel", "", "", false}}},
    {"Game",
     {{"HUD", "", "", true},
      {"HUD/SafeArea/PausePanel", "HUD/SafeArea/PauseButton",
       "HUD/SafeArea/PausePanel/Box/PlayButton", true},
      {"HUD/SafeArea/GameResult", "", "", true},
      {"HUD/SafeArea/GameOver", "", "", true}}},
};

constexpr const char* kStageDialogue = "Background/Stage/Dialogue";

bool within(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}
float area(const engine::Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }
std::string name(const engine::Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
         " " + std::to_string(static_cast<int>(r.width)) + "x" +
         std::to_string(static_cast<int>(r.height)) + ")";
}
bool isBelow(const engine::Transform& t, const engine::Transform& root) {
  for (const engine::Transform* at = &t; at != nullptr; at = at->parent())
    if (at == &root) return true;
  return false;
}
std::string pathOf(const engine::Transform& t) {
  std::string path = t.gameObject().name();
  for (const engine::Transform* at = t.parent(); at != nullptr; at = at->parent())
    path = at->gameObject().name() + "/" + path;
  return path;
}

// What a player sees of one object after layout, in screen pixels (y down).
struct Placed {
  const engine::Transform* transform;
  engine::Rect shown;
};

// Every scene at every size, upright and lying, with the safe area cut from each side in
// turn: after layout no two buttons overlap, every button lies in the safe area, every text fits
// its box, and in play nothing of the HUD covers the receptors, which all show.
class ScreenFit : public testsupport::GameWalk, public testing::WithParamInterface<SceneCase> {
 protected:
  ScreenFit() : GameWalk("screen-fit") {}

  engine::Screen& screen() { return engine::Screen::of(world()); }
  // Inactive objects too: the root by name, then the children by path.
  engine::GameObject* object(const std::string& path) {
    return testsupport::findObject(world(), path);
  }

  // The visible part of every active object below `root`, on every root canvas.
  std::vector<Placed> placed(const engine::Transform& root, std::vector<Placed>* texts) {
    std::vector<Placed> out;
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::rootCanvasesInDrawOrder(world(), canvases);
    for (engine::Canvas* canvas : canvases) {
      const engine::Affine2D toScreen = canvas->canvasToScreen();
      for (const engine::Canvas::Node& node : canvas->nodes()) {
        if (!isBelow(node.object->transform(), root) || node.alpha <= 0) continue;
        engine::Rect shown = engine::screenBounds(node.placement, toScreen);
        if (node.clipped)
          shown = engine::intersect(shown, engine::screenBounds({{}, node.clip}, toScreen));
        if (area(shown) <= 0) continue;
        out.push_back({&node.object->transform(), shown});
        auto* text = node.object->getComponent<engine::Text>();
        if (texts && text && text->enabled() && !text->text.empty()) texts->push_back(out.back());
      }
    }
    return out;
  }

  void checkView(const View& view, const engine::Rect& safe, const std::string& where) {
    engine::GameObject* root = world().find(view.root);
    ASSERT_NE(root, nullptr) << where << ": " << view.root;
    std::vector<Placed> texts;
    const std::vector<Placed> all = placed(root->transform(), &texts);
    const engine::Rect window{0, 0, static_cast<float>(screen().width()),
                              static_cast<float>(screen().height())};
    std::vector<Placed> buttons;
    size_t pressable = 0;
    for (const Placed& p : all) {
      auto* button = p.transform->gameObject().getComponent<engine::Button>();
      if (button == nullptr || !button->enabled() || !button->isInteractable()) continue;
      // A popup parked out of the window waits there to slide in.
      if (area(engine::intersect(p.shown, window)) <= 0) continue;
      ++pressable;
      // A tap-anywhere area is pressed wherever the player touches.
      if (within(safe, p.shown)) continue;
      EXPECT_TRUE(within(p.shown, safe)) << where << ": " << pathOf(*p.transform) << " at "
                                         << name(p.shown) << " leaves the safe area " << name(safe);
      buttons.push_back(p);
    }
    if (view.pressable) {
      EXPECT_GT(pressable, 0u) << where << ": nothing to press on " << view.root;
    }
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const Placed& a = buttons[i];
        const Placed& b = buttons[j];
        if (isBelow(*a.transform, *b.transform) || isBelow(*b.transform, *a.transform)) continue;
        EXPECT_LE(area(engine::intersect(a.shown, b.shown)), 1.0f)
            << where << ": " << pathOf(*a.transform) << " " << name(a.shown) << " and "
            << pathOf(*b.transform) << " " << name(b.shown) << " overlap";
      }
    for (const Placed& shown : texts) {
      auto* text = shown.transform->gameObject().getComponent<engine::Text>();
      if (area(engine::intersect(shown.shown, window)) <= 0) continue;  // parked, as above
      EXPECT_TRUE(within(shown.shown, window))
          << where << ": \"" << text->text << "\" at " << pathOf(*shown.transform) << " "
          << name(shown.shown) << " leaves the window";
      if (text->resizeTextForBestFit) continue;
      const engine::Vector2 box = engine::rectSize(text->transform());
      const engine::Vector2 needs = text->preferredSize(text->wrap ? box.x : 0);
      EXPECT_TRUE(needs.x <= box.x + 1 && needs.y <= box.y + 1)
          << where << ": \"" << text->text << "\" at " << pathOf(text->transform()) << " needs "
          << needs.x << "x" << needs.y << " in a box of " << box.x << "x" << box.y;
    }
  }

  // The board in play: every receptor on the screen, its middle in the safe area, and no part
  // of the HUD drawn over it.
  void checkBoard(const engine::Rect& safe, const std::string& where) {
    game::GameController* session = game::GameController::THIS.get();
    ASSERT_TRUE(session && session->tTapArea && session->mainCamera) << where;
    std::vector<engine::SpriteRenderer*> receptors;
    session->tTapArea->gameObject().getComponentsInChildren<engine::SpriteRenderer>(receptors);
    ASSERT_FALSE(receptors.empty()) << where;
    const engine::Rect whole{0, 0, static_cast<float>(screen().width()),
                             static_cast<float>(screen().height())};
    const std::vector<Placed> hud = placed(world().find("HUD")->transform(), nullptr);
    for (engine::SpriteRenderer* receptor : receptors) {
      const engine::Rect world = receptor->bounds();
      const engine::Vector2 a = session->mainCamera->worldToScreenPoint({world.x, world.y});
      const engine::Vector2 b =
          session->mainCamera->worldToScreenPoint({world.x + world.width, world.y + world.height});
      const engine::Rect shown{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                               std::fabs(b.y - a.y)};
      const std::string which = pathOf(receptor->transform()) + " " + name(shown);
      EXPECT_TRUE(within(shown, whole)) << where << ": " << which << " leaves the screen";
      EXPECT_TRUE(safe.contains(shown.center()))
          << where << ": " << which << " outside " << name(safe);
      for (const Placed& p : hud) {
        const bool draws = p.transform->gameObject().getComponent<engine::Graphic>() != nullptr;
        if (draws && area(engine::intersect(p.shown, shown)) > 1.0f)
          ADD_FAILURE() << where << ": " << pathOf(*p.transform) << " " << name(p.shown)
                        << " covers " << which;
      }
    }
  }

  bool stageDialogueShown() {
    engine::GameObject* box = object(std::string(kStageDialogue) + "/Box");
    return box != nullptr && box->activeInHierarchy();
  }
  bool playing() {
    return game::GameController::THIS &&
           game::GameController::THIS->gameState == game::GameState::PLAYING;
  }
};

TEST_P(ScreenFit, ButtonsAndTextsFitEveryWindowAndSafeArea) {
  const SceneCase& c = GetParam();
  const bool play = std::string(c.scene) == "Game";
  const auto describe = [&](Size size, Inset inset) {
    return std::string(c.scene) + " " + std::to_string(size.w) + "x" + std::to_string(size.h) +
           " " + kInsetNames[static_cast<int>(inset)];
  };
  const auto show = [&](Size size, Inset inset) {
    screen().setSafeArea(safeAreaOf(size, inset));
    screen().setSize(size.w, size.h);
  };
  for (size_t s = 0; s < std::size(kSizes); ++s)
    for (const Inset inset : kInsets) {
      const Size size = kSizes[s];
      const std::string where = describe(size, inset);
      game::CanvasHelper::ResetForTests();
      show(size, inset);
      ASSERT_TRUE(world().scenes().loadSceneNow(c.scene)) << where;
      if (play) {
        // The first story song opens with its stage's dialogue, read before play starts.
        player.answerDialogues = false;
        ASSERT_TRUE(framesUntil([&] { return stageDialogueShown(); }, 900)) << where;
        frames(30);
        checkView({kStageDialogue, "", "", false}, safeDown(size, inset), where + " dialogue");
        player.answerDialogues = true;
        ASSERT_TRUE(framesUntil([&] { return playing(); }, 1800)) << where;
      } else {
        frames(30);
      }
      checkView(c.views.front(), safeDown(size, inset), where);
      if (play) checkBoard(safeDown(size, inset), where);
      // The window resized to the next shape while the screen shows, as a player drags it,
      // and back.
      const Size next = kSizes[(s + 1) % std::size(kSizes)];
      show(next, inset);
      frames(3);
      const std::string resized = where + " resized to " + describe(next, inset);
      checkView(c.views.front(), safeDown(next, inset), resized);
      if (play) checkBoard(safeDown(next, inset), resized);
      show(size, inset);
      frames(3);
      for (size_t v = 1; v < c.views.size(); ++v) {
        const View& view = c.views[v];
        engine::GameObject* panel = object(view.root);
        ASSERT_NE(panel, nullptr) << where << ": " << view.root;
        if (!view.open.empty())
          ASSERT_TRUE(testsupport::tapUi(world(), view.open)) << where << ": " << view.open;
        else
          panel->setActive(true);
        frames(40);
        checkView(view, safeDown(size, inset), where + " " + view.root);
        if (!view.close.empty()) {
          ASSERT_TRUE(testsupport::tapUi(world(), view.close)) << where << ": " << view.close;
          frames(40);
        } else {
          panel->setActive(false);
          frames(2);
        }
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenFit, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                           return std::string(info.param.scene);
                         });

}  // namespace
