/*
 * Checks the home screen's start-up work, its play button, and the two small display parts for
 * high scores and disc pictures. The fixture makes the run and its managers first and then the
 * HomeController, whose start runs in the next frame. Anything that start reads, such as
 * preferences or the games played, has to be set before that frame.
 */
#include <string>

#include "engine/platform/haptics/Haptics.h"
#include "engine/render/Sprite.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefKeys.h"
#include "src/menus/HighScore.h"
#include "src/menus/HomeController.h"
#include "src/menus/SongDiscAvatar.h"
#include "src/online/FrcUpdt.h"
#include "tests/menus/MenuTestWorld.h"

namespace game::testing {
namespace {

class HomeTest : public MenuTest {
 protected:
  HomeController& makeHome() {
    makeRun();
    home = world().createObject("Home")->addComponent<HomeController>();
    frames(1);
    return *home;
  }
  HomeController* home = nullptr;
};

TEST_F(HomeTest, StartPlaysMenuMusicCountsAGameAppliesHapticsAndChecksForUpdates) {
  Prefs::setInt(PrefKeys::isVibration, 0);
  // Switched on first, so that finding it off afterwards proves the stored 0 was applied.
  engine::Haptics::of(world()).setEnabled(true);
  makeHome();
  EXPECT_EQ(PlayCounter::GetGamesPlayed(), 1) << "no key yet: the first start makes it 1";
  EXPECT_FALSE(engine::Haptics::of(world()).enabled());
  EXPECT_TRUE(log.contains("Quality setting Default"));
  ASSERT_NE(AudioManager2::Instance()->GetBgmClip(), nullptr);
  EXPECT_EQ(AudioManager2::Instance()->GetBgmClip()->name(), "menuMusic");
}

TEST_F(HomeTest, PlayGoesStraightIntoTheFirstGameAndToModeSelectAfterThat) {
  stubScene("Game");
  stubScene("ModeSelect");
  makeRun();
  // Starts the recording before any press, so each scene load is counted.
  switches();
  std::vector<std::string> expected;
  for (int before : {0, 1, 5}) {
    SCOPED_TRACE("games played before " + std::to_string(before));
    PlayCounter::SetGamesPlayed(before);
    home = world().createObject("Home")->addComponent<HomeController>();
    frames(1);
    home->EnterGame();
    home->EnterGame();  // a second press changes nothing
    // The load falls between 54 and 66 frames after the press, that is between 0.9 and 1.1
    // seconds.
    seconds(0.9);
    EXPECT_EQ(switches(), expected) << "the load waits a second";
    seconds(0.2);
    expected.push_back(before == 0 ? "Game" : "ModeSelect");
    EXPECT_EQ(switches(), expected) << "one load for two presses";
  }
}

TEST_F(HomeTest, HighScoreLabelsAndDiscPictures) {
  makeRun();
  // The key is the prefix followed by the id, the same id the label is given below.
  Prefs::setInt(std::string(PrefKeys::highScorePrefix) + "week-2", 1234567);
  engine::GameObject* label = world().createObject("Score");
  auto* own = label->addComponent<engine::Text>();
  engine::Text* child = makeText("Line", label);
  auto* score = label->addComponent<HighScore>();
  score->id = "week-2";
  frames(1);
  EXPECT_EQ(child->text, "Highscore: 1,234,567") << "a child's text comes first";
  EXPECT_TRUE(own->text.empty());
  EXPECT_TRUE(label->activeSelf());
  score->RefreshInfo("week-3");
  EXPECT_FALSE(label->activeSelf()) << "no score yet: hidden";

  auto* discs = world().createObject("Discs")->addComponent<SongDiscAvatar>();
  EXPECT_EQ(discs->getAvatar("any"), nullptr) << "an empty table answers none";
  // The two lists go together by index: an id at position 1 belongs to the picture at position 1.
  discs->listId = {"tet", "trung-thu", "tet-xua"};
  for (int i = 0; i < 3; ++i) discs->listAvatar.push_back(std::make_shared<engine::Sprite>());
  EXPECT_EQ(SongDiscAvatar::ins.get(), discs);
  EXPECT_EQ(discs->getAvatar("dem-trung-thu"), discs->listAvatar[1]);
  // "tet-xua-1" contains both "tet" at 0 and "tet-xua" at 2; the lower index wins, not the longer
  // match.
  EXPECT_EQ(discs->getAvatar("tet-xua-1"), discs->listAvatar[0]) << "the first entry that fits";
  EXPECT_EQ(discs->getAvatar("mua-he"), discs->listAvatar[0]) << "the fallback";
}

}  // namespace
}  // namespace game::testing
