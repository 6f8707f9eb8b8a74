/*
 * Runs the contrast check over every stage look with both note skins and expects no problems, then
 * spoils copies of a good look and skin to prove that the check can fail. It also pins the
 * contrast ratio to its range and its symmetry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/stagegen/ContrastCheck.h"

namespace stagegen {
namespace {

const std::vector<NoteSkin> kSkins = {{"default-note", defaultNoteStyle()},
                                      {"note-den-long", lanternNoteStyle()}};

// The views keep pointers to the looks, not copies, so the list behind stageLooks() must outlive
// them.
std::vector<StageView> everyStage() {
  std::vector<StageView> views;
  for (const StageLook& look : stageLooks()) views.push_back({look.art, &look});
  views.push_back({"event night", &stageLooks().front(), kEventLight});
  return views;
}

TEST(StageContrast, EveryNoteSkinAndHudTextReadsOnEveryStage) {
  const auto problems = checkContrast(everyStage(), kSkins);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(StageContrast, ContrastRatiosSpanOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0, 255}, {0, 0, 0, 255}), 1.0);
  // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(contrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(contrastRatio({40, 90, 200, 255}, {250, 10, 10, 255}),
                   contrastRatio({250, 10, 10, 255}, {40, 90, 200, 255}));
}

// Each case spoils one thing that used to be, or could be, hard to see; the check names it.
TEST(StageContrast, NamesWhatDoesNotRead) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing and change only what is
    // passed in.
    void (*spoil)(StageLook&, NoteStyle&);
    const char* expected;
  } cases[] = {
      {"brown lantern receptors on a brown plank floor",
       [](StageLook& look, NoteStyle& style) {
         look.floor = {132, 82, 52, 255};
         look.floorJoint = {96, 58, 38, 255};
         style.receptor = {150, 112, 96, 255};
         style.receptorCore = {118, 84, 72, 255};
       },
       "note-den-long lane 0 receptor on stage spoilt"},
      {"a pale moon under the song timer",
       [](StageLook& look, NoteStyle&) {
         look.glowAt = {312, 46};
         look.glowRadius = 18;
       },
       "HUD text song timer on stage spoilt"},
      {"notes, rim and outline all the grey of the sky",
       [](StageLook& look, NoteStyle& style) {
         look.skyTop = look.skyBottom = {90, 90, 90, 255};
         style.lanes.fill({96, 96, 96, 255});
         style.ink = style.rim = {84, 84, 84, 255};
       },
       "note-den-long lane 0 note at height 0 on stage spoilt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh copies for each case keep one case's damage from reaching the next.
    StageLook look = stageLooks().front();
    NoteStyle style = lanternNoteStyle();
    c.spoil(look, style);
    const auto problems = checkContrast({{"spoilt", &look}}, {{"note-den-long", style}});
    bool named = false;
    // find() == 0 asks for a problem that begins with the expected words; further problems caused
    // by the same damage are accepted.
    for (const std::string& p : problems) named = named || p.find(c.expected) == 0;
    EXPECT_TRUE(named) << "expected: " << c.expected << "\nfound " << problems.size();
  }
}

}  // namespace
}  // namespace stagegen
