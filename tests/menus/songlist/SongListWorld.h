/*
 * Fixture for tests that drive the song list as a player does. openScreen() has to run first: it
 * loads the scene and fills the two controller pointers that the tests use. Each press then ends
 * in tapOn(), which aims at the centre of the target's image and runs a few frames so the game can
 * react. Lookups by path start at the scene's UI object.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/menus/FreePlayController.h"
#include "src/menus/ListSongController.h"
#include "src/menus/SongUI.h"
#include "src/menus/SwapCharacterSelect.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "src/ui/tabs/SelectMode.h"
#include "src/ui/tabs/TabHeader.h"
#include "tests/menus/MenuChecks.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {

// The "LevelSelect" scene as the program loads it; the player's presses are scripted touches
// on the rectangles of its real buttons.
class SongListScene : public MenuTest {
 protected:
  void openScreen() {
    ASSERT_TRUE(world().scenes().loadSceneNow("LevelSelect"));
    frames(40);  // the overlay fades out
    screen = world().findObjectOfType<FreePlayController>();
    list = world().findObjectOfType<ListSongController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(list, nullptr);
  }
  // The path is relative to UI, which must exist; a path that leads nowhere gives null.
  engine::GameObject* object(const std::string& path) {
    engine::Transform* found = world().find("UI")->transform().find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  // The row view on screen that shows `id`, or none.
  SongUI* row(const std::string& id) { return testsupport::shownSongRow(world(), id); }
  // Counts the view objects, active or not, rather than the songs in the list.
  size_t rowViews() {
    engine::GameObject* content = object("SafeArea/Scroller/Content");
    return content != nullptr ? content->transform().childCount() : 0;
  }
  // A failed ASSERT leaves just this helper, and the calling test goes on. The touch is scripted
  // for the next frame, so it has no effect until frames() runs.
  void tapOn(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->activeInHierarchy()) << target->name();
    auto* image = target->getComponent<engine::Image>();
    ASSERT_NE(image, nullptr) << target->name();
    engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1,
                                           image->screenRect().center());
    frames(4);
  }
  void tap(const std::string& path) { tapOn(object(path)); }
  void tapRow(SongUI* ui, const std::string& child) {
    ASSERT_NE(ui, nullptr);
    engine::Transform* button = ui->transform().find(child);
    ASSERT_NE(button, nullptr) << child;
    tapOn(&button->gameObject());
  }
  bool toastShown(const std::string& wanted) { return testsupport::toastShown(wanted); }
  // A missing label becomes a text that fails the comparison instead of a crash.
  std::string text(engine::Text* label) { return label != nullptr ? label->text : "<none>"; }

  FreePlayController* screen = nullptr;
  ListSongController* list = nullptr;
};

}  // namespace game::testing
