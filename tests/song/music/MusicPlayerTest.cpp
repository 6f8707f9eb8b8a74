/*
 * Loads songs through a MusicPlayer in a stepped SongWorld and checks which clips it picks, when
 * it reports completion and what Dispose leaves in place. Tests put MP3s in scratch folders or
 * build silent clips, call LoadSongAudio, then step frames and read the counters that PlayerScene
 * keeps. File loads are waited for with frameUntil because decoding takes real time, while stage
 * clips need a stepped frame and a directly given clip completes inside the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "src/data/Song.h"
#include "src/song/music/MusicPlayer.h"
#include "tests/song/music/SongTestWorld.h"

namespace game {
namespace {

using testing::SongWorld;
using testing::writeMp3;

struct PlayerScene {
  SongWorld sw;
  MusicPlayer* player = nullptr;
  int completed = 0;
  int errors = 0;
  bool bothClipsAtCompletion = true;

  explicit PlayerScene(const std::string& name) : sw(name) {
    player = sw.world.createObject("Player")->addComponent<MusicPlayer>();
    // Subscribed before any load, since a given clip completes inside LoadSongAudio. The handlers
    // capture this, so a scene must stay where it was built and not be copied or moved.
    player->onLoadMusicCompleted.add([this] {
      ++completed;
      // Sampled at the moment of completion and never set back to true, so a clip that turns up
      // later cannot hide an early completion.
      if (player->HasVoices() && !(player->instSource->clip && player->voicesSource->clip))
        bothClipsAtCompletion = false;
    });
    player->onLoadMusicError.add([this] { ++errors; });
  }
  std::filesystem::path appMusic() const { return sw.assetsDir / "MusicData"; }
  std::filesystem::path dataMusic() const { return sw.dataDir / "MusicData"; }
};

// The fileId is the file stem: "song7" is read from song7.mp3 without vocals, and from
// song7_Inst.mp3 plus song7_Voices.mp3 with them.
std::shared_ptr<Song> makeSong(const std::string& fileId, bool vocal) {
  auto song = std::make_shared<Song>();
  song->id = "id-" + fileId;
  song->fileId = fileId;
  song->hasVocal = vocal;
  return song;
}

TEST(MusicPlayerFiles, VocalSongCompletesOnceWhicheverTrackArrivesFirst) {
  struct Case {
    const char* name;
    double inst;
    double voices;
  };
  // The 12 s track takes much longer to decode than the 0.3 s one, so swapping the lengths swaps
  // which is expected to arrive last.
  for (const Case c : {Case{"instrumental last", 12.0, 0.3}, Case{"voices last", 0.3, 12.0}}) {
    engine::LogCapture log;
    PlayerScene scene("vocal-once");
    ASSERT_TRUE(writeMp3(scene.appMusic() / "song7_Inst.mp3", c.inst));
    ASSERT_TRUE(writeMp3(scene.appMusic() / "song7_Voices.mp3", c.voices));
    scene.player->LoadSongAudio(makeSong("song7", true), nullptr);
    ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.completed > 0; })) << c.name;
    // Waiting stops at the first completion; these extra frames give a wrong second one time to be
    // counted.
    for (int i = 0; i < 30; ++i) scene.sw.frame();
    EXPECT_EQ(scene.completed, 1) << c.name;
    EXPECT_EQ(scene.errors, 0) << c.name;
    EXPECT_TRUE(scene.bothClipsAtCompletion) << c.name;
    EXPECT_TRUE(scene.player->clipsFromFile) << c.name;
    // The instrumental sets the length even when the voices are longer: 12.0 in the first case,
    // 0.3 in the second.
    EXPECT_NEAR(scene.player->GetLength(), c.inst, 0.1) << c.name;
    EXPECT_TRUE(log.contains("MusicData/song7_Inst.mp3")) << c.name;
    EXPECT_TRUE(log.contains("MusicData/song7_Voices.mp3")) << c.name;
  }
}

TEST(MusicPlayerFiles, SongWithoutVocalsUsesOneFileAndLeavesTheVoicesSourceAlone) {
  engine::LogCapture log;
  PlayerScene scene("no-vocal");
  ASSERT_TRUE(writeMp3(scene.appMusic() / "song7.mp3", 1.0));
  scene.player->LoadSongAudio(makeSong("song7", false), nullptr);
  ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.completed > 0; }));
  EXPECT_EQ(scene.completed, 1);
  EXPECT_FALSE(scene.player->voicesSource->clip);
  EXPECT_FALSE(log.contains("_Inst"));
  EXPECT_FALSE(log.contains("_Voices"));

  scene.player->Play();
  // The seek must skip the voices source, which has no clip and stays at time 0, whereas the speed
  // reaches both.
  scene.player->ChangeTime(0.5f);
  scene.player->ChangePlaybackSpeed(1.5f);
  scene.sw.frame();
  EXPECT_TRUE(scene.player->instSource->isPlaying());
  EXPECT_FALSE(scene.player->voicesSource->isPlaying());
  EXPECT_EQ(scene.player->voicesSource->time(), 0.0);
  EXPECT_FLOAT_EQ(scene.player->instSource->pitch, 1.5f);
  EXPECT_FLOAT_EQ(scene.player->voicesSource->pitch, 1.5f) << "speed always sets both";
}

TEST(MusicPlayerFiles, ADownloadedCopyWinsOverTheApplicationsOwn) {
  PlayerScene scene("data-wins");
  // The two copies differ in length so that GetLength shows which was loaded: 3 s for the
  // application's, 1 s for the data folder's.
  ASSERT_TRUE(writeMp3(scene.appMusic() / "song7.mp3", 3.0));
  ASSERT_TRUE(writeMp3(scene.dataMusic() / "song7.mp3", 1.0));
  scene.player->LoadSongAudio(makeSong("song7", false), nullptr);
  ASSERT_TRUE(scene.sw.frameUntil([&] { return scene.completed > 0; }));
  EXPECT_NEAR(scene.player->GetLength(), 1.0, 0.1);
}

TEST(MusicPlayerFiles, DisposeFreesFileClipsButNotStageClips) {
  PlayerScene files("dispose-files");
  ASSERT_TRUE(writeMp3(files.appMusic() / "song7.mp3", 0.5));
  files.player->LoadSongAudio(makeSong("song7", false), nullptr);
  ASSERT_TRUE(files.sw.frameUntil([&] { return files.completed > 0; }));
  files.player->Dispose();
  EXPECT_FALSE(files.player->instSource->clip);

  PlayerScene stage("dispose-stage");
  SongStage tracks;
  tracks.musicInst = testing::silentClip(1.0);
  tracks.musicVoice = testing::silentClip(1.0);
  stage.player->LoadSongAudio(makeSong("song7", true), &tracks);
  ASSERT_TRUE(stage.sw.frameUntil([&] { return stage.completed > 0; }));
  stage.player->Dispose();
  // Stage clips belong to the SongStage, so Dispose must leave both sources still pointing at
  // them.
  EXPECT_EQ(stage.player->instSource->clip, tracks.musicInst);
  EXPECT_EQ(stage.player->voicesSource->clip, tracks.musicVoice);
}

TEST(MusicPlayerStage, CompletesOneFixedStepAfterTheCall) {
  PlayerScene scene("stage-step");
  SongStage tracks;
  tracks.musicInst = testing::silentClip(1.0);
  scene.player->LoadSongAudio(makeSong("song7", false), &tracks);
  EXPECT_EQ(scene.completed, 0);
  scene.sw.frame(0.05);  // holds at least one fixed step
  EXPECT_EQ(scene.completed, 1);
}

TEST(MusicPlayerClip, AGivenClipIsTheOnlyTrackAndTheCatalogueSongKeepsItsVocals) {
  PlayerScene scene("given-clip");
  auto song = makeSong("song7", true);
  auto clip = testing::silentClip(1.0);
  scene.player->LoadSongAudio(song, clip);
  EXPECT_EQ(scene.completed, 1) << "completed inside the call";
  EXPECT_FALSE(scene.player->HasVoices());
  // The song object is shared with the caller, so dropping the voices for this run must not clear
  // its flag.
  EXPECT_TRUE(song->hasVocal);
  scene.player->Play();
  scene.sw.frame();
  EXPECT_TRUE(scene.player->instSource->isPlaying());
  EXPECT_FALSE(scene.player->voicesSource->isPlaying());
  scene.player->Dispose();
  EXPECT_EQ(scene.player->instSource->clip, clip) << "the run owns a given clip";
}

TEST(MusicPlayerFiles, NoCompletionWithoutASong) {
  PlayerScene scene("no-song");
  scene.player->LoadSongAudio(nullptr, nullptr);
  // A fixed number of frames, as waiting for a completion that never comes would use up
  // frameUntil's whole timeout.
  for (int i = 0; i < 5; ++i) scene.sw.frame();
  EXPECT_EQ(scene.completed, 0);
  EXPECT_EQ(scene.errors, 1);
}

}  // namespace
}  // namespace game
