/*
 * Checks the loader that fills a stage panel with cells made from the song catalogue. The fixture
 * gives the catalogue one song for each reason to be accepted, refused or shown without an icon,
 * and hands the loader a hidden template. Opening the panel starts the filling, which spreads over
 * several steps, so the tests run frames until the expected number of cells is there and then some
 * more to catch extras.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "src/data/Song.h"
#include "src/menus/select/MapSelectListLoad.h"
#include "tests/menus/select/SelectTestWorld.h"

namespace game::testing {
namespace {

// The stage panel over a catalogue of five songs: two may be backgrounds, one may not, one is
// not built in, and one is a background without an opponent icon.
class StageList : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    // The two flags are background and built in, in that order. Song b fails the first and c the
    // second, so a, d and e remain; with the default stage that makes the four cells the tests
    // wait for.
    run->listSong = {song("a", true, true, "chars/default-player/icon"),
                     song("b", false, true, "chars/default-player/icon"),
                     song("c", true, false, "chars/default-player/icon"), song("d", true, true, ""),
                     song("e", true, true, "icons/not-there")};
    makePanel({}, {"default-map"}, "maps");
    engine::GameObject* templ = world().createObject("CellTemplate");
    // The template stays inactive and outside the icon parent, so cells() does not count it.
    templ->setActive(false);
    templ->transform().setSizeDelta({140, 160});
    auto* cellOfTemplate = templ->addComponent<CharacterSelectCell>();
    makeText("Label", templ);
    cellOfTemplate->image =
        world().createObject("Icon", &templ->transform())->addComponent<engine::Image>();
    // The height of 10 is a marker: a later check expects it to have changed once an icon was
    // fitted.
    cellOfTemplate->image->transform().setSizeDelta({100, 10});
    loader = panel->tParentIcon->gameObject().addComponent<MapSelectListLoad>();
    loader->BGSelect = panel;
    loader->cellTemplate = templ;
  }
  static std::shared_ptr<Song> song(const std::string& id, bool background, bool builtIn,
                                    const std::string& icon) {
    auto s = std::make_shared<Song>();
    s->id = id;
    s->songName = "Song " + id;
    s->singer = "Singer " + id;
    s->isSelectBackground = background;
    s->isIncludeInBuild = builtIn;
    s->opCharacterIcon = icon;
    return s;
  }
  std::vector<CharacterSelectCell*> cells() {
    std::vector<CharacterSelectCell*> out;
    // Goes through the children in order, so the result also shows the sequence in which the cells
    // are laid out, and passes over children that are not cells.
    for (engine::Transform* child : panel->tParentIcon->children())
      if (auto* c = child->gameObject().getComponent<CharacterSelectCell>()) out.push_back(c);
    return out;
  }
  std::string label(CharacterSelectCell* c) {
    return c->gameObject().getComponentInChildren<engine::Text>(true)->text;
  }

  MapSelectListLoad* loader = nullptr;
};

TEST_F(StageList, ADefaultStageFirstThenTheBuiltInBackgroundsOnePerFixedStep) {
  panel->Open();
  frames(1);
  // Reads the list after one frame, when filling it in a single go would already have made four
  // cells.
  EXPECT_LE(cells().size(), 2u) << "the list grows step by step";
  ASSERT_TRUE(framesUntil([&] { return cells().size() == 4; }));
  // The wait above ends as soon as four cells exist, so further frames are needed to reveal a
  // fifth.
  frames(10);
  const auto made = cells();
  ASSERT_EQ(made.size(), 4u);
  std::vector<std::string> ids;
  for (auto* c : made) ids.push_back(c->characterModel);
  EXPECT_EQ(ids, (std::vector<std::string>{"default-map", "a", "d", "e"}));
  EXPECT_EQ(label(made[0]), "Default Map\n-----------\n");
  // A song's label is the singer, a dashed rule and the song name, each on its own line.
  EXPECT_EQ(label(made[1]), "Singer a\n-----------\nSong a");
  for (auto* c : made) EXPECT_EQ(c->BGSelect.get(), panel);
  EXPECT_TRUE(made[0]->isInUse) << "without a key the first cell is in use";
  EXPECT_FALSE(made[0]->isLock);
  EXPECT_TRUE(made[1]->isLock) << "stages outside the defaults open with a video";

  EXPECT_FALSE(made[0]->image->gameObject().activeSelf()) << "no icon for the default stage";
  EXPECT_TRUE(made[1]->image->gameObject().activeSelf());
  EXPECT_NE(made[1]->image->sprite, nullptr);
  EXPECT_NE(made[1]->image->transform().sizeDelta().y, 10.0f) << "fitted to the icon's aspect";
  EXPECT_FALSE(made[2]->image->gameObject().activeSelf()) << "a song without an icon";
  EXPECT_FALSE(made[3]->image->gameObject().activeSelf()) << "an icon that is not there";
  EXPECT_GT(made[1]->transform().anchoredPosition().x, made[0]->transform().anchoredPosition().x)
      << "side by side";

  made[1]->OnClick();
  frames(20);
  EXPECT_TRUE(previews().empty()) << "song a has no stage template here";
  expectedProblems = {"khong ton tai trong thu muc Resources/maps"};
}

TEST_F(StageList, HidingThePanelWhileTheListFillsDoesNotCutTheListShort) {
  panel->Open();
  frames(1);
  panel->gameObject().setActive(false);
  frames(20);
  const size_t whileHidden = cells().size();
  // Proves that the panel was hidden midway; with all four cells made, the rest of the test would
  // show nothing.
  EXPECT_LT(whileHidden, 4u);
  panel->gameObject().setActive(true);
  ASSERT_TRUE(framesUntil([&] { return cells().size() == 4; }));
  frames(10);
  // Exactly four means the loader carried on where it stopped. Starting over on top of the
  // existing cells would leave more.
  EXPECT_EQ(cells().size(), 4u) << "each song once";
}

}  // namespace
}  // namespace game::testing
