/*
 * Tests the weapon panel: which weapon a first opening puts in use, what a click leads to, and
 * when a rewarded video unlocks a weapon. WeaponPanel builds its own panel on top of SelectTest's
 * world and leaves it closed, so that preferences and the ad network can be set up before Open()
 * reads them. makePanel() is not called, so the inherited panel pointer stays null; weapon() and
 * buttonsShown() take the place of cell() and buttons().
 */
#include <string>
#include <vector>

#include "engine/platform/ads/ScriptedAdNetwork.h"
#include "engine/serialize/Template.h"
#include "src/data/PlayerProperty.h"
#include "src/menus/select/WeaponSelect.h"
#include "src/menus/select/WeaponSelectCell.h"
#include "tests/menus/select/SelectTestWorld.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::AdOutcome;

// The weapon panel over the game's three weapon templates, the first free from the start.
class WeaponPanel : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    engine::GameObject* root = world().createObject("Weapons");
    root->setActive(false);
    engine::GameObject* strip = world().createObject("Cells", &root->transform());
    for (const char* name : {"kiem-go", "quat-giay", "sao-truc"}) {
      auto* c = world().createObject(name, &strip->transform())->addComponent<WeaponSelectCell>();
      // The cell holds the loaded template itself, not its name, so GetWeapon() can be compared
      // with it by pointer.
      c->weaponModel =
          engine.services().resources->load<engine::Template>(std::string("weapons/") + name);
      c->gLock = world().createObject("Lock", &c->transform());
    }
    weapons = root->addComponent<WeaponSelect>();
    // Unlike the character panel, this one gets no prefix: its keys are plainly "InUseWeapon" and
    // "UnlockWeapon" followed by the name.
    weapons->listDefault = {"kiem-go"};
    weapons->tParentIcon = &strip->transform();
    weapons->tWeaponShow = &world().createObject("WeaponShow")->transform();
    weapons->gButtonUse = world().createObject("Use", &root->transform());
    weapons->gButtonUnlockAds = world().createObject("Video", &root->transform());
    weapons->gButtonUnlockCoin = world().createObject("Coin", &root->transform());
    // The first opening "previews" the weapon in use, which only logs why it cannot.
    expectedProblems = {"Khong tim thay PlayerProperty"};
  }
  // The name must be one of the three cells, since the result of find() is used without a null
  // check.
  WeaponSelectCell* weapon(const std::string& name) {
    return weapons->tParentIcon->find(name)->gameObject().getComponent<WeaponSelectCell>();
  }
  std::string buttonsShown() {
    return shownButtons(weapons->gButtonUse.get(), weapons->gButtonUnlockAds.get(),
                        weapons->gButtonUnlockCoin.get());
  }

  WeaponSelect* weapons = nullptr;
};

TEST_F(WeaponPanel, AFirstOpenMarksTheFirstWeaponAsTheOneInUse) {
  // Nothing is stored yet, so opening falls back on the default weapon and writes both its unlock
  // flag and its place as the one in use.
  weapons->Open();
  EXPECT_EQ(Prefs::getString("InUseWeapon"), "kiem-go");
  EXPECT_EQ(Prefs::getInt("UnlockWeaponkiem-go"), 1);
  EXPECT_TRUE(weapon("kiem-go")->isInUse && weapon("kiem-go")->isSelect);
  EXPECT_TRUE(weapon("quat-giay")->isLock && weapon("quat-giay")->gLock->activeSelf());
  // The weapon in use needs neither Use nor a way to unlock it, so all three buttons are hidden.
  EXPECT_EQ(buttonsShown(), "none");
  EXPECT_EQ(weapons->GetWeapon(), weapon("kiem-go")->weaponModel);
  // The display name is the template's name with its dash turned into a space.
  EXPECT_EQ(weapon("quat-giay")->GetDisplayName(), "quat giay");
}

