/*
 * Forwards each call to the mixer together with the slot number this handle owns. Without a mixer,
 * as after default construction or a move, setters do nothing and getters return fixed defaults.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/Mixer.h"

namespace engine {

namespace {
// clip() returns a reference, so the empty pointer it gives without a mixer must outlive the call.
const std::shared_ptr<AudioClip>& noClip() {
  static const std::shared_ptr<AudioClip> kNone;
  return kNone;
}
}  // namespace

AudioVoice::AudioVoice(std::shared_ptr<Mixer> mixer, int slot)
    : mixer_(std::move(mixer)), slot_(slot) {}

// The shared pointer keeps the mixer alive for as long as a voice still has a slot to release.
AudioVoice::~AudioVoice() {
  if (mixer_) mixer_->release(slot_);
}

AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : mixer_(std::move(other.mixer_)), slot_(other.slot_) {
  // Moving already empties the other mixer_, which is what stops its destructor from releasing the
  // slot; -1 just marks the number as unused.
  other.slot_ = -1;
}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
  if (this != &other) {
    // The slot held so far is released first, or it would stay in use for good. The self-check
    // above keeps a voice from releasing its own slot when moved onto itself.
    if (mixer_) mixer_->release(slot_);
    mixer_ = std::move(other.mixer_);
    slot_ = other.slot_;
    other.slot_ = -1;
  }
  return *this;
}

void AudioVoice::setClip(std::shared_ptr<AudioClip> clip) {
  if (mixer_) mixer_->setClip(slot_, std::move(clip));
}
const std::shared_ptr<AudioClip>& AudioVoice::clip() const {
  return mixer_ ? mixer_->clip(slot_) : noClip();
}
void AudioVoice::play() {
  if (mixer_) mixer_->play(slot_);
}
void AudioVoice::pause() {
  if (mixer_) mixer_->pause(slot_);
}
void AudioVoice::unPause() {
  if (mixer_) mixer_->unPause(slot_);
}
void AudioVoice::stop() {
  if (mixer_) mixer_->stop(slot_);
}
void AudioVoice::setTime(double seconds) {
  if (mixer_) mixer_->setTime(slot_, seconds);
}
double AudioVoice::time() const { return mixer_ ? mixer_->time(slot_) : 0.0; }
void AudioVoice::setVolume(float volume) {
  if (mixer_) mixer_->setVolume(slot_, volume);
}
float AudioVoice::volume() const { return mixer_ ? mixer_->volume(slot_) : 1.0f; }
void AudioVoice::setLoop(bool loop) {
  if (mixer_) mixer_->setLoop(slot_, loop);
}
bool AudioVoice::loop() const { return mixer_ ? mixer_->loop(slot_) : false; }
void AudioVoice::setPitch(float pitch) {
  if (mixer_) mixer_->setPitch(slot_, pitch);
}
float AudioVoice::pitch() const { return mixer_ ? mixer_->pitch(slot_) : 1.0f; }
void AudioVoice::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (mixer_) mixer_->playOneShot(slot_, std::move(clip), volumeScale);
}
bool AudioVoice::isPlaying() const { return mixer_ ? mixer_->isPlaying(slot_) : false; }

}  // namespace engine
