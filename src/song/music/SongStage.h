#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace game {

// What the song clock and the song audio player take from the stage a song is played on.
struct SongStage {
  // The stage's own tracks; without `musicInst` the tracks come from files.
  std::shared_ptr<engine::AudioClip> musicInst;
  std::shared_ptr<engine::AudioClip> musicVoice;
  // The stage's video, played and paused with the music.
  engine::Ref<engine::VideoPlayer> videoPlayer;
  // Chart texts by difficulty index; empty when the charts come from files.
  std::vector<std::string> noteDatas;
};

}  // namespace game