TEST_F(WeaponPanel, AClickOnlySaysWhyThereIsNoPreview) {
  // Added to the fixture's entry, not put in its place, because opening the panel still logs the
  // first message.
  expectedProblems.push_back("Load weapon fail");
  weapons->Open();
  weapon("sao-truc")->OnClick();
  EXPECT_TRUE(log.contains("Khong tim thay PlayerProperty cho nhan vat "));
  EXPECT_EQ(weapons->selectedCell.get(), weapon("kiem-go")) << "the selection stays";
  EXPECT_EQ(buttonsShown(), "none");

  // With a PlayerProperty under the show area the click gets one step further and then stops at
  // the missing holder, which gives the second message. The selection has not moved in either
  // case.
  world().createObject("Hero", weapons->tWeaponShow.get())->addComponent<PlayerProperty>();
  weapon("sao-truc")->OnClick();
  EXPECT_TRUE(log.contains("Load weapon fail. Please check LightSaber holder name : "));
  EXPECT_EQ(weapons->selectedCell.get(), weapon("kiem-go"));
}

// One row of the video test. outcome takes effect only when fill is true: the "NoVideo" row says
// Completed, yet no video is shown and nothing is unlocked.
struct WeaponVideoCase {
  const char* name;
  bool fill;
  AdOutcome outcome;
  bool unlocks;
};

class WeaponVideo : public WeaponPanel, public ::testing::WithParamInterface<WeaponVideoCase> {};

TEST_P(WeaponVideo, AWatchedVideoUnlocksTheWeaponInUse) {
  const WeaponVideoCase& c = GetParam();
  expectedProblems.insert(expectedProblems.end(), {"Reward", "reward"});
  // Clicking a cell does not select it, as the test above shows, so the locked weapon becomes the
  // selected one by being stored as in use before the panel opens.
  Prefs::setString("InUseWeapon", "quat-giay");  // a locked weapon left in use
  ads->setFill(AdFormat::Rewarded, c.fill);
  // Leaves some frames between the change of fill and the opening, so that the ad side can take it
  // in.
  frames(5);
  weapons->Open();
  ASSERT_EQ(weapons->selectedCell.get(), weapon("quat-giay"));
  ASSERT_EQ(buttonsShown(), "video");
  ads->setNextOutcome(AdFormat::Rewarded, c.outcome);
  weapons->OnPreviewUnlockWithAds();
  // Without fill no video is on screen, so there is none to finish.
  if (c.fill) {
    ASSERT_TRUE(ads->finishShow());
  }
  frames(10);
  EXPECT_EQ(Prefs::getInt("UnlockWeaponquat-giay"), c.unlocks ? 1 : 0);
  EXPECT_EQ(Prefs::getString("InUseWeapon"), "quat-giay");
  EXPECT_EQ(buttonsShown(), c.unlocks ? "none" : "video");
  EXPECT_EQ(designEvents("Game:WeaponUnlock:quat-giay"), c.unlocks ? 1u : 0u);
  // The toast is due when the video failed or there was none: false for "Watched", true for
  // "Failed" and "NoVideo".
  EXPECT_EQ(toastShown("No ads or internet avaiable now! Please try later!"),
            c.outcome == AdOutcome::Failed || !c.fill);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WeaponVideo,
    ::testing::Values(WeaponVideoCase{"Watched", true, AdOutcome::Completed, true},
                      WeaponVideoCase{"Failed", true, AdOutcome::Failed, false},
                      WeaponVideoCase{"NoVideo", false, AdOutcome::Completed, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponPanel, AStoredWeaponThatNamesNoCellLeavesTheButtonsWithNothingToDo) {
  Prefs::setString("InUseWeapon", "lost-sword");
  // A video is made available on purpose: if none shows below, that is due to the empty selection
  // and not to a lack of ads.
  ads->setFill(AdFormat::Rewarded, true);
  frames(5);
  weapons->Open();
  EXPECT_FALSE(weapons->selectedCell);
  weapons->OnPreviewUse();
  weapons->OnPreviewUnlockWithAds();
  EXPECT_FALSE(ads->isShowing());
  // The unknown name is left as stored; opening does not replace it with the default weapon.
  EXPECT_EQ(Prefs::getString("InUseWeapon"), "lost-sword");
  EXPECT_EQ(weapons->GetWeapon(), nullptr);
}

}  // namespace
}  // namespace game::testing
