#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/data/Song.h"
#include "src/song/music/SongStage.h"

namespace game {

// Raised without arguments when a load completes or fails.
using MusicLoadHandler = engine::Event<>;

// Plays a song's instrumental track and, for songs with vocals, its voices track in step.
// The instrumental track's position is the music clock of the play session.
class MusicPlayer : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> instSource;
  engine::Ref<engine::AudioSource> voicesSource;
  MusicLoadHandler onLoadMusicCompleted;
  MusicLoadHandler onLoadMusicError;
  std::shared_ptr<Song> currentSong;
  bool loadCompletedFired = false;
  bool clipsFromFile = false;

  void awake() override;

  virtual void Play();
  // The song's tracks from the stage's clips, else from the song's files. `stage` may be null.
  virtual void LoadSongAudio(std::shared_ptr<Song> song, const SongStage* stage);
  virtual void Pause();

  // One given clip as the song's only track; completion is raised inside the call.
  void LoadSongAudio(std::shared_ptr<Song> song, std::shared_ptr<engine::AudioClip> clip);
  void ChangeTime(float time);
  float GetTime();
  float GetLength() const;
  void SetVolume(bool isVoice, float volume);
  void ChangePlaybackSpeed(float speed);
  void Dispose();

  // Whether the current load plays a voices track.
  bool HasVoices() const;

 private:
  engine::Routine LoadClipFromFile(engine::Ref<engine::AudioSource> source, std::string name);
  engine::Routine CompleteAfterFixedStep();
  void OnClipLoaded();
  void ReportLoadError();

  // A given clip is the only track, whatever the catalogue says about the song.
  bool singleTrack_ = false;
};

}  // namespace game
