#pragma once

#include <memory>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Object.h"
#include "src/song/music/MusicPlayer.h"

namespace game {

// The song audio player of a stage with a video: the video starts and pauses with the music.
class MusicVideoPlayer : public MusicPlayer {
 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;

  void Play() override;
  void LoadSongAudio(std::shared_ptr<Song> song, const SongStage* stage) override;
  void Pause() override;
  using MusicPlayer::LoadSongAudio;
};

}  // namespace game
