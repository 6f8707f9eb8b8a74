/*
 * Runs the forced-update check against a fake web transport and verifies when it asks the server,
 * when its notice covers the screen and what a tap on it opens. The fixture puts a full-screen
 * button under the notice, so screenTaps shows whether a touch got through. Flags and the scripted
 * answer must be set before check(), because the request leaves while the component is being
 * added; the frames after that deliver the answer.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/online/FrcUpdt.h"
#include "tests/online/backend/BackendTestWorld.h"

using namespace game;
using namespace game::testing;

namespace {

// The first entry has the right adsId but another game's gameId, so a check that took the first
// entry or matched adsId alone would open /other instead of /store.
constexpr const char* kNotice =
    R"({"list":[{"gameId":"com.other.Android","adsId":"FrcUpdt","url":"https://example.org/other"},)"
    R"({"gameId":"com.local.rhythm.Android","adsId":"FrcUpdt","url":"https://example.org/store"}]})";

class FrcUpdtTest : public BackendTest {
 protected:
  void SetUp() override {
    writeSettings();
    web = &fake();
    // A screen below the notice, with a button that must not hear taps once it is up.
    auto* canvas = world.createObject("Screen")->addComponent<engine::Canvas>();
    engine::GameObject* play = world.createObject("Play", &canvas->transform());
    // Anchors from 0 to 1 stretch the button over the canvas, so the fixed point used by tap()
    // lands on it.
    play->transform().isRect = true;
    play->transform().rect.anchorMin = {0, 0};
    play->transform().rect.anchorMax = {1, 1};
    play->addComponent<engine::Image>();
    play->addComponent<engine::Button>()->onClick.add([this] { ++screenTaps; });
  }
  FrcUpdt* check() { return world.createObject("FrcUpdt")->addComponent<FrcUpdt>(); }
  // The tap is scheduled for the next frame, so it takes effect only because frames(3) then runs
  // the world past it.
  void tap() {
    engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, {270, 480});
    frames(3);
  }

  engine::FakeWebTransport* web = nullptr;
  int screenTaps = 0;
};

}  // namespace

TEST_F(FrcUpdtTest, WithIsCallApiOffTheCheckDoesNothing) {
  // An answer that would raise the notice is ready, so a check that ignored the switch would fail
  // here rather than pass for want of an answer.
  web->scriptAnswer("/callback/", 200, kNotice);
  FrcUpdt* c = check();
  frames(3);
  EXPECT_TRUE(web->sent().empty());
  EXPECT_FALSE(FrcUpdt::activeCheck);
  EXPECT_FALSE(c->isBannerSetUp);
  tap();
  EXPECT_EQ(screenTaps, 1);
}

TEST_F(FrcUpdtTest, AnEntryForThisGameCoversTheScreenForGoodAndItsTapOpensTheStore) {
  GameConfig::isCallApi = 1;
  GameConfig::isUseBackupServer = 1;  // the check's own copy never uses the backup
  web->scriptAnswer("/callback/", 200, kNotice);
  engine::LogCapture log;
  FrcUpdt* c = check();
  check();  // a second check while the first lives stays idle
  // No frame has run yet, so the request went out during addComponent. The count of one also shows
  // that the second check sent nothing.
  ASSERT_EQ(web->sent().size(), 1u);
  EXPECT_EQ(web->sent()[0].request.method, "POST");
  EXPECT_EQ(web->sent()[0].request.body,
            R"({"get_banner_ads":true,"gameId":"com.local.rhythm.Android","adsId":"FrcUpdt"})");
  frames(2);
  ASSERT_TRUE(c->isBannerSetUp);
  // The matching entry has only gameId, adsId and url; the fields it lacks are logged as empty
  // strings.
  EXPECT_TRUE(log.contains(
      R"(Force update {"gameId":"com.local.rhythm.Android","adsId":"FrcUpdt","url":"https://example.org/store","imageUrl":"","bgUrl":"","text":"","week":""})"));
  auto* canvas = c->gameObject().getComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, 100);
  engine::GameObject* text = world.find("FrcUpdt/Notice/Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getComponent<engine::Text>()->text, "Please download new version!!!");
  EXPECT_FALSE(text->getComponent<engine::Text>()->raycastTarget);

  // The second tap opens the store again, which shows that the notice survives the first one.
  for (int i = 0; i < 2; ++i) tap();
  EXPECT_EQ(screenTaps, 0) << "the notice takes every touch";
  EXPECT_EQ(opener->opened(),
            (std::vector<std::string>{"https://example.org/store", "https://example.org/store"}));
  EXPECT_EQ(designEvents("BannerAds:Click-FrcUpdt"), 2u);
  frames(120);
  EXPECT_TRUE(world.find("FrcUpdt/Notice")) << "there is no way to close it";
}

TEST_F(FrcUpdtTest, NoEntryForThisGameOrNoAnswerLeavesThePlayerAlone) {
  GameConfig::isCallApi = 1;
  // The error page carries the full notice, so only its status 500 can keep the banner away.
  struct Case {
    const char* name;
    long status;
    const char* answer;
  } cases[] = {
      {"other game", 200,
       R"({"list":[{"gameId":"com.other.Android","adsId":"FrcUpdt","url":"https://x.org"}]})"},
      {"no function", 200, "No have function"},
      {"braces", 200, "{}"},
      {"error page", 500, kNotice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetRun();
    web = &fake();
    web->scriptAnswer("/callback/", c.status, c.answer);
    FrcUpdt* made = check();
    frames(3);
    EXPECT_FALSE(made->isBannerSetUp);
    EXPECT_EQ(world.find("FrcUpdt/Notice"), nullptr);
    // A check that still lived would keep the next one idle, and the later cases would then pass
    // without sending anything.
    world.destroy(&made->gameObject());
    frames(1);
  }
  tap();
  EXPECT_EQ(screenTaps, 1);
}

TEST_F(FrcUpdtTest, ADestroyedCheckEndsItsRequestAndTheNextOneRuns) {
  GameConfig::isCallApi = 1;
  // Holding the answers back keeps the request in flight while its check is destroyed.
  web->hold(true);
  web->scriptAnswer("/callback/", 200, kNotice);
  FrcUpdt* first = check();
  world.destroy(&first->gameObject());  // the scene changed before the answer
  frames(1);
  // The static reference must be empty again, or the next check would stay idle.
  EXPECT_FALSE(FrcUpdt::activeCheck);
  web->release();
  frames(2);
  EXPECT_EQ(world.find("FrcUpdt/Notice"), nullptr) << "the answer found no check to show it";
  FrcUpdt* next = check();
  EXPECT_EQ(FrcUpdt::activeCheck.get(), next);
  frames(2);
  EXPECT_TRUE(next->isBannerSetUp);
}
