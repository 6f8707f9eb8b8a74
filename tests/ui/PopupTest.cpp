/*
 * Drives two popups through their buttons and the back key: one asks for a rating in steps, the
 * other asks before quitting. Each fixture builds the popup's objects by hand, wires its
 * references inside a beginBuild/endBuild pair and runs a frame so the popup can prepare itself.
 * The tests then press buttons and look at the results: labels, position, opened links, the stored
 * rating and the world's quit request.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/ui/Button.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/ui/ExitGamePopup.h"
#include "src/ui/RatePopup.h"
#include "tests/ui/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowTest;

constexpr engine::KeyCode kEscape = 27;  // SDLK_ESCAPE, the back key

engine::Text* label(engine::Button& button) {
  return button.getComponentInChildren<engine::Text>(true);
}

class RatePopupTest : public FlowTest {
 protected:
  RatePopupTest() {
    auto* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    auto rectChild = [&](const char* name, engine::Transform* parent, float y) {
      auto* o = world().createObject(name, parent);
      o->transform().isRect = true;
      o->transform().setAnchoredPosition({0, y});
      return o;
    };
    auto* show = rectChild("ShowPos", &canvas->transform(), 0);
    // Shown and hidden places differ only in y, 0 against -1400, so the popup's y alone tells
    // where it stands. The panel starts at the hidden place.
    auto* hide = rectChild("HidePos", &canvas->transform(), -1400);
    auto* panel = rectChild("RatePanel", &canvas->transform(), -1400);
    auto* status = rectChild("Status", &panel->transform(), 0);
    auto makeButton = [&](const char* name) {
      auto* b = rectChild(name, &panel->transform(), 0);
      auto* button = b->addComponent<engine::Button>();
      rectChild("Label", &b->transform(), 0)->addComponent<engine::Text>();
      return button;
    };
    // The popup gets its positions, status text and buttons within one build, before the frame
    // that follows. After that frame the tests expect the first question and both labels to be
    // filled in without any further call.
    world().beginBuild();
    popup = panel->addComponent<RatePopup>();
    popup->showPos = &show->transform();
    popup->hidePos = &hide->transform();
    popup->status = status->addComponent<engine::Text>();
    popup->btnYes = makeButton("Yes");
    popup->btnNo = makeButton("No");
    world().endBuild();
    frame();
  }
  float y() { return popup->transform().anchoredPosition().y; }
  void expectStep(const char* yes, const char* no, const std::string& question) {
    EXPECT_EQ(label(*popup->btnYes)->text, yes);
    EXPECT_EQ(label(*popup->btnNo)->text, no);
    EXPECT_EQ(popup->status->text, question);
  }
  engine::LocalUrlOpener& links() {
    // The cast is unchecked, so it is valid only while the world's link service really is a
    // LocalUrlOpener.
    return static_cast<engine::LocalUrlOpener&>(*engine::Services::of(world()).links);
  }

  RatePopup* popup = nullptr;
};

TEST_F(RatePopupTest, TheStepsLeadFromTheQuestionToTheStorePage) {
  expectStep("Có chứ <3", "Ghét vãi", RatePopup::enjoy);
  EXPECT_FALSE(popup->isShow()) << "prepared, not shown";
  popup->showPopup();
  EXPECT_FLOAT_EQ(y(), 0.0f);

  popup->btnYes->press();
  expectStep("Ngay và luôn", "Biến !!!", RatePopup::like);
  EXPECT_FLOAT_EQ(y(), -1400.0f) << "hidden for the change";
  // The popup jumps to the hidden place at the press and comes back with the new step after a
  // short delay, so the second press has to wait for it.
  run(0.25);
  EXPECT_TRUE(popup->isShow());
  EXPECT_FLOAT_EQ(y(), 0.0f);

  popup->btnYes->press();
  EXPECT_FALSE(popup->isShow());
  // Yes has now been pressed twice with a different action each time. Had the first action stayed
  // attached, the second press would have run it as well.
  ASSERT_EQ(links().opened().size(), 1u) << "each step replaced the buttons' earlier actions";
  EXPECT_EQ(links().opened()[0], GameConfig::storeUrl);
  EXPECT_EQ(Prefs::getInt(PrefKeys::rated), 1);
}

TEST_F(RatePopupTest, NoAtTheQuestionOrLaterOnlyHides) {
  popup->showPopup();
  popup->btnNo->press();
  EXPECT_FALSE(popup->isShow());
  // No at the first question just hides the popup, so this step is opened by a direct call.
  popup->showUnlike();
  expectStep("Ok, sure", "No, thanks", RatePopup::dont_like);
  run(0.25);
  popup->btnNo->press();  // remind later, on a scene that is not "main"
  EXPECT_FALSE(popup->isShow());
  EXPECT_FALSE(world().quitRequested());
  EXPECT_TRUE(links().opened().empty());
  EXPECT_EQ(Prefs::getInt(PrefKeys::rated), 0);
}

TEST_F(RatePopupTest, RemindLaterQuitsOnlyOnAnAndroidSceneNamedLowerCaseMain) {
  // The popup lives under Canvas. Without this the first scene load below would destroy it and
  // leave the popup pointer dangling.
  world().dontDestroyOnLoad(world().find("Canvas"));
  struct Case {
    const char* scene;
    engine::RuntimePlatform platform;
    bool quits;
  };
  // The one that quits comes last: a quit request cannot be taken back.
  for (const Case& c : {Case{"Main", engine::RuntimePlatform::Android, false},
                        Case{"main", engine::RuntimePlatform::LinuxPlayer, false},
                        Case{"main", engine::RuntimePlatform::Android, true}}) {
    world().scenes().registerScene(c.scene, "-");
    ASSERT_TRUE(world().scenes().loadSceneNow(c.scene));
    world().flags().platform = c.platform;
    popup->showPopup();
    // Both conditions must hold: "Main" on Android fails on the capital letter, "main" on Linux
    // fails on the platform. The popup hides in all three cases.
    popup->RemindLater();
    EXPECT_FALSE(popup->isShow());
    EXPECT_EQ(world().quitRequested(), c.quits) << "scene " << c.scene;
  }
}

TEST_F(RatePopupTest, RandomShowAsksAboutOneTimeInThreeUntilRated) {
  int shown = 0;
  for (int i = 0; i < 300; ++i) {
    popup->RandomShow();
    if (popup->isShow()) ++shown;
    // Hiding after each round makes isShow report this round's draw and not an earlier one.
    popup->hidePopup();
  }
  EXPECT_EQ(log.count(" Is rate False"), 300u);
  // One in three of 300 is 100, with a standard deviation of about 8. The accepted range of 71 to
  // 129 leaves more than three deviations on each side, so a fair draw rarely fails.
  EXPECT_GT(shown, 70);
  EXPECT_LT(shown, 130);

  Prefs::setInt(PrefKeys::rated, 1);
  // At one in three, 30 calls without a single show would have a chance of about 5 in a million,
  // so a hidden popup here means the stored rating stopped it.
  for (int i = 0; i < 30; ++i) popup->RandomShow();
  EXPECT_FALSE(popup->isShow());
  EXPECT_EQ(log.count(" Is rate True"), 30u);
}

class ExitGamePopupTest : public FlowTest {
 protected:
  ExitGamePopupTest() {
    world().beginBuild();
    auto* root = world().createObject("ExitPopup");
    dialog = world().createObject("Dialog", &root->transform());
    dialog->setActive(false);
    yes = world().createObject("Yes", &dialog->transform())->addComponent<engine::Button>();
    no = world().createObject("No", &dialog->transform())->addComponent<engine::Button>();
    // The popup component sits on the root, not on the dialog it switches, so it stays active to
    // notice the back key while the dialog is off.
    auto* popup = root->addComponent<ExitGamePopup>();
    popup->btnYes = yes;
    popup->btnNo = no;
    popup->gShow = dialog;
    world().endBuild();
    frame();
  }
  void back() {
    // The press is scripted for the next frame number, so it must be queued before frame() is
    // called. The first frame plays it and the second moves past it, which makes the next back() a
    // separate press.
    engine::ScriptedInput::of(world()).keyPress(world().time().frameCount + 1, kEscape);
    frame();
    frame();
  }

  engine::GameObject* dialog = nullptr;
  engine::Button* yes = nullptr;
  engine::Button* no = nullptr;
};

TEST_F(ExitGamePopupTest, TheBackKeyAsksNoHidesYesQuits) {
  back();
  EXPECT_TRUE(dialog->activeSelf());
  back();
  EXPECT_TRUE(dialog->activeSelf()) << "back again keeps the question up";
  no->press();
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_FALSE(world().quitRequested());
  back();
  yes->press();
  EXPECT_TRUE(world().quitRequested());
}

}  // namespace
}  // namespace game
