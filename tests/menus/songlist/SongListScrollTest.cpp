/*
 * Fills the song list with a thousand extra songs, then moves it by a released swipe and by a
 * jump. The swipe must glide on and come to rest; after the jump the right rows must be there with
 * only a handful of row views alive.
 */
#include <memory>
#include <string>

#include "src/data/Song.h"
#include "tests/menus/songlist/SongListWorld.h"

namespace game::testing {
namespace {

TEST_F(SongListScene, AThousandSongsKeepFewRowViewsThroughAFlingAndAJump) {
  openScreen();
  auto& catalogue = LevelController::ins->listSong;
  for (int i = 0; i < 1000; ++i) {
    auto song = std::make_shared<Song>("extra-" + std::to_string(i), "", "Bài " + std::to_string(i),
                                       "Ca sĩ", true, false, true, true);
    // The catalogue and visibleSongs share the same song objects, so both are extended before
    // loadListSong() builds the rows.
    catalogue.push_back(song);
    ListSongController::visibleSongs.push_back(song);
  }
  list->loadListSong(ListSongController::ALL_SONGS, false);
  frames(2);
  engine::RecyclingListView& view = *list->scroller;
  ASSERT_GT(view.rowCount(), 1000);

  // A quick upward swipe on the list, released: the list goes on moving after the release.
  engine::GameObject* scroller = object("SafeArea/Scroller");
  const engine::Rect r = scroller->getComponent<engine::Image>()->screenRect();
  // The finger travels 300 up the screen, from 150 below the centre to 150 above it. The check
  // asks for more than 200, since the list need not follow the whole way.
  engine::ScriptedInput::of(world()).drag(world().time().frameCount + 1,
                                          {r.center().x, r.center().y + 150},
                                          {r.center().x, r.center().y - 150}, 3);
  frames(5);
  const float released = view.scrollPosition();
  EXPECT_GT(released, 200.0f);
  frames(30);
  EXPECT_GT(view.scrollPosition(), released + 100) << "the fling glides on";
  const float glided = view.scrollPosition();
  // Resting is checked by an exact zero speed, so the wait is long enough for the glide to end,
  // not just to slow.
  frames(240);
  EXPECT_LT(view.scrollPosition() - glided, 5000.0f) << "and slows down to a stop";
  EXPECT_EQ(view.scrollRect().velocity().y, 0.0f);

  view.jumpToRow(900);
  frames(2);
  EXPECT_EQ(view.startRowIndex(), 900);
  // The 15 stands for the rows ahead of the extra songs, so the song looked for at row 900 is
  // extra-885.
  ASSERT_NE(row("extra-" + std::to_string(900 - 15)), nullptr) << "the rows there are shown";
  EXPECT_LE(rowViews(), 6u) << "views are recycled, not made per row";
}

}  // namespace
}  // namespace game::testing
