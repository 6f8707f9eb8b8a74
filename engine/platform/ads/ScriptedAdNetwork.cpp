/*
 * Runs an ad network without delays, under a test's control. Loads answer inside the call from the
 * `fill_` flags, and a successful one sets the loaded flag that a full-screen show consumes. A
 * show with an ad is parked in `showing_` with its outcome and callbacks until `finishShow` or
 * `finishShowOnThread` takes it out and raises its events. Counters record the calls, including
 * those that fail.
 */
#include "engine/platform/ads/ScriptedAdNetwork.h"

#include <thread>
#include <utility>

namespace engine {

void ScriptedAdNetwork::initialize(const AdInitOptions& options, Done done) {
  {
    std::lock_guard lock(mutex_);
    ++initializations_;
    initOptions_ = options;
    // The attempt and its options are recorded even when starting is scripted to hang; `done` is
    // then dropped without being called.
    if (!initializes_) return;
    initialized_ = true;
  }
  if (done) done();
}

bool ScriptedAdNetwork::isInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void ScriptedAdNetwork::setVolume(float volume) {
  std::lock_guard lock(mutex_);
  volume_ = volume;
}

AdInitOptions ScriptedAdNetwork::initOptions() const {
  std::lock_guard lock(mutex_);
  return initOptions_;
}

float ScriptedAdNetwork::volume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}

void ScriptedAdNetwork::load(AdFormat format, LoadDone done) {
  bool fill = false;
  {
    std::lock_guard lock(mutex_);
    ++loads_[at(format)];
    fill = fill_[at(format)];
    if (fill) loaded_[at(format)] = true;
  }
  // Callbacks run outside the lock here and in `deliver`, so they can call back into the network,
  // for example to load the next ad.
  if (done) done(fill, fill ? std::string() : std::string("No fill"));
}

bool ScriptedAdNetwork::isLoaded(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return loaded_[at(format)];
}

void ScriptedAdNetwork::show(AdFormat format, AdShowEvents events) {
  Showing showing;
  {
    std::lock_guard lock(mutex_);
    ++shows_[at(format)];
    const bool had = format != AdFormat::Banner && std::exchange(loaded_[at(format)], false);
    showing.format = format;
    // A scripted outcome serves one show and then resets: after Skipped is set, the first loaded
    // ad is skipped and the next completes. A show with nothing loaded fails without using it up.
    showing.outcome =
        had ? std::exchange(outcome_[at(format)], AdOutcome::Completed) : AdOutcome::Failed;
    showing.events = std::move(events);
    if (had) {
      showing_.push_back(std::move(showing));
      return;
    }
  }
  deliver(showing);  // nothing loaded: the failure comes at once, as SDKs do
}

void ScriptedAdNetwork::setBannerVisible(bool visible) {
  std::lock_guard lock(mutex_);
  bannerVisible_ = visible && loaded_[at(AdFormat::Banner)];
}

bool ScriptedAdNetwork::isBannerVisible() const {
  std::lock_guard lock(mutex_);
  return bannerVisible_;
}

AdBannerSize ScriptedAdNetwork::bannerSize() const {
  return isLoaded(AdFormat::Banner) ? bannerSize_ : AdBannerSize{};
}

void ScriptedAdNetwork::setFill(AdFormat format, bool fill, bool now) {
  std::lock_guard lock(mutex_);
  fill_[at(format)] = fill;
  // With `now`, a false `fill` also takes away an ad that is already loaded; without it, only
  // later loads are affected.
  if (now) loaded_[at(format)] = fill;
}

void ScriptedAdNetwork::setNextOutcome(AdFormat format, AdOutcome outcome) {
  std::lock_guard lock(mutex_);
  outcome_[at(format)] = outcome;
}

bool ScriptedAdNetwork::takeShowing(Showing& out) {
  std::lock_guard lock(mutex_);
  if (showing_.empty()) return false;
  // Shows finish in the order they were started, one per call.
  out = std::move(showing_.front());
  showing_.erase(showing_.begin());
  return true;
}

void ScriptedAdNetwork::deliver(const Showing& showing) {
  deliverOutcome(showing.format, showing.outcome, showing.events);
}

bool ScriptedAdNetwork::finishShow() {
  Showing showing;
  if (!takeShowing(showing)) return false;
  deliver(showing);
  return true;
}

bool ScriptedAdNetwork::finishShowOnThread() {
  Showing showing;
  if (!takeShowing(showing)) return false;
  // Joined at once, so the events have all run when this returns, and the reference to the local
  // `showing` stays valid throughout.
  std::thread([&showing] { deliver(showing); }).join();
  return true;
}

bool ScriptedAdNetwork::isShowing() const {
  std::lock_guard lock(mutex_);
  return !showing_.empty();
}

int ScriptedAdNetwork::loads(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return loads_[at(format)];
}

int ScriptedAdNetwork::shows(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return shows_[at(format)];
}

int ScriptedAdNetwork::initializations() const {
  std::lock_guard lock(mutex_);
  return initializations_;
}

}  // namespace engine
