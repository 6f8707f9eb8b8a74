/*
 * Checks tab headers that switch their page, cover and label colour, and the group that keeps at
 * most one of them on. In the first frame the group collects the headers beneath it and the
 * headers find their group; until then the two are not linked. After that, activating a header
 * makes the group switch the others off first, while a header outside any group changes itself
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/ui/tabs/TabController.h"
#include "src/ui/tabs/TabHeader.h"

namespace game {
namespace {

// A group of three headers; each shows a page while active and a "dim" cover while inactive.
struct TabWorld {
  engine::World world;
  TabController* group = nullptr;
  std::vector<TabHeader*> headers;
  std::vector<engine::GameObject*> pages;
  std::vector<engine::GameObject*> covers;
  std::vector<engine::Text*> labels;

  // Headers are children of the group's object, which is how they are found. Pages and covers
  // stand outside it and are tied to a header through its fields alone.
  explicit TabWorld(int count = 3) {
    engine::GameObject* root = world.createObject("Tabs");
    group = root->addComponent<TabController>();
    for (int i = 0; i < count; ++i) {
      const std::string n = std::to_string(i);
      engine::GameObject* header = world.createObject("Header" + n, &root->transform());
      auto* tab = header->addComponent<TabHeader>();
      pages.push_back(world.createObject("Page" + n));
      covers.push_back(world.createObject("Cover" + n));
      labels.push_back(
          world.createObject("Label" + n, &header->transform())->addComponent<engine::Text>());
      tab->listObjActive = {pages.back()};
      tab->objInActive = covers.back();
      tab->text = labels.back();
      headers.push_back(tab);
    }
    world.step(1.0 / 60);  // first frame: the group collects, the headers find it
  }
};

// The calls run in order on a fresh group, and `active` gives the state expected of each header
// after the last one.
struct Case {
  const char* name;
  std::vector<std::pair<int, bool>> calls;  // header, new state
  std::vector<bool> active;
};

TEST(TabGroup, SetActiveSequencesLeaveAtMostOneHeaderOnWithItsObjectsAndColours) {
  const Case cases[] = {
      {"one header", {{1, true}}, {false, true, false}},
      {"switch from 1 to 2", {{1, true}, {2, true}}, {false, false, true}},
      {"switch the active one off", {{1, true}, {1, false}}, {false, false, false}},
      {"activate the active one again", {{0, true}, {0, true}}, {true, false, false}},
      {"an inactive one switched off", {{0, true}, {2, false}}, {true, false, false}},
      {"back and forth", {{0, true}, {2, true}, {0, true}}, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TabWorld w;
    for (auto [index, state] : c.calls) w.headers[static_cast<size_t>(index)]->setActive(state);
    // Headers that were never called are checked too. Their pages were created visible, so they
    // must have been hidden by the headers' own start or by the group.
    for (size_t i = 0; i < c.active.size(); ++i) {
      SCOPED_TRACE("header " + std::to_string(i));
      EXPECT_EQ(w.headers[i]->active, c.active[i]);
      EXPECT_EQ(w.pages[i]->activeSelf(), c.active[i]) << "its page follows it";
      EXPECT_EQ(w.covers[i]->activeSelf(), !c.active[i]) << "its cover shows the opposite";
      const engine::Color want = c.active[i] ? GameConfig::mainColor : engine::Color::white();
      EXPECT_EQ(w.labels[i]->color, want) << "label in the main colour only while active";
    }
  }
}

TEST(TabGroup, TheGroupHoldsTheHeadersOfActiveObjectsAndHeadersFindTheirGroup) {
  engine::World world;
  engine::GameObject* root = world.createObject("Tabs");
  auto* group = root->addComponent<TabController>();
  auto* own = root->addComponent<TabHeader>();
  // Five placements are set up: a header on the group's own object, one on an inactive child, one
  // two levels down, one outside the group, and a plain object in between that has no header.
  engine::GameObject* hidden = world.createObject("Hidden", &root->transform());
  hidden->addComponent<TabHeader>();
  hidden->setActive(false);
  engine::GameObject* deep = world.createObject("Deep", &root->transform());
  auto* nested = world.createObject("Inner", &deep->transform())->addComponent<TabHeader>();
  auto* alone = world.createObject("Alone")->addComponent<TabHeader>();

  own->setActive(true);
  // With an empty list the call reaches no header, so `own` stays on although it sits on the
  // group's own object.
  group->DisableAllTab();  // before the group's first frame: it has no headers yet
  EXPECT_TRUE(own->active);

  world.step(1.0 / 60);
  // The two are `own` and `nested`. The header on the inactive child is left out, and so is
  // `alone`, which is not beneath the group.
  ASSERT_EQ(group->tabs.size(), 2u) << "own object and active descendants only";
  EXPECT_EQ(own->tabController.get(), group);
  EXPECT_EQ(nested->tabController.get(), group);
  EXPECT_EQ(alone->tabController.get(), nullptr);

  // `own` was switched on before the group knew it, yet the group still switches it off now that
  // it has been collected.
  nested->setActive(true);
  EXPECT_FALSE(own->active);
  alone->setActive(true);  // outside any group it switches alone
  EXPECT_TRUE(nested->active);
  EXPECT_TRUE(alone->active);
  // Switches off the group's headers without turning another on, so a group may have no active
  // tab.
  group->DisableAllTab();
  EXPECT_FALSE(nested->active);
  EXPECT_TRUE(alone->active);
}

TEST(TabGroup, AHeaderWithoutLabelOrObjectsOnlySwitchesItsState) {
  TabWorld w;
  // Cleared after the first frame, so the header has already started with a label and objects and
  // must check for them again when it switches.
  w.headers[0]->text = nullptr;
  w.headers[0]->listObjActive.clear();
  w.headers[0]->objInActive = nullptr;
  w.headers[0]->setActive(true);
  EXPECT_TRUE(w.headers[0]->active);
  EXPECT_EQ(w.labels[0]->color, engine::Color::white()) << "its former label is not touched";
}

}  // namespace
}  // namespace game
