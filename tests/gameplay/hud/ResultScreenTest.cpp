/*
 * Checks the figures, text, banner and store-review request of the result screen in a HUD test
 * world. The top-percent cases call the static formula directly. The others build a rig whose
 * screen starts hidden, set the run's counters or songs, then open the screen through the UI and
 * step a frame before reading the text and banner. Setup has to come before show(), because the
 * expected text reflects the values present at that moment.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "src/gameplay/hud/StoreReview.h"
#include "src/gameplay/hud/ZemboGameResult.h"
#include "tests/gameplay/hud/HudTestWorld.h"

namespace game {
namespace {

struct TopCase {
  float accuracy;
  float perfect;
  int expected;
};
void PrintTo(const TopCase& c, std::ostream* os) { *os << c.accuracy << "/" << c.perfect; }

class ResultTopPercent : public ::testing::TestWithParam<TopCase> {};

// The result is 200 minus both shares, cut to a whole number and held within 1 to 99. For 95.5 and
// 40.25 that is 64.25, so 64; two shares of 100 leave 0, which becomes 1; 100 and 0 leave 100,
// which becomes 99.
TEST_P(ResultTopPercent, IsTwoHundredLessBothSharesWithinOneToNinetyNine) {
  const TopCase& c = GetParam();
  EXPECT_EQ(ZemboGameResult::TopPercent(c.accuracy, c.perfect), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Shares, ResultTopPercent,
                         ::testing::Values(TopCase{100, 100, 1}, TopCase{0, 0, 99},
                                           TopCase{95.5f, 40.25f, 64}, TopCase{100, 0, 99},
                                           TopCase{99.99f, 99.99f, 1}, TopCase{70, 40, 90},
                                           // Whole sums that float subtraction would put
                                           // just below the whole number.
                                           TopCase{51.04f, 50.96f, 98}, TopCase{50.54f, 50.46f, 99},
                                           // Accuracy can dip below 0 for a moment.
                                           TopCase{-100, 0, 99}));

// The result screen as the scene holds it: hidden, with its text and a hidden banner slot.
struct ResultRig {
  hudtest::HudWorld w;
  engine::GameObject* screen = nullptr;
  ZemboGameResult* result = nullptr;
  BannerAds* banner = nullptr;

  // The screen object is created inactive, so that show() is its first activation. The banner has
  // its own inactive flag, so opening the screen is not enough to make it visible.
  ResultRig() {
    screen = w.object("Result", nullptr, false);
    result = screen->addComponent<ZemboGameResult>();
    result->txtResult = w.object("Text", screen)->addComponent<engine::Text>();
    banner = w.object("Banner", screen, false)->addComponent<BannerAds>();
    result->banner = banner;
    // ShowResultScreen reaches the screen through this field, so the rig must fill it before
    // show().
    w.ui->gGameResult = screen;
  }
  void show() {
    w.ui->ShowResultScreen();
    w.step();
  }
};

struct ResultCase {
  int score;
  int storedHigh;
  int misses;
  int passed;
  int perfects;
  const char* expected;
};
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.score << "/" << c.storedHigh; }

class ResultText : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultText, ShowsSongScoreHighScoreMissesAccuracyAndTop) {
  const ResultCase& c = GetParam();
  ResultRig rig;
  // The high score is stored under the song's id, the same id that the expected text shows for the
  // current song.
  GameStatic::saveHighScore("w1s0", c.storedHigh);
  rig.w.controller->score = c.score;
  rig.w.controller->missCount = c.misses;
  rig.w.controller->playerBoxPassCount = c.passed;
  rig.w.controller->perfectCount = c.perfects;
  rig.show();
  EXPECT_EQ(rig.result->txtResult->text, c.expected);
  // The screen opens before the song's score is stored.
  EXPECT_EQ(GameStatic::getHighScore("w1s0"), c.storedHigh);
}

// Accuracy is the share of passed notes that were not missed: 3 misses of 10 give 70%. With 4
// perfects of 10 the top figure is 200 - 70 - 40 = 90. One miss in 3 gives 66.66%, cut rather than
// rounded to 66.67, and its sum of about 100.01 is capped at 99.
INSTANTIATE_TEST_SUITE_P(
    Songs, ResultText,
    ::testing::Values(
        ResultCase{1234, 5000, 3, 10, 4,
                   "Ca sĩ w1s0 - Bài w1s0\nScore:1,234 - <color=#FBEF73>High score: "
                   "5,000</color>\n<color=#FF5F5F>Misses:3</color> - Accuracy:70%\n"
                   "<color=#4BCEFF>Top 90% player</color>"},
        // A stored high score below this song's score: this song's score is the high score.
        ResultCase{2500000, 900, 1, 3, 1,
                   "Ca sĩ w1s0 - Bài w1s0\nScore:2,500,000 - <color=#FBEF73>High score: "
                   "2,500,000</color>\n<color=#FF5F5F>Misses:1</color> - Accuracy:66.66%\n"
                   "<color=#4BCEFF>Top 99% player</color>"},
        // No judged note yet: accuracy 100, perfect share 0.
        ResultCase{0, 0, 0, 0, 0,
                   "Ca sĩ w1s0 - Bài w1s0\nScore:0 - <color=#FBEF73>High score: "
                   "0</color>\n<color=#FF5F5F>Misses:0</color> - Accuracy:100%\n"
                   "<color=#4BCEFF>Top 99% player</color>"}));

TEST(ResultScreen, BannerTakesTheFirstSongOfTheWeekAndIsShown) {
  ResultRig rig;
  rig.w.run->StartGame(GameMode::FreePlay, "w1s1", false);
  const auto song = rig.w.run->GetCurrentSong();
  ASSERT_TRUE(song);
  const auto week = rig.w.run->GetWeekSong(song->week);
  ASSERT_FALSE(week.empty());
  // The current song must not be the first of its week, or the banner check below could not tell
  // the two apart.
  ASSERT_NE(week.front()->id, "w1s1");
  rig.show();
  EXPECT_EQ(rig.banner->id, "result-" + week.front()->singer);
  EXPECT_TRUE(rig.banner->gameObject().activeSelf());
}

TEST(ResultScreen, AsksForTheStoreReviewOnceWhenFirstShown) {
  ResultRig rig;
  // The counter belongs to a shared instance, so the test compares against its value before the
  // screen opens instead of against zero.
  const int before = StoreReview::get()->requestCount();
  rig.show();
  EXPECT_EQ(StoreReview::get()->requestCount(), before + 1);
  // Hiding and reopening activates the same component again; a request tied to each activation
  // would raise the count a second time.
  rig.screen->setActive(false);
  rig.w.step();
  rig.screen->setActive(true);
  rig.w.step(3);
  EXPECT_EQ(StoreReview::get()->requestCount(), before + 1);
}

TEST(ResultScreen, ARunWithoutSongsShowsNothingAndDoesNotCrash) {
  ResultRig rig;
  rig.result->txtResult->text = "before";
  // With the list empty there is no current song to describe, so the old text must stay, the
  // banner must stay hidden and a log line must name the screen.
  rig.w.run->listSong.clear();
  engine::LogCapture log;
  rig.show();
  EXPECT_TRUE(rig.screen->activeSelf());
  EXPECT_EQ(rig.result->txtResult->text, "before");
  EXPECT_FALSE(rig.banner->gameObject().activeSelf());
  EXPECT_TRUE(log.contains("Result screen"));
}

}  // namespace
}  // namespace game
