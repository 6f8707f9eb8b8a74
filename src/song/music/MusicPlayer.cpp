/*
 * Plays a song from an instrumental source and, when it has vocals, a voices source beside it.
 * Clips come from the stage after a fixed step, from files through coroutines, or from a ready
 * clip at once. The first two routes meet in OnClipLoaded, which raises completion when the tracks
 * the song needs are present; a route that fails raises the error event instead.
 */
#include "src/song/music/MusicPlayer.h"

#include "engine/audio/AudioClipLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "src/song/music/SongAudioFiles.h"

namespace game {

namespace {

bool hasClip(const engine::Ref<engine::AudioSource>& source) {
  return source && source->clip != nullptr;
}

}  // namespace

void MusicPlayer::awake() {
  engine::World& w = world();
  instSource = w.createObject("InstSource", &transform())->addComponent<engine::AudioSource>();
  voicesSource = w.createObject("VoicesSource", &transform())->addComponent<engine::AudioSource>();
  engine::logInfo("Init audio source");
}

// After a ready clip the song counts as having no voices, whatever `hasVocal` says, so the voices
// source is neither awaited nor played.
bool MusicPlayer::HasVoices() const {
  return currentSong != nullptr && currentSong->hasVocal && !singleTrack_;
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> song, const SongStage* stage) {
  currentSong = std::move(song);
  loadCompletedFired = false;
  clipsFromFile = false;
  // Has to be cleared before HasVoices is asked below, or a vocal song loaded after a ready clip
  // would lose its voices.
  singleTrack_ = false;
  if (currentSong == nullptr) {
    engine::logError("No song to load audio for");
    ReportLoadError();
    return;
  }
  if (stage != nullptr && stage->musicInst) {
    if (instSource) instSource->setClip(stage->musicInst);
    if (HasVoices()) {
      if (stage->musicVoice) {
        if (voicesSource) voicesSource->setClip(stage->musicVoice);
      } else {
        // Waiting for a voices clip that never comes would hold the session for ever.
        engine::logError("Stage has no voices clip for song {}", currentSong->id);
        ReportLoadError();
        return;
      }
    }
    // Completion waits for the fixed step and so comes from a routine, unlike the ready-clip
    // overload, which raises it before returning.
    startRoutine(CompleteAfterFixedStep());
    return;
  }
  // The two tracks load independently and may finish in either order; each calls OnClipLoaded once
  // its clip is set.
  startRoutine(LoadClipFromFile(instSource, currentSong->GetInstFileName()));
  if (HasVoices()) startRoutine(LoadClipFromFile(voicesSource, currentSong->GetVoicesFileName()));
}

void MusicPlayer::LoadSongAudio(std::shared_ptr<Song> song,
                                std::shared_ptr<engine::AudioClip> clip) {
  currentSong = std::move(song);
  singleTrack_ = true;
  if (instSource) instSource->setClip(std::move(clip));
  loadCompletedFired = true;
  clipsFromFile = false;
  onLoadMusicCompleted.raise();
}

engine::Routine MusicPlayer::CompleteAfterFixedStep() {
  co_await engine::WaitForFixedUpdate{};
  OnClipLoaded();
}

// The parameters are taken by value because the coroutine goes on after the call that started it,
// when references to the caller's temporaries would dangle.
engine::Routine MusicPlayer::LoadClipFromFile(engine::Ref<engine::AudioSource> source,
                                              std::string name) {
  const std::string path = songAudioPath(name);
  const auto file = resolveSongAudio(engine::Services::of(world()).files, path);
  if (!file) {
    ReportLoadError();
    co_return;
  }
  engine::logInfo("load from directory :: path :: file://{}", file->string());
  auto request = std::make_shared<engine::AudioClipLoad>(file->string());
  if (request->failed()) {
    ReportLoadError();
    co_return;
  }
  co_await request;
  // A file that cannot be decoded, or holds no sound, would otherwise never complete or end
  // the song at once.
  std::shared_ptr<engine::AudioClip> clip = request->clip();
  if (request->failed() || clip == nullptr || !(clip->length() > 0.0)) {
    engine::logError("Song audio {} could not be read: {}", file->string(),
                     request->failed() ? request->error() : std::string("no sound"));
    ReportLoadError();
    co_return;
  }
  // The source may have gone away while the file was loading, so it is checked after the wait.
  if (source) source->setClip(std::move(clip));
  OnClipLoaded();
  clipsFromFile = true;
}

void MusicPlayer::ReportLoadError() { onLoadMusicError.raise(); }

void MusicPlayer::OnClipLoaded() {
  const bool inst = hasClip(instSource);
  const bool voices = hasClip(voicesSource);
  engine::logInfo("Load song complete {}{}", inst ? " audio 1 " : " ", voices ? " audio 2" : "");
  if (currentSong == nullptr) return;
  // The instrumental alone completes a song without voices. Otherwise the first track to arrive
  // finds its partner's clip unset and raises nothing, the second finds both, and
  // `loadCompletedFired` holds back any further event.
  if (inst && !HasVoices()) {
    onLoadMusicCompleted.raise();
    loadCompletedFired = true;
  } else if (HasVoices() && inst && voices && !loadCompletedFired) {
    onLoadMusicCompleted.raise();
    loadCompletedFired = true;
  }
}

// Play, Pause and ChangeTime address both sources alike, which keeps the vocals in step with the
// instrumental.
void MusicPlayer::Play() {
  if (instSource) instSource->play();
  if (HasVoices() && voicesSource) voicesSource->play();
}

void MusicPlayer::Pause() {
  if (instSource) instSource->pause();
  if (HasVoices() && voicesSource) voicesSource->pause();
}

void MusicPlayer::ChangeTime(float time) {
  if (instSource) instSource->setTime(time);
  if (HasVoices() && voicesSource) voicesSource->setTime(time);
}

// The instrumental source is the song's clock; the position of the voices is not consulted.
float MusicPlayer::GetTime() { return instSource ? static_cast<float>(instSource->time()) : 0.0f; }

// Returns 0 without a clip, which MusicController::CheckEndSong takes as having no end to reach.
float MusicPlayer::GetLength() const {
  return hasClip(instSource) ? static_cast<float>(instSource->clip->length()) : 0.0f;
}

void MusicPlayer::SetVolume(bool isVoice, float volume) {
  const auto& source = isVoice ? voicesSource : instSource;
  if (source) source->setVolume(volume);
}

void MusicPlayer::ChangePlaybackSpeed(float speed) {
  if (instSource) instSource->setPitch(speed);
  if (voicesSource) voicesSource->setPitch(speed);
}

void MusicPlayer::Dispose() {
  // Only clips loaded from files are released here; those supplied by a stage or a caller stay on
  // their sources.
  if (!instSource || !clipsFromFile) return;
  for (const auto* source : {&instSource, &voicesSource}) {
    if (!hasClip(*source)) continue;
    (*source)->stop();
    // Dropping the last reference frees the decoded samples.
    (*source)->setClip(nullptr);
  }
}

}  // namespace game
