/*
 * Checks when a music-time trigger fires by moving the song clock by hand and counting the
 * results. SetUp starts the music but leaves the session's static handle null, so each test
 * decides when the trigger can see a session. Both counting triggers add to the same counter, so
 * one firing reads as 2. playAt seeks and then runs frames, in which the trigger gets to compare
 * the time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/data/Song.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/triggers/TimeMusicTrigger.h"
#include "src/song/music/MusicController.h"
#include "src/song/music/MusicPlayer.h"
#include "tests/song/beat/CountTrigger.h"
#include "tests/song/music/SongTestWorld.h"

namespace game {
namespace {

using testing::countTrigger;

// A play session reduced to what the trigger reads: the session's static handle and its song
// clock, playing a 30 s stage track on the null audio device.
class TimeMusicTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameController::THIS = nullptr;
    engine::GameObject* music = w.world.createObject("Music");
    music->addComponent<MusicPlayer>();
    clock = music->addComponent<MusicController>();
    auto song = std::make_shared<Song>();
    song->id = "skip";
    song->hasVocal = false;
    auto stage = std::make_shared<SongStage>();
    stage->musicInst = testing::silentClip(30);
    MusicSession musicSession;
    musicSession.mapData = stage;
    clock->Init(song, musicSession);
    clock->LoadMusic(song);
    w.frame();
    clock->PlayMusic();

    // Kept inactive: only its handle and song clock take part, not its frame loop.
    engine::GameObject* sessionObject = w.world.createObject("GameController");
    sessionObject->setActive(false);
    session = sessionObject->addComponent<GameController>();
    session->musicController = clock;

    trigger = w.world.createObject("AtTwelve")->addComponent<TimeMusicTrigger>();
    trigger->timeTrigger = 12.0f;
    // The null in the middle stands for an empty slot: it must be skipped without stopping the
    // entry after it, or the count would end at 1.
    trigger->listTrigger = {countTrigger(w.world, fired), nullptr, countTrigger(w.world, fired)};
  }
  void TearDown() override { GameController::THIS = nullptr; }

  void playAt(float seconds, int frames) {
    clock->SetTimePlayMusic(seconds);
    for (int i = 0; i < frames; ++i) w.frame();
  }

  // Declared before the world, so it is destroyed after it; the counting triggers living in that
  // world write to this counter.
  int fired = 0;
  testing::SongWorld w{"time-music-trigger"};
  MusicController* clock = nullptr;
  GameController* session = nullptr;
  TimeMusicTrigger* trigger = nullptr;
};

TEST_F(TimeMusicTriggerTest, DoesNothingOutsideAPlaySession) {
  // Twenty seconds is well past the trigger's 12, so only the missing session can hold it back.
  playAt(20, 3);
  EXPECT_EQ(fired, 0) << "no session";
  GameController::THIS = session;
  session->musicController = nullptr;
  playAt(20, 3);
  EXPECT_EQ(fired, 0) << "a session without a song clock";
}

TEST_F(TimeMusicTriggerTest, FiresOnceInTheFirstFramePastItsTimeEvenAfterASkip) {
  GameController::THIS = session;
  playAt(11.9f, 3);
  EXPECT_EQ(fired, 0);
  clock->SetTimePlayMusic(20.0f);  // skip past the time
  // Proves that the seek took effect at once, so the single frame below is the first to see the
  // new time.
  ASSERT_GT(clock->GetCurrentTimePlay(), 12.0f);
  w.frame();
  EXPECT_EQ(fired, 2) << "every listed trigger, in the frame that sees the skip";
  // Rewinds before 12 and passes it again. A trigger that armed itself anew would bring the count
  // to 4.
  playAt(0, 1);
  playAt(15, 5);
  EXPECT_EQ(fired, 2) << "fires once in its lifetime";
}

}  // namespace
}  // namespace game
