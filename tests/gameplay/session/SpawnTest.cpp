/*
 * Feeds small generated charts to the fixture session and checks the notes that come out: their
 * row, lane, size, pool, side, visibility, depth and arrival time. Chart text is built from
 * groups, parsed into the MusicController, and played with the board moving but no song loaded.
 * The tests then step frames and read the used notes back in spawn order. Preferences are reread
 * by ResumeGame, so a test that changes one must call it before the chart is put in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/video/VideoPlayer.h"
#include "engine/core/Log.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/song/chart/LevelChart.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::SessionWorld;

// One group of a chart row.
std::string group(float start, int id, bool mustHit, float length = 0) {
  // The start time is written twice, for the group and for its single inner note, so the two
  // agree.
  return "{\"start_time\": " + std::to_string(start) + ", \"length\": " + std::to_string(length) +
         ", \"mustHitSection\": " + (mustHit ? "true" : "false") +
         ", \"note_id\": " + std::to_string(id) +
         ", \"notes\": [{\"start_time\": " + std::to_string(start) + "}]}";
}

// A chart whose rows are the given lists of groups.
void useChart(SessionWorld& w, const std::vector<std::vector<std::string>>& rows, int count) {
  // The count goes in as num_note and is independent of the rows given, so a test can ask for
  // fewer notes than the chart holds.
  std::string text = "{\"bpm\": 120, \"num_note\": " + std::to_string(count) +
                     ", \"min_length\": 2, \"track_1\": [{\"speed\": 1, \"notes\": [";
  for (size_t r = 0; r < rows.size(); ++r) {
    text += r ? ",[" : "[";
    for (size_t g = 0; g < rows[r].size(); ++g) text += (g ? "," : "") + rows[r][g];
    text += "]";
  }
  text += "]}]}";
  MusicController& music = *w.controller->musicController;
  music.levelData = LevelChart::parse(text, "spawn");
  // Generation restarts from the first row, which matters when one world plays several charts in
  // turn.
  music.currentSegmentIndex = 0;
  music.currentNoteIndex = 0;
  w.controller->musicController->SetCanGenerateNextNote(true);
  // Comes last and sets the music wait as already over, so the board moves from the next frame on.
  w.playMoving();
}

// Notes in play from both pools, in spawn order. Short and long notes live in separate pools, so
// the merged list is sorted by boxID, which grows with each spawn.
std::vector<BoxBase*> notesOnBoard(SessionWorld& w) {
  std::vector<BoxBase*> out;
  for (const ObjectPool* pool : {&w.controller->boxSquarePool, &w.controller->boxSquareLongPool})
    for (const auto& o : pool->usedObjects()) out.push_back(o->getComponent<BoxBase>());
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->boxID < b->boxID; });
  return out;
}

TEST(Spawning, ARowComesInOneFrameOnOneLine) {
  SessionWorld w;
  // The groups' start times differ by up to 0.5 s, which would be 4 units at speed 8, yet the
  // notes of a row must share one height.
  useChart(w, {{group(0.0f, 0, true), group(0.3f, 1, true), group(0.5f, 2, false)}}, 3);
  w.frame();
  w.frame();
  const auto notes = notesOnBoard(w);
  ASSERT_EQ(notes.size(), 3u);
  for (BoxBase* box : notes)
    EXPECT_FLOAT_EQ(box->transform().localPosition.y, notes[0]->transform().localPosition.y);
  EXPECT_EQ(notes[0]->previousBox.get(), nullptr);
  EXPECT_EQ(notes[0]->nextBox.get(), notes[1]);
  EXPECT_EQ(notes[2]->previousBox.get(), notes[1]);
  // The third note reaches the chart's count of 3, which makes it the last one.
  EXPECT_TRUE(notes[2]->isLastBox);
  EXPECT_TRUE(notes[2]->isOpponent);
}

// The lane is the id's remainder by 4: 6 gives lane 2 and 5 gives lane 1. A negative id falls back
// to lane 0 and animation 0. The opponent's side keeps 6 as its animation.
TEST(Spawning, NoteIdsPickLaneAndAnimation) {
  SessionWorld w;
  engine::LogCapture log;
  useChart(w, {{group(0.1f, 6, false)}, {group(0.2f, -3, true)}, {group(0.3f, 5, true)}}, 3);
  w.frames(30);
  const auto notes = notesOnBoard(w);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0]->lane, 2);
  EXPECT_EQ(notes[0]->animIndex, 6);
  EXPECT_EQ(notes[1]->lane, 0);
  EXPECT_EQ(notes[1]->animIndex, 0);
  EXPECT_EQ(notes[2]->lane, 1);
  EXPECT_TRUE(log.contains("Anim index error -3"));
  EXPECT_TRUE(log.contains("Anim index error 5"));
  EXPECT_FALSE(log.contains("Anim index error 6")) << "only the player's side reports ids > 3";
  EXPECT_FLOAT_EQ(notes[0]->transform().localPosition.x, w.laneX(2));
}

TEST(Spawning, LengthDecidesSizeAndPool) {
  struct Case {
    float length;
    bool isLong;
    float sizeY;
  };
  // Height is length times speed, with a floor of 1.6: 0.35 * 8 = 2.8, 0.34 * 8 = 2.72, and length
  // 0 takes the floor. The first two lie on either side of the limit between the pools.
  for (const Case& c : {Case{0.35f, true, 2.8f}, Case{0.34f, false, 2.72f}, Case{0, false, 1.6f}}) {
    SessionWorld w;
    useChart(w, {{group(0.0f, 0, true, c.length)}}, 1);
    w.frame();
    w.frame();
    const auto notes = notesOnBoard(w);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(w.controller->boxSquareLongPool.usedObjects().size(), c.isLong ? 1u : 0u);
    EXPECT_NEAR(notes[0]->sizeY, c.sizeY, 1e-5) << c.length;
    if (!c.isLong) {
      // The width stays 1.6 even for the short note that is 2.72 high.
      EXPECT_FLOAT_EQ(notes[0]->transform().localScale.x, 1.6f) << "short notes take 1.6";
    }
  }
}

TEST(Spawning, OpponentNotesRightAfterThePlayersAreHidden) {
  SessionWorld w;
  // The player's note runs from 0.1 to 0.3, so the hiding window reaches to 0.8 inclusive. The
  // notes are in different lanes, so the rule does not depend on sharing one.
  useChart(w, {{group(0.1f, 0, true, 0.2f)}, {group(0.8f, 1, false)}, {group(0.81f, 2, false)}}, 3);
  w.frames(60);
  const auto notes = notesOnBoard(w);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_TRUE(notes[0]->isShowNote);
  EXPECT_FALSE(notes[1]->isShowNote) << "exactly 0.5 s after the player's note ends";
  EXPECT_TRUE(notes[2]->isShowNote) << "0.51 s after";
  // A hidden note is still spawned and still on the board; just its icon is switched off.
  EXPECT_FALSE(notes[1]->icon->enabled());
}

TEST(Spawning, FirstNoteTakesItsSpawnPointDepthAndNotesMeetTheLineOnTime) {
  SessionWorld w;
  // Changed before spawning so that the depth can be told apart from 0; the second note uses the
  // same lane and must not take it.
  w.controller->defaulBoxPos[1]->localPosition.z = 3;
  useChart(w, {{group(0.0f, 1, true)}, {group(0.5f, 1, true)}}, 2);
  w.frame();
  w.frame();
  auto notes = notesOnBoard(w);
  ASSERT_FALSE(notes.empty());
  EXPECT_FLOAT_EQ(notes[0]->transform().localPosition.z, 3.0f);
  // Chart time 0 meets the line when the board has moved its lead-in plus the 0.225 s offset.
  const double expected = 1.25 + 0.225;
  double moved = w.controller->elapsedMoveTime;
  const float y0 = notes[0]->WorldY();
  // Height over speed is the time still to go, and adding the time already moved gives a sum that
  // does not depend on the frame measured. After two frames that is about 11.53 / 8 + 0.033 =
  // 1.475.
  EXPECT_NEAR(y0 / 8.0 + moved, expected, 1e-3);
  w.frames(40);
  // The earlier list is a snapshot without the second note, so it is read again.
  notes = notesOnBoard(w);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_FLOAT_EQ(notes[1]->transform().localPosition.z, 0.0f);
}

TEST(Spawning, SideFollowsMustHitSwapAndDataSwap) {
  SessionWorld w;
  auto* run = w.world().createObject("Run")->addComponent<LevelController>();
  struct Case {
    bool swap, dataSwap;
  };
  // A group is the player's when (mustHitSection != isSwapCharacter) != isDataSwap.
  for (const Case& c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    // The four cases share one world, so the notes of the previous case must be off the board
    // before the count is checked.
    w.controller->ResetBoard(true);
    run->isSwapCharacter = c.swap;
    w.controller->isDataSwap = c.dataSwap;
    useChart(w, {{group(0.1f, 0, true)}, {group(0.2f, 1, false)}}, 2);
    w.frames(20);
    const auto notes = notesOnBoard(w);
    ASSERT_EQ(notes.size(), 2u);
    // The rule above, reduced for a group with mustHitSection true: with both swaps set, (true !=
    // true) != true is true, so two swaps cancel out. The other group gets the opposite side.
    const bool mustHitIsPlayer = c.swap == c.dataSwap;
    EXPECT_EQ(notes[0]->isOpponent, !mustHitIsPlayer) << c.swap << c.dataSwap;
    EXPECT_EQ(notes[1]->isOpponent, mustHitIsPlayer) << c.swap << c.dataSwap;
  }
  // The static pointer outlives this test's world and would be left pointing at a destroyed
  // component.
  LevelController::ins = nullptr;
}

TEST(Spawning, OpponentNotesFollowTheSettingAndTheTutorialSong) {
  struct Case {
    bool displaySetting;
    const char* songID;
    int showInTutorial;
    bool shown;
  };
  // The display setting off hides the note whatever the tutorial value is. With it on, the
  // tutorial song shows the note for the value 1 and not for 0 or 2, while another song ignores
  // that value.
  const Case cases[] = {{true, "fixture", 0, true},
                        {false, "fixture", 1, false},
                        {true, "tutorial", 1, true},
                        {true, "tutorial", 0, false},
                        {true, "tutorial", 2, false}};
  for (const Case& c : cases) {
    SessionWorld w;
    Prefs::setInt(PrefKeys::isDisplayOpNote, c.displaySetting ? 1 : 0);
    w.controller->ResumeGame();  // rereads the settings; the gate stays shut without audio
    w.controller->songID = c.songID;
    // Set after the world is built, because its constructor puts GameConfig back to defaults.
    GameConfig::isShowOpNoteInTutorial = c.showInTutorial;
    useChart(w, {{group(0.1f, 1, false)}}, 1);
    w.frames(10);
    const auto notes = notesOnBoard(w);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->isShowNote, c.shown) << c.displaySetting << c.songID << c.showInTutorial;
  }
}

TEST(Spawning, DelaySettingShiftsArrivalAndAVideoStagePutsLaterNotesBehind) {
  struct Case {
    float delayMs;
    bool video;
    double offset;  // seconds after its chart time at which a note meets the line
    float laterZ;
  };
  // The setting is in milliseconds and adds to the fixed offset: 0.225 + 0.1 = 0.325 s. The second
  // case leaves the timing alone and varies the depth.
  for (const Case& c : {Case{100, false, 0.325, 0.0f}, Case{0, true, 0.225, -2.0f}}) {
    SessionWorld w;
    Prefs::setFloat(PrefKeys::timeNoteDelay, c.delayMs);
    w.controller->ResumeGame();  // rereads the settings; the gate stays shut without audio
    if (c.video) {
      engine::GameObject* video = w.world().createObject("Video");
      // A player without a clip is enough; its presence on the stage is what changes the depth.
      w.controller->mapData->videoPlayer = video->addComponent<engine::VideoPlayer>();
    }
    useChart(w, {{group(0.0f, 2, true)}, {group(0.1f, 2, true)}}, 2);
    w.frames(20);
    const auto notes = notesOnBoard(w);
    ASSERT_EQ(notes.size(), 2u);
    // Chart time 0 meets the line once the board has moved its lead-in plus the offset.
    EXPECT_NEAR(notes[0]->WorldY() / 8.0 + w.controller->elapsedMoveTime, 1.25 + c.offset, 1e-3)
        << c.delayMs;
    // Checked on the second note, since the first takes its depth from the spawn point.
    EXPECT_FLOAT_EQ(notes[1]->transform().localPosition.z, c.laterZ) << c.video;
  }
}

TEST(Spawning, ChainLinksToReusedNotesAreIgnored) {
  SessionWorld w;
  BoxBase& a = w.placeNote(0, 1.0f);
  BoxBase& b = w.placeNote(1, 2.0f);
  EXPECT_EQ(b.LivePrevious(), &a);
  EXPECT_EQ(a.LiveNext(), &b);
  // `a` left the board and came back as a later note: `b`'s link now points at that one.
  a.boxID = b.boxID + 5;
  EXPECT_EQ(b.LivePrevious(), nullptr);
  EXPECT_EQ(a.LiveNext(), nullptr);
}

TEST(Spawning, PoolsReuseNotesAndTheNoteCountStopsSpawning) {
  SessionWorld w;
  // Three rows with a count of 2. The third row's time, 2.5 s, falls well within the 6.7 s played,
  // so only the count can hold it back.
  useChart(w, {{group(0.0f, 0, true)}, {group(0.1f, 1, true)}, {group(2.5f, 2, true)}}, 2);
  w.frames(400);
  EXPECT_EQ(w.controller->spawnedBoxCount, 2) << "the chart's note count caps spawning";
  // Both short notes have left the board and wait in the pool for reuse.
  EXPECT_EQ(w.controller->boxSquarePool.freeObjects().size(), 2u);
  EXPECT_EQ(w.controller->boxPassCount, 2);
  // The spawn counter has to return to 0, or the cap reached above would block the next chart from
  // its first note.
  w.controller->ResetBoard(false);
  EXPECT_EQ(w.controller->spawnedBoxCount, 0);
  EXPECT_FLOAT_EQ(w.controller->boxsContainer->transform().localPosition.y, 0.0f);
}

}  // namespace
}  // namespace game
