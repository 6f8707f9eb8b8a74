/*
 * Tests the developer checks on game content: music named after its stage, catalogue songs with
 * their stage and chart, whole content folders, and components that no content uses. The single
 * checks get objects built in memory and are judged by their result and the lines they log. The
 * folder check returns problems, each with a file and a message; it must find none in the shipped
 * content and the planted ones in a broken fixture.
 */
#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "src/data/SongData.h"
#include "src/devtools/ContentChecker.h"
#include "src/devtools/ContentChecks.h"
#include "src/devtools/UnusedComponents.h"
#include "src/gameplay/stage/MapData.h"
#include "tests/devtools/DevtoolsTestWorld.h"

namespace game::testing {
namespace {

// Eight silent samples are enough, because these tests depend only on the clip's name.
std::shared_ptr<engine::AudioClip> clip(const std::string& name) {
  return engine::AudioClip::create(name, 8000, 1, std::vector<float>(8, 0.0f));
}

class ContentChecks : public DevtoolsWorld {};

TEST_F(ContentChecks, StageMusicMustBeNamedAfterTheStage) {
  struct Case {
    const char* inst;   // "" for none
    const char* voice;  // "" for none
    const char* error;  // "" when the stage passes
  };
  // The part of a clip's name before "_" has to occur in the stage's name, whatever its case:
  // NANG-SOM_inst gives nang-som and passes, pho-dem_Inst does not. A stage may lack a voice clip,
  // as in the first row, but not an inst clip.
  const Case cases[] = {
      {"Nang-Som_Inst", "", ""},
      {"NANG-SOM_inst", "nang-som_Voices", ""},
      {"nang", "", ""},  // no "_": the whole name must occur in the stage's
      {"pho-dem_Inst", "", "File nhac inst gan vao map bi sai ten nang-som"},
      {"nang-som_Inst", "pho-dem_Voices", "File nhac voice gan vao map bi sai ten nang-som"},
      {"", "", "Chua gan file nhac cho map nang-som"},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = world().createObject("nang-som");
    MapData* stage = object->addComponent<MapData>();
    if (*c.inst) stage->musicInst = clip(c.inst);
    if (*c.voice) stage->musicVoice = clip(c.voice);
    // Emptied for each row, so the count of 1 below cannot include an earlier row's message.
    log.clear();
    EXPECT_EQ(CheckMapDataMusic(*stage, "nang-som"), *c.error == '\0') << c.inst << " " << c.voice;
    if (*c.error) {
      EXPECT_EQ(log.count(c.error), 1u) << c.inst << " " << c.voice;
    }
    // Removed at once, so the next row does not start with a second object named nang-som.
    world().destroyImmediate(object);
  }
}

TEST_F(ContentChecks, CatalogueNeedsStagesForBuiltInSongsAndChartsForAll) {
  SongData catalogue;
  const auto add = [&](const char* id, bool builtIn) {
    auto song = std::make_shared<Song>();
    song->id = id;
    song->isIncludeInBuild = builtIn;
    catalogue.listSong.push_back(song);
  };
  add("nang-som", true);     // stage and chart ship
  add("missing-one", true);  // neither
  add("pack-only", false);   // no stage needed, chart still
  add("tutorial", true);
  // The check goes on after a fault: missing-one has neither stage nor chart and logs two lines,
  // while pack-only logs one, since a song outside the build needs a chart but no stage.
  EXPECT_FALSE(CheckSongData(catalogue));
  EXPECT_EQ(log.count("Thieu map trong build missing-one"), 1u);
  EXPECT_EQ(log.count("Thieu level trong build missing-one"), 1u) << "goes on after the stage";
  EXPECT_EQ(log.count("Thieu map trong build pack-only"), 0u);
  EXPECT_EQ(log.count("Thieu level trong build pack-only"), 1u);
  EXPECT_EQ(log.count("trong build nang-som"), 0u);
  EXPECT_EQ(log.count("trong build tutorial"), 0u) << "checked after the faulty ones";
}

TEST_F(ContentChecks, TheShippedContentPasses) {
  const std::filesystem::path content = RHYTHM_CONTENT_DIR;
  const auto problems = checkContent(world(), content, {content / "packs", RHYTHM_PACK_DIR});
  // Every problem becomes a failure of its own, so one run shows all of them with their files.
  for (const auto& p : problems) ADD_FAILURE() << p.file << ": " << p.message;
}

TEST_F(ContentChecks, BrokenFilesAreReportedEachWithItsFile) {
  const auto fixture = std::filesystem::path(RHYTHM_SOURCE_DIR) / "tests/devtools/fixture/broken";
  const auto problems = checkContent(world(), fixture);
  // The file has to match exactly, the message only in part, so the wording around the tested text
  // may change.
  const auto has = [&](const std::string& file, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const ContentProblem& p) {
      return p.file == file && p.message.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("scenes/Cut.json", "not valid JSON"));
  EXPECT_TRUE(has("scenes/Broken.json", "NoSuchComponent"));
  EXPECT_TRUE(has("scenes/Broken.json", "no/such/picture"));
  EXPECT_TRUE(has("resources/Level/empty-song.json", "no notes"));
  EXPECT_TRUE(has("resources/maps/lost-video.json", "the video player on 'Screen' has no clip"));
  EXPECT_TRUE(has("resources/events/Broken.json", "Thieu map trong build no-such-event-song"));
  EXPECT_TRUE(has("resources/events/Broken.json", "Thieu level trong build no-such-event-song"));
  EXPECT_TRUE(has("resources/events/Broken.json", "names the icon icons/no-such-icon"));
  EXPECT_TRUE(has("(components)", "ButtonSound is registered but no scene"))
      << "the fixture places no button sound";
  // The space after the name keeps longer component names that begin the same way from matching.
  EXPECT_FALSE(has("(components)", "component SpriteRenderer "))
      << "the fixture places a sprite renderer";
  // Entries under "(components)" concern the content as a whole; every other problem has to name a
  // JSON file.
  for (const auto& p : problems) {
    if (p.file == "(components)") continue;
    EXPECT_NE(p.file.find(".json"), std::string::npos) << p.message;
  }
}

TEST(UnusedComponents, EachUnplacedComponentIsReportedUnlessListedAndTheListStaysTrue) {
  // Each entry pairs a component with the reason why no content uses it. The first is a valid
  // exception and must stay silent; the other two no longer hold and must be reported.
  const std::vector<ComponentWithoutContent> list = {{"Listed", "made by code"},
                                                     {"ListedButUsed", "stale"},
                                                     {"ListedGone", "no longer registered"}};
  const std::vector<std::string> registered = {"Placed", "Unplaced", "Listed", "ListedButUsed"};
  const auto problems = unusedComponentProblems(registered, {"Placed", "ListedButUsed"}, list);
  const std::vector<std::string> expected = {
      "the component Unplaced is registered but no scene, template or stage a player reaches "
      "uses it",
      "the component ListedButUsed is listed as unused but content uses it",
      "the component ListedGone is listed as unused but is not registered"};
  // Whole lists are compared, so the order counts too: unplaced components come first, then
  // outdated list entries. Placed and Listed appear in neither group.
  EXPECT_EQ(problems, expected);
}

TEST(UnusedComponents, DeveloperScenesAndTemplatesDoNotCount) {
  struct Case {
    const char* file;
    bool developer;
  };
  // Only the path is given, and the folder scenes/ alone does not decide: UiKit and TestMap count
  // as developer content, Home does not.
  for (const Case& c :
       {Case{"scenes/UiKit.json", true}, Case{"scenes/TestMap.json", true},
        Case{"resources/devtools/ConsoleOverlay.json", true}, Case{"scenes/Home.json", false},
        Case{"resources/maps/den-long.json", false}})
    EXPECT_EQ(isDeveloperContent(c.file), c.developer) << c.file;
}

}  // namespace
}  // namespace game::testing
