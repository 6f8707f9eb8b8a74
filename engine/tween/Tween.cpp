/*
 * Forwards calls on a tween handle to the TweenSystem that holds the actual record. Without a
 * system, changes do nothing and queries answer false or 0. Setters return the handle by value, so
 * chained calls keep addressing the same tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace engine {

// A handle can have a system and still be inactive, namely when the system finds no record for it.
bool Tween::isActive() const { return system_ != nullptr && system_->record(*this) != nullptr; }

bool Tween::isPlaying() const {
  // The record is looked up on each query instead of being kept, so a tween that has ended simply
  // reads as not playing.
  const auto* r = system_ ? system_->record(*this) : nullptr;
  return r != nullptr && !r->paused;
}

bool Tween::isSequence() const {
  const auto* r = system_ ? system_->record(*this) : nullptr;
  return r != nullptr && r->kind == tween_detail::Kind::Sequence;
}

Tween Tween::setEase(Ease ease) const {
  if (system_) system_->setEase(*this, ease);
  return *this;
}
Tween Tween::setDelay(float seconds) const {
  if (system_) system_->setDelay(*this, seconds);
  return *this;
}
Tween Tween::setLoops(int count, LoopType type) const {
  if (system_) system_->setLoops(*this, count, type);
  return *this;
}
Tween Tween::setId(std::string_view id) const {
  if (system_) system_->setId(*this, id);
  return *this;
}
Tween Tween::setId(int id) const {
  if (system_) system_->setId(*this, id);
  return *this;
}
Tween Tween::setTarget(Object& target) const {
  if (system_) system_->setTarget(*this, target);
  return *this;
}
Tween Tween::setUpdate(bool unscaled) const {
  if (system_) system_->setUnscaled(*this, unscaled);
  return *this;
}
Tween Tween::setRelative(bool relative) const {
  if (system_) system_->setRelative(*this, relative);
  return *this;
}
Tween Tween::onStart(std::function<void()> callback) const {
  // The number selects the callback slot: 0 for start, 1 for update, 2 for complete. It must agree
  // with the numbering in TweenSystem.
  if (system_) system_->setCallback(*this, 0, std::move(callback));
  return *this;
}
Tween Tween::onUpdate(std::function<void()> callback) const {
  if (system_) system_->setCallback(*this, 1, std::move(callback));
  return *this;
}
Tween Tween::onComplete(std::function<void()> callback) const {
  if (system_) system_->setCallback(*this, 2, std::move(callback));
  return *this;
}

// Sequence calls all go through `addEntry`. A time of -1 means that none was given, and the flag
// after it is true only for `join`.
Tween Tween::append(Tween tween) const {
  if (system_) system_->addEntry(*this, -1, false, &tween, {}, 0);
  return *this;
}
Tween Tween::join(Tween tween) const {
  if (system_) system_->addEntry(*this, -1, true, &tween, {}, 0);
  return *this;
}
Tween Tween::insert(float atSeconds, Tween tween) const {
  // Clamping to 0 also keeps a negative time from being taken for the -1 that `append` passes.
  if (system_) system_->addEntry(*this, std::max(0.0f, atSeconds), false, &tween, {}, 0);
  return *this;
}
Tween Tween::appendInterval(float seconds) const {
  // An interval is an entry with neither tween nor callback, just a length.
  if (system_) system_->addEntry(*this, -1, false, nullptr, {}, seconds);
  return *this;
}
Tween Tween::appendCallback(std::function<void()> callback) const {
  // A null tween with a callback makes an entry of zero length.
  if (system_) system_->addEntry(*this, -1, false, nullptr, std::move(callback), 0);
  return *this;
}
Tween Tween::insertCallback(float atSeconds, std::function<void()> callback) const {
  if (system_)
    system_->addEntry(*this, std::max(0.0f, atSeconds), false, nullptr, std::move(callback), 0);
  return *this;
}

void Tween::pause() const {
  if (system_) system_->pause(*this, true);
}
void Tween::play() const {
  // Resuming is the same system call as pausing, with the flag reversed.
  if (system_) system_->pause(*this, false);
}
void Tween::kill(bool complete) const {
  if (system_) system_->killHandle(*this, complete);
}
void Tween::complete() const {
  if (system_) system_->completeHandle(*this);
}
float Tween::duration() const { return system_ ? system_->durationOf(*this) : 0; }

}  // namespace engine
