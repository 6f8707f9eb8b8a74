/*
 * Each override runs the base player first and then does the same to the stage's video, so without
 * a video it behaves like the plain player.
 */
#include "src/song/music/MusicVideoPlayer.h"

namespace game {

void MusicVideoPlayer::LoadSongAudio(std::shared_ptr<Song> song, const SongStage* stage) {
  MusicPlayer::LoadSongAudio(std::move(song), stage);
  if (stage != nullptr && stage->videoPlayer) {
    videoPlayer = stage->videoPlayer;
    videoPlayer->playOnAwake = false;
  }
}

void MusicVideoPlayer::Play() {
  MusicPlayer::Play();
  if (videoPlayer) videoPlayer->play();
}

void MusicVideoPlayer::update() {
  // Both must be playing before the picture follows the clock.
  if (videoPlayer && videoPlayer->isPlaying() && instSource && instSource->isPlaying())
    videoPlayer->followClock(GetTime());
}

void MusicVideoPlayer::Pause() {
  MusicPlayer::Pause();
  if (videoPlayer) videoPlayer->pause();
}

}  // namespace game
