/*
 * Drives a list that keeps row objects just for the part of its content in view. Rows is the data
 * source: the list asks it for a count, heights and views, and rowView in turn asks the list for
 * an object matching a template and fills in the text. The fixture builds a 960-tall view with 40
 * rows and loads it once, and the tests then scroll, jump or reload and compare row indices with
 * the number of active objects under the content.
 */
#include <gtest/gtest.h>

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;
using uitest::rectObject;

// Rows of 400 units with one 120-unit notice row at index 5, like the song list.
class Rows : public Component, public RecyclingListDataSource {
 public:
  int count = 40;
  Ref<GameObject> rowTemplate;
  Ref<GameObject> noticeTemplate;
  int viewsAsked = 0;
  int numberOfRows(RecyclingListView&) override { return count; }
  float rowHeight(RecyclingListView&, int row) override { return row == 5 ? 120.0f : 400.0f; }
  GameObject* rowView(RecyclingListView& list, int row) override {
    // Counts every request, including those of the reload in SetUp, so tests compare differences
    // and not totals.
    ++viewsAsked;
    GameObject* view = list.getRowView(row == 5 ? *noticeTemplate : *rowTemplate);
    // A reused view may still carry the number of an earlier row, so the text is written each
    // time. The notice template has no Text, hence the null check.
    if (auto* text = view->getComponentInChildren<Text>()) text->text = std::to_string(row);
    return view;
  }
};

class RecyclingList : public ::testing::Test {
 protected:
  uitest::UiWorld ui{540, 960};
  GameObject* view = rectObject(ui.world, "Scroller", ui.root(), {0, 0}, {1, 1}, {});
  GameObject* content = rectObject(ui.world, "Content", &view->transform(), {0, 1}, {1, 1}, {});
  RecyclingListView* list = nullptr;
  Rows* rows = nullptr;

  void SetUp() override {
    registerUiComponents(ui.world.system<ComponentRegistry>(), ui.world);
    view->addComponent<Image>();
    view->addComponent<ScrollRect>()->content = &content->transform();
    list = view->addComponent<RecyclingListView>();
    auto* templates = ui.world.createObject("Templates");
    rows = templates->addComponent<Rows>();
    auto* song = rectObject(ui.world, "Song", &templates->transform(), {0, 0}, {1, 1}, {});
    rectObject(ui.world, "Number", &song->transform(), {0, 0}, {1, 1}, {})->addComponent<Text>();
    auto* notice = rectObject(ui.world, "Notice", &templates->transform(), {0, 0}, {1, 1}, {});
    song->setActive(false);
    notice->setActive(false);
    // Both templates must be set before reloadData, since rowView dereferences them as soon as the
    // list asks for a row. They live outside the content and are inactive, so activeRows does not
    // count them.
    rows->rowTemplate = song;
    rows->noticeTemplate = notice;
    list->setDataSource(rows);
    list->reloadData();
  }
  size_t activeRows() const {
    size_t n = 0;
    // Adds one for each active child; row objects that are kept but switched off add nothing.
    for (Transform* t : content->transform().children()) n += t->gameObject().activeSelf();
    return n;
  }
};

TEST_F(RecyclingList, ShowsOnlyTheRowsInView) {
  EXPECT_EQ(list->rowCount(), 40);
  // 39 rows of 400 and the notice row of 120 make 15720.
  EXPECT_FLOAT_EQ(list->contentHeight(), 39 * 400 + 120);
  EXPECT_EQ(list->startRowIndex(), 0);
  EXPECT_EQ(list->endRowIndex(), 2);  // 960 tall: rows 0..2 (0-400, 400-800, 800-1200)
  EXPECT_EQ(activeRows(), 3u);
}

TEST_F(RecyclingList, VisibleRangeFollowsAScrollAndRowsAreReused) {
  list->setScrollPosition(1900);  // rows 4 (1600-2000), 5 (2000-2120), 6.. up to 2860
  EXPECT_EQ(list->startRowIndex(), 4);
  EXPECT_EQ(list->endRowIndex(), 7);  // row 7 starts at 2520
  EXPECT_EQ(activeRows(), 4u);
  // Sweeps the top of the view from 0 to 7600, across the notice row. The bound below uses
  // childCount, which includes inactive children, so it would catch objects piling up unseen.
  for (int i = 0; i < 20; ++i) list->setScrollPosition(400.0f * static_cast<float>(i));
  // Only as many objects as the view ever needed, plus the notice row's.
  EXPECT_LE(content->transform().childCount(), 6u);
}

TEST_F(RecyclingList, JumpPutsTheRowAtTheTop) {
  list->jumpToRow(7);
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->rowTop(7));
  EXPECT_FLOAT_EQ(list->rowTop(7), 6 * 400 + 120);
  EXPECT_EQ(list->startRowIndex(), 7);
  // Near the end the jump stops at the last full view.
  list->jumpToRow(39);
  // Row 39 starts at 15320, but a 960-tall view can scroll no further than 15720 - 960 = 14760.
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->contentHeight() - 960);
  EXPECT_EQ(list->endRowIndex(), 39);
}

TEST_F(RecyclingList, EasedJumpArrivesAfterItsTime) {
  list->jumpToRow(10, 0, 0, true, Ease::InOutQuad, 0.5f);
  // Ten frames are about 0.17 s of the 0.5 s jump; the 30 that follow bring it to about 0.67 s,
  // past its end.
  ui.frames(10);
  float midway = list->scrollPosition();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, list->rowTop(10));
  ui.frames(30);
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->rowTop(10));
  EXPECT_EQ(list->startRowIndex(), 10);
}

TEST_F(RecyclingList, ReloadAsksForEveryShownRowAgain) {
  int before = rows->viewsAsked;
  list->reloadData();
  EXPECT_EQ(rows->viewsAsked - before, 3);
  rows->count = 0;
  list->reloadData();
  // With no rows there is no valid index, so the start is -1, and the views shown before must be
  // switched off as well.
  EXPECT_EQ(list->startRowIndex(), -1);
  EXPECT_EQ(activeRows(), 0u);
}

}  // namespace
