/*
 * Walks through the game in one go: a character is unlocked by a video, a note skin and a stage
 * are put in use, and a song is started to see all three on the play scene. The steps are taps on
 * the real UI, followed by waits counted in frames, because overlays, cells and previews take time
 * to come and go. The choices are checked twice, first as stored preferences right after the pick
 * and then as the objects the play scene has loaded. The steps build on each other, so their order
 * cannot be changed freely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/data/LevelController.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefsSystem.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/MapData.h"
#include "src/ui/AlphaLoading.h"
#include "tests/support/GameWalk.h"
#include "tests/support/UiTap.h"

namespace {

const std::string kSelection = "UI/SafeArea/Selection";

// The selection screens as a player reaches them from mode select, by taps on the real scene's
// buttons, over a scripted ad network; then the next play.
class SelectionWalk : public testsupport::GameWalk {
 protected:
  SelectionWalk() : GameWalk("selection-walk") {}
  void SetUp() override {
    auto network = std::make_unique<engine::ScriptedAdNetwork>();
    // The plain pointer is taken before ownership moves to the services, and stays usable as long
    // as they hold this network.
    ads = network.get();
    ads->setFill(engine::AdFormat::Rewarded, true);
    // The network goes in, with its rewarded video ready, ahead of the base SetUp(), so whatever
    // starts there already finds it.
    engine.services().ads = std::move(network);
    GameWalk::SetUp();
  }
  void TearDown() override {
    // The log is checked once the test body is over, so a message from any step of the walk
    // counts.
    EXPECT_FALSE(log.contains("no target")) << "every binding of the scenes resolves";
    EXPECT_FALSE(log.contains("khong ton tai")) << "every item has its template";
  }

  void tap(const std::string& path) {
    // A failed ASSERT leaves this helper but not the test that called it: the failure is recorded
    // and the walk goes on with its next step. The same holds for pick().
    ASSERT_TRUE(framesUntil([] { return !game::AlphaLoading::HasInstance(); }, 120))
        << "the overlay is gone before " << path;
    ASSERT_TRUE(testsupport::tapUi(world(), path)) << path;
    // Gives the tap a few frames to be delivered and acted on before the caller looks at the
    // result.
    frames(4);
  }
  // The path must begin with "UI/": substr(3) drops that part and the rest is looked up below the
  // UI object, so "UI/SafeArea/Story" is searched as "SafeArea/Story". Null when the root or the
  // path is not there.
  engine::GameObject* find(const std::string& path) {
    engine::GameObject* ui = world().find("UI");
    engine::Transform* found = ui ? ui->transform().find(path.substr(3)) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
  bool shown(const std::string& path) {
    // An object that does not exist counts as not shown, so a false answer does not tell hidden
    // from absent. An active object under an inactive parent is not shown either.
    engine::GameObject* o = find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // Waits until the preview of `tab` shows the template named `name`, and only that.
  bool previewShows(const std::string& tab, const std::string& name) {
    return framesUntil(
        [&] {
          engine::GameObject* area = world().find("Previews/" + tab);
          if (area == nullptr) return false;
          // Previews on their way out are skipped. If the old one is still alive beside the new
          // one, live is 2 and the wait continues.
          int live = 0;
          bool found = false;
          for (engine::Transform* child : area->transform().children()) {
            if (child->gameObject().isDestroyed()) continue;
            ++live;
            found = found || child->gameObject().name() == name;
          }
          return live == 1 && found;
        },
        120);
  }
  // Opens the tab, waits for its cell to exist, taps it and waits for the preview. cell and templ
  // are separate because the previewed object need not carry the cell's name: the stage cell
  // "pho-dem" previews an object called "Stage".
  void pick(const std::string& tab, const std::string& cell, const std::string& templ) {
    tap(kSelection + "/Tabs/" + tab);
    const std::string path = kSelection + "/" + tab + "/Cells/Viewport/Content/" + cell;
    ASSERT_TRUE(framesUntil([&] { return find(path) != nullptr; }, 120)) << path;
    tap(path);
    ASSERT_TRUE(previewShows(tab, templ)) << tab << " previews " << templ;
  }
  engine::Rect screenBox(const std::string& path) {
    engine::RectPlacement placement;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* o = find(path);
    // An object that is missing, has no placement or sits on no canvas gives an empty Rect rather
    // than a failure.
    if (o == nullptr || !engine::placementOf(o->transform(), placement, &canvas) || !canvas)
      return {};
    return engine::screenBounds(placement, canvas->canvasToScreen());
  }
  // The tint the template at `path` gives its object `child`.
  // The picture of `child` in the template at `path`.
  std::shared_ptr<engine::Texture> templateSprite(const std::string& path,
                                                  const std::string& child) {
    // Reads the picture from a temporary copy of the template placed in the world. A template,
    // child, renderer or sprite that is missing leaves the result null, which the caller has to
    // check.
    std::shared_ptr<engine::Texture> out;
    auto* resources = engine::Services::of(world()).resources.get();
    auto templ = resources->load<engine::Template>(path);
    engine::GameObject* copy = templ ? templ->instantiate(world()) : nullptr;
    engine::Transform* part = copy ? copy->transform().find(child) : nullptr;
    if (auto* renderer =
            part ? part->gameObject().getComponent<engine::SpriteRenderer>() : nullptr) {
      if (renderer->sprite) out = renderer->sprite->texture;
    }
    // The copy is removed at once so that it does not linger in the scene under test. The returned
    // shared pointer keeps the texture alive without it.
    if (copy != nullptr) world().destroyImmediate(copy);
    return out;
  }

  // Owned by the engine's services; used here to end a showing video.
  engine::ScriptedAdNetwork* ads = nullptr;
};

TEST_F(SelectionWalk, ACharacterNoteSkinAndStageChosenHereAreOnTheNextPlayStage) {
  game::PlayCounter::SetGamesPlayed(1);
  // What winning the moon festival's first week gives.
  game::Prefs::setInt("NOTE-UnlockCharacternote-den-long", 1);
  ASSERT_TRUE(world().scenes().loadSceneNow("ModeSelect"));
  ASSERT_TRUE(framesUntil([] { return !game::AlphaLoading::HasInstance(); }, 120));

  ASSERT_TRUE(shown("UI/SafeArea/CharacterButton")) << "shown while isShowCharacterSelect > 0";
  tap("UI/SafeArea/CharacterButton");
  ASSERT_TRUE(shown(kSelection + "/Player"));
  EXPECT_FALSE(shown("UI/SafeArea/Story")) << "mode select's buttons are out of the way";
  ASSERT_TRUE(previewShows("Player", "default-player"));

  pick("Player", "player-ban-mai", "player-ban-mai");
  ASSERT_TRUE(shown(kSelection + "/Player/Video")) << "a locked item opens with a video";
  EXPECT_FALSE(shown(kSelection + "/Player/Use"));
  // The video does two things at once: it unlocks the character and puts it in use. That is why
  // neither button is left afterwards and no tap on Use follows.
  tap(kSelection + "/Player/Video");
  ASSERT_TRUE(ads->isShowing());
  ASSERT_TRUE(ads->finishShow());
  frames(10);
  EXPECT_EQ(game::Prefs::getString("InUseCharacter"), "player-ban-mai") << "in use at once";
  EXPECT_FALSE(shown(kSelection + "/Player/Video"));
  EXPECT_FALSE(shown(kSelection + "/Player/Use"));

  // This skin was unlocked by the preference stored at the start, so its panel offers Use without
  // a video. It keeps its choice under the "NOTE-" prefix, apart from the character's key, which
  // has none.
  pick("Note", "note-den-long", "note-den-long");
  tap(kSelection + "/Note/Use");
  EXPECT_EQ(game::Prefs::getString("NOTE-InUseCharacter"), "note-den-long");
  EXPECT_FALSE(shown(kSelection + "/Player")) << "one panel at a time";

  // The stage strip is wider than the screen: a drag brings its far end in.
  tap(kSelection + "/Tabs/Map");
  const std::string strip = kSelection + "/Map/Cells/Viewport/Content/";
  ASSERT_TRUE(framesUntil([&] { return find(strip + "hat-mua-thu") != nullptr; }, 120));
  const engine::Rect before = screenBox(strip + "hat-mua-thu");
  const engine::Rect area =
      find(kSelection + "/Map/Cells")->getComponent<engine::Image>()->screenRect();
  EXPECT_GT(before.x, area.x + area.width) << "the last stage starts out of sight";
  frames(70);  // the strip's glide back to its start, on opening, is over
  // The drag is set for the next frame and runs from 90% to 10% of the strip's width, four fifths
  // of it leftwards. The check below asks for half the width, which leaves some slack.
  engine::ScriptedInput::of(world()).drag(world().time().frameCount + 1,
                                          {area.x + area.width * 0.9f, area.center().y},
                                          {area.x + area.width * 0.1f, area.center().y}, 4);
  frames(60);
  EXPECT_LT(screenBox(strip + "hat-mua-thu").x, before.x - area.width * 0.5f);

  // The cell can be tapped now that the strip has been dragged along; pick() taps the Map tab once
  // more on the way.
  pick("Map", "pho-dem", "Stage");
  tap(kSelection + "/Map/Use");
  EXPECT_EQ(game::Prefs::getString("MAP-InUseCharacter"), "pho-dem");

  tap(kSelection + "/Close");
  EXPECT_FALSE(shown(kSelection));
  ASSERT_TRUE(shown("UI/SafeArea/Story")) << "mode select is back";
  tap("UI/SafeArea/Story");
  tap("UI/SafeArea/WeekPicker/Box/Start");
  ASSERT_TRUE(reach("Game", 600));
  // Entering the scene is not enough: the controller may not exist yet, hence the null test first,
  // and mapData is read only once isStageLoaded is set.
  ASSERT_TRUE(framesUntil(
      [] { return game::GameController::THIS && game::GameController::THIS->isStageLoaded; }, 900));

  game::GameController& play = *game::GameController::THIS;
  ASSERT_TRUE(play.mapData);
  ASSERT_TRUE(play.mapData->myPlayer);
  EXPECT_EQ(play.mapData->myPlayer->gameObject().name(), "player-ban-mai");
  ASSERT_TRUE(play.tTapArea);
  ASSERT_TRUE(play.boxSquareTemplate);
  // The skin is recognised by the path of the note template's file, which must contain the skin's
  // folder.
  EXPECT_NE(play.boxSquareTemplate->file().find("notes/note-den-long/short"), std::string::npos)
      << "the lantern skin's notes, not " << play.boxSquareTemplate->file();

  // The stages differ by the picture of their backdrop.
  const std::string own = game::LevelController::ins->GetCurrentSong()->id;
  // Textures are compared by pointer, here and below, so the test relies on two loads of one
  // picture sharing a single texture object.
  const std::shared_ptr<engine::Texture> chosen = templateSprite("maps/pho-dem", "Background");
  ASSERT_TRUE(chosen);
  ASSERT_NE(chosen, templateSprite("maps/" + own, "Background"))
      << "the check needs a song whose own stage looks different";
  auto* backdrop = play.mapData->transform().find("Background");
  ASSERT_NE(backdrop, nullptr);
  // From here to the end of the test this variable hides the fixture's shown() helper.
  const auto* shown = backdrop->gameObject().getComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(shown && shown->sprite);
  EXPECT_EQ(shown->sprite->texture, chosen) << "the chosen stage, not " << own << "'s";
  EXPECT_FALSE(game::Prefs::hasKey("MAP-InUseCharacter")) << "a chosen stage lasts one song";
}

}  // namespace
