#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/ads/LocalAdNetwork.h"
#include "engine/runtime/TestAdScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/data/Song.h"
#include "src/menus/ListSongController.h"
#include "src/menus/SongUI.h"
#include "src/ui/AlphaLoading.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"

namespace {

// The song list as a player uses it, headless, through the real scenes and the local ad
// network with the window's test ad panel: every press is a touch on a real button.
class SongListWalk : public testsupport::GameWalk {
 protected:
  SongListWalk() : GameWalk("song-list-walk") {
    engine::Services& s = engine.services();
    s.adScreen = std::make_unique<engine::TestAdScreen>(world());
    engine::LocalAdConfig config;
    config.loadSeconds = 0.02;
    config.showSeconds = 600;  // the ad ends only by its buttons
    config.slot(engine::AdFormat::Rewarded).fillRate = 1;
    s.ads = std::make_unique<engine::LocalAdNetwork>("first network", config, s.adScreen.get(), 1);
    s.videoAds =
        std::make_unique<engine::LocalAdNetwork>("video network", config, s.adScreen.get(), 2);
  }

  void tap(const std::string& path) {
    ASSERT_TRUE(testsupport::tapUi(world(), path)) << path;
    frames(4);
  }
  void tapOn(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->activeInHierarchy()) << target->name();
    const engine::Rect r = target->getComponent<engine::Image>()->screenRect();
    engine::ScriptedInput::of(world()).tap(world().time().frameCount + 1, r.center());
    frames(4);
  }
  game::ListSongController* list() { return world().findObjectOfType<game::ListSongController>(); }
  engine::Rect listRect() {
    return world().find("UI/SafeArea/Scroller")->getComponent<engine::Image>()->screenRect();
  }
  // The row views in view, by song id.
  std::vector<game::SongUI*> rows() {
    std::vector<game::SongUI*> out;
    engine::GameObject* content = world().find("UI/SafeArea/Scroller/Content");
    for (engine::Transform* child : content->transform().children())
      if (auto* ui = child->gameObject().getComponent<game::SongUI>();
          ui != nullptr && child->gameObject().activeInHierarchy() && ui->song)
        out.push_back(ui);
    return out;
  }
  game::SongUI* row(const std::string& id) {
    for (game::SongUI* ui : rows())
      if (ui->songID == id) return ui;
    return nullptr;
  }
  void search(const std::string& typed) {
    tap("UI/SafeArea/Search/Field");
    engine::ScriptedInput::of(world()).text(world().time().frameCount + 1, typed);
    frames(4);
  }
  bool overlayGone() {
    return framesUntil([] { return !game::AlphaLoading::HasInstance(); }, 240);
  }
  void enterSongList() {
    ASSERT_TRUE(world().scenes().loadSceneNow("ModeSelect"));
    ASSERT_TRUE(overlayGone());
    tap("UI/SafeArea/FreePlay");
    ASSERT_TRUE(reach("LevelSelect", 600));
    ASSERT_TRUE(overlayGone());
  }
  // Into play until the notes run, then out through the pause panel, back to the list.
  void playAndLeave(const std::string& id) {
    ASSERT_TRUE(reach("Game", 900));
    EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, id);
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::FreePlay);
    leavePlayThroughPause();
    ASSERT_TRUE(reach("LevelSelect", 900));
    ASSERT_TRUE(overlayGone());
  }
};

TEST_F(SongListWalk, ListScrollSearchUnlockAndPlay) {
  enterSongList();
  const auto& catalogue = game::LevelController::ins->listSong;
  ASSERT_GT(catalogue.size(), 6u) << "more songs than fit the view";

  // Every song passes through the view as the finger pushes the list up.
  std::set<std::string> seen, wanted;
  for (const auto& song : catalogue) wanted.insert(song->id);
  const engine::Rect view = listRect();
  const engine::Vector2 low{view.center().x, view.y + view.height * 0.8f};
  const engine::Vector2 high{view.center().x, view.y + view.height * 0.2f};
  for (int push = 0; push < 40 && seen != wanted; ++push) {
    engine::ScriptedInput::of(world()).drag(world().time().frameCount + 1, low, high, 6);
    for (int f = 0; f < 12; ++f) {
      frames(1);
      for (game::SongUI* ui : rows()) seen.insert(ui->songID);
    }
  }
  EXPECT_EQ(seen, wanted) << "every catalogue song has a row";
  auto* scroller = world().find("UI/SafeArea/Scroller")->getComponent<engine::RecyclingListView>();
  EXPECT_GT(scroller->scrollPosition(), 0) << "the drags scrolled the list";
  // A Vietnamese name typed without its accents; the field takes the press even where a row
  // scrolled half out of the list lies below it.
  search("suong mu");
  ASSERT_EQ(list()->listSongs.size(), 1u);
  game::SongUI* found = row("suong-mu");
  ASSERT_NE(found, nullptr) << "\"Sương Mù Đỉnh Núi\" is shown";
  ASSERT_FALSE(game::GameStatic::isSongUnlock("suong-mu"));
  ASSERT_TRUE(found->unlockButton->activeSelf());

  // One rewarded video from the local network unlocks it, and that video plays it once.
  tapOn(found->unlockButton.get());
  ASSERT_TRUE(framesUntil([&] { return world().find("TestAd") != nullptr; }, 120))
      << "the test ad is on screen";
  tap("TestAd/Panel/Finish");
  // The network answers on its own thread, as a real one does.
  EXPECT_TRUE(framesUntil([] { return game::GameStatic::isSongUnlock("suong-mu"); }, 240));
  EXPECT_TRUE(log.contains("Toast: Unlock song success!"));
  playAndLeave("suong-mu");

  // Back on the list: the song is open now and its play button starts it.
  search("suong mu");
  found = row("suong-mu");
  ASSERT_NE(found, nullptr);
  ASSERT_TRUE(found->playButton->activeSelf());
  EXPECT_FALSE(found->unlockButton->activeSelf());
  tapOn(found->playButton.get());
  playAndLeave("suong-mu");
}

}  // namespace
