/*
 * Plays effects and voices by loading a clip, taking a source from that channel's pool, then
 * setting its volume and starting the clip. Both pools grow on demand up to their limits and reuse
 * sources after that. Waking finds or makes the music source first, then applies the stored
 * volumes.
 */
#include "src/audio/AudioManager2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"

namespace game {

void AudioManager2::awake() {
  SingletonComponent::awake();
  // The base awake can leave this object destroyed; going on would add a source to a dying object.
  if (isDestroyed()) return;
  bgmSource = getComponent<engine::AudioSource>();
  // Made on demand there is no scene layout to bring the music source, so make one.
  if (!bgmSource) bgmSource = gameObject().addComponent<engine::AudioSource>();
  ChangeBGMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  ChangeVoiceVolume(voiceVolume());
}

void AudioManager2::fields(engine::Fields& f) {
  f("maxSfxSources", maxSfxSources)("maxVoiceSources", maxVoiceSources);
}

// Folder and name are joined without a separator, so a folder must end in its own slash: "a/" and
// "b" give "a/b", but "a" and "b" give "ab". The channel matters only when the folder is empty.
std::shared_ptr<engine::AudioClip> AudioManager2::LoadClip(AudioChannel channel,
                                                           std::string_view folder,
                                                           std::string_view name) {
  const std::string path =
      std::string(folder.empty() ? AudioPrefKeys::folderOf(channel) : folder) + std::string(name);
  engine::Resources* resources = engine::Services::of(world()).resources.get();
  if (resources == nullptr) {
    engine::logError("No resources to load the sound '{}' from", path);
    return nullptr;
  }
  return resources->load<engine::AudioClip>(path);
}

engine::AudioSource* AudioManager2::TakeSource(std::vector<engine::Ref<engine::AudioSource>>& pool,
                                               int32_t limit, float volume) {
  // A source removed behind our back must not be handed out.
  std::erase_if(pool, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  for (const auto& source : pool)
    if (!source->isPlaying()) return source.get();
  // The empty test means a limit of zero or less still yields one source. Lowering the limit later
  // removes none, and idle sources beyond it are still handed out.
  if (!pool.empty() && static_cast<int64_t>(pool.size()) >= limit) {
    // The stopped source keeps its place at the front, so with six busy sources and a limit of 6,
    // repeated requests cut off the same one each time.
    pool.front()->stop();
    return pool.front().get();
  }
  auto* made = gameObject().addComponent<engine::AudioSource>();
  made->setVolume(volume);
  pool.emplace_back(made);
  return made;
}

engine::AudioSource* AudioManager2::GetAudioSourceSFX() {
  return TakeSource(audioSourcesSFX, maxSfxSources, sfxVolume());
}

engine::AudioSource* AudioManager2::GetAudioSourceVoice() {
  return TakeSource(audioSourcesVoices, maxVoiceSources, voiceVolume());
}

void AudioManager2::PlayOn(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip,
                           float volume) {
  source->setVolume(volume);
  source->playOneShot(std::move(clip));
}

void AudioManager2::PlaySFX(std::string_view name, std::string_view folder, float volume) {
  // Loaded before a source is taken, so a missing sound never silences one that is playing.
  auto clip = LoadClip(AudioChannel::SFX, folder, name);
  if (!clip) {
    engine::logWarning("Not found {}{}", folder.empty() ? AudioPrefKeys::SFX_FOLDER : folder, name);
    return;
  }
  PlayOn(GetAudioSourceSFX(), std::move(clip), volume > 0 ? volume : sfxVolume());
}

void AudioManager2::PlaySFX(std::shared_ptr<engine::AudioClip> clip, std::string_view) {
  if (!clip) {
    engine::logWarning("Not found: an effect without a clip");
    return;
  }
  PlayOn(GetAudioSourceSFX(), std::move(clip), sfxVolume());
}

void AudioManager2::PlayVoiceClip(std::string_view name) {
  // The empty folder makes LoadClip fall back to the voice channel's own folder.
  auto clip = LoadClip(AudioChannel::Voice, {}, name);
  if (!clip) {
    engine::logWarning("Not found {}{}", AudioPrefKeys::VOICE_FOLDER, name);
    return;
  }
  PlayOn(GetAudioSourceVoice(), std::move(clip), voiceVolume());
}

}  // namespace game
