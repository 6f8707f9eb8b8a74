/*
 * Builds a character selection panel in code, so that tests can drive it without loading a scene.
 * SetUp() mounts the fixture's templates and prepares the run and the toast holder; a test may
 * then store preferences, for instance with unlock(), before it calls makePanel() and opens the
 * panel itself. The query helpers read the panel and show pointers that makePanel() fills in, so
 * they must not be called before it. The preference helpers need no panel: they share kPrefix with
 * the panel's selectId, which keeps both on the same keys.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefsSystem.h"
#include "src/menus/CharacterSelect.h"
#include "src/menus/select/CharacterSelectCell.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastManager.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {

inline std::filesystem::path selectFixture() {
  return std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/menus/select/fixture";
}

struct CellSpec {
  // Not explicit, so a list of cells can be written in braces: {"fix-hero", 50} gives coin 50 and
  // an empty eventId.
  CellSpec(std::string id_, int coin_ = 0, std::string event = {})
      : id(std::move(id_)), coin(coin_), eventId(std::move(event)) {}
  std::string id;
  int coin;
  std::string eventId;
};

// Which of a panel's use, video and coin buttons show, as "use video coin" or "none".
inline std::string shownButtons(engine::GameObject* use, engine::GameObject* video,
                                engine::GameObject* coin) {
  std::string v;
  if (use->activeSelf()) v += "use ";
  if (video->activeSelf()) v += "video ";
  if (coin->activeSelf()) v += "coin ";
  // Each name is added with a space after it, so the last character is cut: "use coin " becomes
  // "use coin". An empty v has no last character and is answered with "none" instead.
  return v.empty() ? "none" : v.substr(0, v.size() - 1);
}

// A selection panel built in code over the fixture's templates ("chars/fix-first",
// "chars/fix-hero", "maps/fix-stage"), with the run, the ad manager and a toast holder of a menu
// scene, a scripted ad network and a recorded analytics log.
class SelectTest : public MenuTest {
 protected:
  static constexpr const char* kPrefix = "T-";

  void SetUp() override {
    MenuTest::SetUp();
    engine.services().resources->mountFolder("select-fixture", selectFixture());
    run = &makeRun();
    PlayCounter::SetGamesPlayed(0);  // no interstitial in the way
    world().createObject("Toasts")->addComponent<ToastHolder>();
  }

  // An inactive panel over `cells`; `defaults` are unlocked from the start.
  CharacterSelect& makePanel(const std::vector<CellSpec>& cells,
                             std::vector<std::string> defaults = {"fix-first"},
                             const std::string& folder = "chars") {
    engine::GameObject* root = world().createObject("Panel");
    // The root is switched off before the panel component is added and its fields are filled in,
    // and it is still off on return; opening is left to the test.
    root->setActive(false);
    engine::GameObject* strip = world().createObject("Cells", &root->transform());
    for (const CellSpec& spec : cells) {
      engine::GameObject* o = world().createObject(spec.id, &strip->transform());
      auto* cell = o->addComponent<CharacterSelectCell>();
      // The id is both the object's name and the cell's characterModel, so cell() can find by
      // object name what the panel knows by model.
      cell->characterModel = spec.id;
      cell->coin = spec.coin;
      cell->eventId = spec.eventId;
      cell->characterName = "name of " + spec.id;
      cell->characterDescription = "about " + spec.id;
      cell->gLock = world().createObject("Lock", &o->transform());
      cell->gSelect = world().createObject("Select", &o->transform());
      cell->gInUse = world().createObject("InUse", &o->transform());
    }
    show = world().createObject("Show");
    behind = world().createObject("Behind");
    CharacterSelect* p = root->addComponent<CharacterSelect>();
    p->selectId = kPrefix;
    p->templateFolder = folder;
    p->listSpriteDefault = std::move(defaults);
    p->tParentIcon = &strip->transform();
    p->tCharacterShow = &show->transform();
    p->gButtonUse = world().createObject("Use", &root->transform());
    p->gButtonUnlockAds = world().createObject("Video", &root->transform());
    // The caption starts as "?", so a test can tell whether the panel has written its own text
    // through videoCaption().
    makeText("Label", p->gButtonUnlockAds.get())->text = "?";
    world().createObject("InUse", &p->gButtonUnlockAds->transform());
    p->gButtonUnlockCoin = world().createObject("Coin", &root->transform());
    p->tCoinNumber = makeText("Price", p->gButtonUnlockCoin.get());
    p->tName = makeText("Name", root);
    p->tDescription = makeText("Description", root);
    // behind is the sole entry of listDisable, so its active state shows what the panel does with
    // that list.
    p->listDisable = {behind};
    // All three buttons start hidden, so one that buttons() reports later was switched on after
    // the build.
    for (engine::GameObject* button :
         {p->gButtonUse.get(), p->gButtonUnlockAds.get(), p->gButtonUnlockCoin.get()})
      button->setActive(false);
    panel = p;
    return *p;
  }

  // Looks at the direct children of the strip and gives null when none has that name.
  CharacterSelectCell* cell(const std::string& id) {
    for (engine::Transform* child : panel->tParentIcon->children())
      if (child->gameObject().name() == id)
        return child->gameObject().getComponent<CharacterSelectCell>();
    return nullptr;
  }
  // Frames with a little real time between them, for the loads read on a worker thread.
  bool framesUntil(const std::function<bool()>& done, int limit = 120) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last. The default limit allows 120 frames with at least 60 ms of sleep
    // between them (120 x 0.5 ms).
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.step(kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  // The previews under the preview area that are not on their way out.
  std::vector<engine::GameObject*> previews() {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : show->transform().children())
      if (!child->gameObject().isDestroyed()) out.push_back(&child->gameObject());
    return out;
  }
  // While an old preview is still alive beside the new one there are two, and the wait goes on;
  // exactly one with the right name ends it.
  bool previewed(const std::string& name) {
    return framesUntil([&] {
      const auto shown = previews();
      return shown.size() == 1 && shown[0]->name() == name;
    });
  }
  std::string inUse() {
    return Prefs::getString(std::string(kPrefix) + "InUseCharacter", "<none>");
  }
  // The key is prefix, "UnlockCharacter" and id run together: "T-UnlockCharacterfix-hero" for
  // "fix-hero".
  void unlock(const std::string& id) {
    Prefs::setInt(std::string(kPrefix) + "UnlockCharacter" + id, 1);
  }
  bool unlocked(const std::string& id) {
    return Prefs::getInt(std::string(kPrefix) + "UnlockCharacter" + id, 0) != 0;
  }
  std::string buttons() {
    return shownButtons(panel->gButtonUse.get(), panel->gButtonUnlockAds.get(),
                        panel->gButtonUnlockCoin.get());
  }
  std::string videoCaption() {
    return panel->gButtonUnlockAds->getComponentInChildren<engine::Text>(true)->text;
  }
  // The mark is the "InUse" child that makePanel() puts under the video button, not the one under
  // a cell.
  bool videoMarkShown() {
    return panel->gButtonUnlockAds->transform().find("InUse")->gameObject().activeSelf();
  }
  // Plain pointers to objects of the world, not owned here. run is set in SetUp(), the other three
  // in makePanel(); a second call of makePanel() points them at the newer panel.
  LevelController* run = nullptr;
  CharacterSelect* panel = nullptr;
  engine::GameObject* show = nullptr;
  engine::GameObject* behind = nullptr;
};

}  // namespace game::testing
