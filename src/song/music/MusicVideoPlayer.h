#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"
#include "src/song/music/MusicPlayer.h"

namespace game {

// The song audio player of a stage with a video: the video starts and pauses with the music,
// and while the music plays its picture follows the music clock.
class MusicVideoPlayer : public MusicPlayer {
 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;

  void update() override;

  void Play() override;
  void LoadSongAudio(std::shared_ptr<Song> song, const SongStage* stage) override;
  void Pause() override;
  using MusicPlayer::LoadSongAudio;
};

}  // namespace game
