/*
 * Covers banners from the choice of an entry to the tap on it. The first two tests call the
 * matching rules directly with made-up lists; the others load a scene with a home and a result
 * slot over a fake transport. There the first slot requests the list, both slots pick their entry
 * from it, pictures are fetched, decoded off the main thread and cached, and a tap opens the
 * entry's link. The answers must be scripted before the scene is loaded, since its slots ask for
 * the list as soon as frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/online/AdsManager.h"
#include "src/online/BannerAds.h"
#include "src/online/ImageDownloader.h"
#include "src/online/PictureCodec.h"
#include "tests/online/backend/BackendTestWorld.h"
#include "tools/backend/lib/GeneratedPicture.h"

using namespace game;
using namespace game::testing;

namespace {

const std::string kGame = "com.local.rhythm.Android";

// Fills the fields in order: gameId, adsId, url, imageUrl, bgUrl, text, week. The text serves as
// label and as the end of the link; building the link before the text is moved away is correct
// because a braced list is evaluated from left to right. Both picture addresses stay empty.
BannerData entry(std::string gameId, std::string adsId, std::string week = "",
                 std::string text = "") {
  return {std::move(gameId), std::move(adsId), "https://example.org/" + text, "", "",
          std::move(text),   std::move(week)};
}

}  // namespace

TEST(BannerMatch, RulesApplyInOrderOwnGameThenResultWeekThenPlatform) {
  // The platform's home entry stands first on purpose: a search that simply took the first match
  // would return "platform" where "own" is expected.
  const std::vector<BannerData> list = {
      entry("Android", "home", "", "platform"),
      entry("com.other.Android", "week-banner", "Làng Gió", "week"),
      entry(kGame, "home", "", "own"),
      entry("com.other.Android", "home", "", "other game"),
      entry("Android", "shop", "", "platform shop"),
  };
  struct Case {
    const char* slot;
    const char* expect;  // the entry's text; "" for none
  } cases[] = {
      {"home", "own"},              // own game wins over the platform entry listed first
      {"result-Làng Gió", "week"},  // any gameId and adsId
      {"RESULT-LÀNG gió", "week"},  // letter case is ignored, Vietnamese letters too
      {"shop", "platform shop"},    // only the platform's entry names the slot
      {"result-Núi Sương", ""},     // no such week
      {"week-banner", ""},          // another game's slot entry is not ours
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // For "result-Làng Gió" the part after "result-" is compared with the week field, so the entry
    // matches although it belongs to another game and names another slot. For "week-banner" that
    // same entry is not found, as the slot rule needs the player's own game or the platform.
    const BannerData* found = BannerAds::FindEntry(list, kGame, c.slot);
    EXPECT_EQ(found ? found->text : "", c.expect);
  }
}

TEST(BannerMatch, WeekBannersKeepTheFirstEntryOfEachWeekTheCatalogueLacks) {
  const std::vector<BannerData> list = {
      entry("com.a.Android", "x", "Sông Đêm", "first"),
      entry("com.a.Android", "y", "Làng Gió", "local week"),
      entry("com.a.ANDROID", "z", "Sông Đêm", "second of the week"),
      entry("com.a.iOS", "x", "Biển Lặng", "not android"),
      entry("Android", "x", "", "no week"),
      entry("android", "x", "Biển Lặng", "platform"),
  };
  // The second argument holds the weeks the catalogue already has, which removes "Làng Gió". "Sông
  // Đêm" keeps its first entry. For "Biển Lặng" the iOS entry is passed over without using up the
  // week, so the later platform entry is taken, even though it is spelled in small letters.
  const auto weeks = BannerAds::WeekBanners(list, {"Làng Gió", "Thành Phố Đèn"});
  ASSERT_EQ(weeks.size(), 2u);
  EXPECT_EQ(weeks[0].text, "first");
  EXPECT_EQ(weeks[1].text, "platform");
}

class BannerSceneTest : public BackendTest {
 protected:
  // All of this has to be ready before a scene is loaded, because its slots send their request
  // through the client that exists at that moment.
  void SetUp() override {
    writeSettings();
    GameConfig::isCallApi = 1;
    web = &fake();
    client();
  }
  // Can be called again after the Canvas was destroyed: the slot pointers belong to the loaded
  // scene and are refreshed here. Pointers from an earlier load must not be used any more.
  void loadSlots() {
    std::vector<engine::GameObject*> roots;
    ASSERT_TRUE(engine::SceneLoader(world).buildFile(
        std::string(RHYTHM_SOURCE_DIR) + "/tests/online/backend/BannerSlots.json", &roots));
    home = world.find("Canvas/Home")->getComponent<BannerAds>();
    result = world.find("Canvas/Result")->getComponent<BannerAds>();
  }
  // Recognises list requests by their body, since picture downloads go through the same transport
  // and are recorded there too.
  size_t listRequests() const {
    size_t n = 0;
    for (const auto& s : web->sent())
      n += s.request.body.find("get_banner_ads") != std::string::npos;
    return n;
  }
  // The tests read null as "not visible": an object that is switched off is not found by its path.
  engine::GameObject* object(const char* path) { return world.find(path); }

  // Not owned here; tests that reset the run fetch it again.
  engine::FakeWebTransport* web = nullptr;
  BannerAds* home = nullptr;
  BannerAds* result = nullptr;
};

TEST_F(BannerSceneTest, TwoSlotsOneRequestBothSetUpWithPicturesAndATapOpensTheLink) {
  const auto png = backend::generatedPicture("3a7bd5");
  // Answers are matched by a part of the address, so this one picture serves all three picture
  // addresses in the list.
  web->scriptAnswer("/pictures/", 200, std::string(png.begin(), png.end()));
  web->scriptAnswer("/callback/", 200, R"({"list":[
    {"gameId":"com.local.rhythm.Android","adsId":"home-fullscreen","url":"https://example.org/new",
     "imageUrl":"https://cdn.example.org/pictures/a.png","bgUrl":"https://cdn.example.org/pictures/b.png",
     "text":"Tuần mới","week":""},
    {"gameId":"com.other.Android","adsId":"x","url":"https://example.org/week",
     "imageUrl":"https://cdn.example.org/pictures/c.png","bgUrl":"","text":"Làng Gió remix",
     "week":"Làng Gió"}]})");
  loadSlots();
  // One frame is enough for both slots to have asked, if each sent a request of its own.
  frames(1);
  EXPECT_EQ(listRequests(), 1u) << "the first slot asks; the second uses the stored list";
  // The pictures are decoded off the main thread, so they come a few frames later.
  ASSERT_TRUE(until([&] {
    const auto shows = [&](const char* path) {
      const auto* shown = world.find(path);
      return shown != nullptr && shown->getComponent<engine::Image>()->sprite;
    };
    // Waits for the background as well, because the three pictures may be ready in different
    // frames.
    return shows("Canvas/Home/Show/Picture") && shows("Canvas/Result/Show/Picture") &&
           world.find("Canvas/Home/Show/Bg") != nullptr;
  }));
  EXPECT_EQ(listRequests(), 1u);
  EXPECT_TRUE(home->isBannerSetUp);
  EXPECT_TRUE(result->isBannerSetUp);
  EXPECT_TRUE(object("Canvas/Home/Show")->activeSelf());
  EXPECT_EQ(object("Canvas/Home/Show/Caption")->getComponent<engine::Text>()->text, "Tuần mới");
  EXPECT_EQ(object("Canvas/Result/Show/Caption")->getComponent<engine::Text>()->text,
            "Làng Gió remix");
  auto* picture = object("Canvas/Home/Show/Picture")->getComponent<engine::Image>();
  ASSERT_TRUE(picture->sprite) << "the picture came through the cache";
  EXPECT_EQ(picture->sprite->rect.width, 320);
  EXPECT_TRUE(world.find("Canvas/Home/Show/Bg")) << "the background's object is switched on";
  // The slot's id is the cache name of the picture, and the background adds "bg" to it, so the two
  // never overwrite each other.
  EXPECT_TRUE(ImageDownloader::isFileExist("home-fullscreen"));
  EXPECT_TRUE(ImageDownloader::isFileExist("home-fullscreenbg"));

  engine::LogCapture problems(spdlog::level::warn);
  // The second tap is set three frames after the first so that they count as two separate presses,
  // and the links are expected in that order.
  engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, {270, 300});  // home picture
  engine::ScriptedInput::of(world).tap(world.time().frameCount + 4, {270, 800});  // result
  frames(8);
  EXPECT_EQ(opener->opened(),
            (std::vector<std::string>{"https://example.org/new", "https://example.org/week"}));
  EXPECT_EQ(designEvents("BannerAds:Click-home-fullscreen"), 1u);
  // The event carries the slot's id as the scene spells it, not the week's spelling in the list.
  // The two differ in letter case and still matched.
  EXPECT_EQ(designEvents("BannerAds:Click-result-LÀNG gió"), 1u);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.lines().empty()) << problems.lines().front();
}

// The week picker shows every week banner through one slot: each week's picture is kept under
// a name of its own, and a picture still on its way for the week shown before is not shown.
TEST_F(BannerSceneTest, EachWeekBannerHasItsOwnPictureInTheCache) {
  // The empty list leaves the slot free, so the pictures below come only from the SetData calls.
  web->scriptAnswer("/callback/", 200, R"({"list":[]})");
  loadSlots();
  frames(2);
  // The first week's picture is large, so it is decoded and stored well after the second's.
  engine::SurfacePtr large(
      SDL_CreateRGBSurfaceWithFormat(0, 3000, 3000, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(large);
  // A null rectangle fills the whole surface. At 3000 by 3000 pixels of 4 bytes that is 36,000,000
  // bytes to encode and decode.
  SDL_FillRect(large.get(), nullptr, SDL_MapRGBA(large->format, 0xe0, 0xa0, 0x30, 0xff));
  const auto firstPng = EncodePng(large.get());
  web->scriptAnswer("/pictures/e0a030", 200, std::string(firstPng.begin(), firstPng.end()));
  const auto secondPng = backend::generatedPicture("c04080");
  web->scriptAnswer("/pictures/c04080", 200, std::string(secondPng.begin(), secondPng.end()));
  BannerData first = entry(kGame, "week-banner", "Làng Gió", "first");
  first.imageUrl = "https://cdn.example.org/pictures/e0a030.png";
  // The slash in the week cannot be part of a file name, so this week needs a name that is not
  // simply the id and the week joined.
  BannerData second = entry(kGame, "week-banner", "Sông/Đêm", "second");
  second.imageUrl = "https://cdn.example.org/pictures/c04080.png";
  // Holding the answers keeps the first picture on its way while the second week is set; without
  // it the first could arrive before the change and the case would not occur.
  web->hold(true);
  home->SetData(first);
  home->SetData(second);  // the player stepped on before the first picture came
  web->release();
  const std::string firstName = home->PictureName(first);
  const std::string secondName = home->PictureName(second);
  // Pictures are decoded off the main thread before they are stored.
  ASSERT_TRUE(until([&] {
    return ImageDownloader::isFileExist(firstName) && ImageDownloader::isFileExist(secondName);
  }));
  // More frames after both files exist, so a late first picture would have the time to replace the
  // second one on screen.
  frames(2);
  EXPECT_EQ(firstName, home->id + "-Làng Gió");
  EXPECT_NE(secondName, firstName) << "a week name that is no file name still has its own";
  EXPECT_TRUE(ImageDownloader::isSafeName(secondName));
  ASSERT_TRUE(ImageDownloader::isFileExist(firstName));
  ASSERT_TRUE(ImageDownloader::isFileExist(secondName));
  // Different names alone would not show that each file holds its own picture, so the contents are
  // compared too.
  EXPECT_NE(ImageDownloader::loadText(firstName), ImageDownloader::loadText(secondName));
  EXPECT_EQ(home->pictureName, secondName) << "the slot shows the week stepped to";
  EXPECT_EQ(home->text->text, "second");
  ASSERT_TRUE(home->image->sprite);
  // The sprite is named after its cache file, which tells which week's picture is on screen.
  EXPECT_EQ(home->image->sprite->name, secondName) << "the first week's picture came last";
}

// A banner is shown only once its picture is there: one whose picture never comes stays out of
// sight and takes no touch, while an entry without a picture shows its caption at once.
TEST_F(BannerSceneTest, ABannerWaitsForItsPictureAndOneThatNeverComesTakesNoTouch) {
  // Only the home entry points to this address. The result entry has no picture address and so
  // nothing to wait for.
  web->scriptAnswer("/missing/", 404, "");
  web->scriptAnswer("/callback/", 200, R"({"list":[
    {"gameId":"com.local.rhythm.Android","adsId":"home-fullscreen","url":"https://example.org/new",
     "imageUrl":"https://cdn.example.org/missing/a.png","bgUrl":"","text":"Tuần mới","week":""},
    {"gameId":"com.other.Android","adsId":"x","url":"https://example.org/week","imageUrl":"",
     "bgUrl":"","text":"Làng Gió remix","week":"Làng Gió"}]})");
  loadSlots();
  frames(6);
  // Set up means that the entry was found and applied, not that it can be seen: the flag is true
  // while the banner stays hidden.
  EXPECT_TRUE(home->isBannerSetUp);
  EXPECT_EQ(object("Canvas/Home/Show"), nullptr) << "no picture, no banner";
  ASSERT_NE(object("Canvas/Result/Show"), nullptr) << "a caption-only entry shows at once";
  EXPECT_EQ(object("Canvas/Result/Show/Caption")->getComponent<engine::Text>()->text,
            "Làng Gió remix");
  EXPECT_EQ(object("Canvas/Result/Show/Picture"), nullptr) << "no blank frame for the picture";

  // Aims at the spot where the home picture would be; a hidden banner that still took touches
  // would open the link here.
  engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, {270, 300});  // home area
  frames(4);
  EXPECT_TRUE(opener->opened().empty());
  EXPECT_EQ(designEvents("BannerAds:Click-home-fullscreen"), 0u);
}

TEST_F(BannerSceneTest, AnEmptyListLeavesTheSlotsAsTheSceneHadThemANonMatchingOneHidesThem) {
  struct Case {
    const char* answer;
    bool shown;
  } cases[] = {{R"({"list":[]})", true},
               {R"({"list":[{"gameId":"com.other.Android","adsId":"home-fullscreen"}]})", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The list is kept in static state for the whole run, so without the reset the second case
    // would reuse the first answer.
    resetRun();
    web = &fake();
    client();
    web->scriptAnswer("/callback/", 200, c.answer);
    loadSlots();
    frames(4);
    // True in both cases, since a list did arrive. The second one names the right slot but another
    // game, so nothing matches and the slot is hidden.
    EXPECT_TRUE(home->isBannerSetUp);
    EXPECT_EQ(object("Canvas/Home/Show") != nullptr, c.shown);
    // Removes the old slots, so the next round's lookup by path finds the newly loaded Canvas.
    world.destroy(world.find("Canvas"));
    frames(1);
  }
}

TEST_F(BannerSceneTest, NoListMeansNoSetUpAndNoSecondRequestInTheRun) {
  struct Case {
    int isCallApi;
    const char* answer;  // null: refused
  } cases[] = {{0, R"({"list":[]})"}, {1, "No have function"}, {1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isCallApi);
    resetRun();
    // Overrides the value from SetUp, and has to come before the slots are loaded, as they ask
    // when frames run.
    GameConfig::isCallApi = c.isCallApi;
    web = &fake();
    client();
    // Without a script the fake transport fails the request, which gives the refused case.
    if (c.answer) web->scriptAnswer("/callback/", 200, c.answer);
    loadSlots();
    frames(4);
    EXPECT_TRUE(BannerAds::isBannerListRequested) << "set even when nothing was sent";
    // An answer that brought no list differs from an empty list, after which the slots do count as
    // set up.
    EXPECT_FALSE(home->isBannerSetUp);
    EXPECT_FALSE(result->isBannerSetUp);
    EXPECT_TRUE(object("Canvas/Home/Show")) << "the scene's state stays";
    world.destroy(world.find("Canvas"));
    frames(1);
    // The requested flag is static and outlives the destroyed scene, so these new slots find it
    // set and send nothing.
    loadSlots();  // a later screen's slots
    frames(4);
    // At most one and not exactly one: with isCallApi at 0 no request goes out at all.
    EXPECT_LE(listRequests(), 1u) << "never asked again in the run";
    world.destroy(world.find("Canvas"));
    frames(1);
  }
}

TEST_F(BannerSceneTest, TheHomeSlotHidesTheNetworkBannerAndItsCloseShowsItAgain) {
  auto* ads = world.createObject("Ads")->addComponent<AdsManager>();
  // The network banner is switched on first, so that the flag turning false can only come from the
  // home slot.
  ads->showBannerView();
  // The entry has no picture address, so the banner appears without waiting for a download and its
  // close button can be tapped after a few frames.
  web->scriptAnswer("/callback/", 200,
                    R"({"list":[{"gameId":"com.local.rhythm.Android","adsId":"home-fullscreen",)"
                    R"("url":"https://example.org/x"}]})");
  loadSlots();
  frames(4);
  EXPECT_FALSE(ads->isShowBanner) << "a home-fullscreen match hides the network banner";
  engine::ScriptedInput::of(world).tap(world.time().frameCount + 1, {500, 40});  // Close
  frames(4);
  // Closing the home banner must bring back what its match had hidden, or the network banner would
  // stay away.
  EXPECT_TRUE(ads->isShowBanner);
  EXPECT_TRUE(opener->opened().empty()) << "the close button is not the banner's tap area";
}
