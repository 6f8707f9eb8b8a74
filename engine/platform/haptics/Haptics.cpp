/*
 * Filters vibrations by the enabled flag and passes the accepted ones to record(), which updates
 * the counts, the ring and the log together. The running total doubles as the ring's write
 * position, so both must change in step.
 */
#include "engine/platform/haptics/Haptics.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* kindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::LightImpact:
      return "light";
    case HapticKind::MediumImpact:
      return "medium";
    case HapticKind::HeavyImpact:
      return "heavy";
    case HapticKind::Continuous:
      return "continuous";
  }
  return "?";
}

}  // namespace

void Haptics::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) continuousPlaying_ = false;
}

void Haptics::impact(HapticKind kind) {
  if (!enabled_) return;
  record({kind, 1.0f, 1.0f, 0.0f});
}

void Haptics::playContinuous(float intensity, float sharpness, float seconds) {
  if (!enabled_) return;
  continuousPlaying_ = true;
  record({HapticKind::Continuous, intensity, sharpness, seconds});
}

void Haptics::stopContinuous() {
  if (continuousPlaying_) logDebug("haptic: continuous stopped");
  continuousPlaying_ = false;
}

void Haptics::record(const HapticEvent& event) {
  // The kind is the index, so counts_ needs one slot per HapticKind.
  ++counts_[static_cast<std::size_t>(event.kind)];
  // With 64 slots, the 65th event has total_ 64 and overwrites slot 0.
  recent_[total_ % kRecentCapacity] = event;
  ++total_;
  logDebug("haptic: {} intensity {} sharpness {} seconds {}", kindName(event.kind), event.intensity,
           event.sharpness, event.seconds);
}

const HapticEvent* Haptics::recent(std::size_t i) const {
  if (i >= total_ || i >= kRecentCapacity) return nullptr;
  // After 70 events the latest is in slot (70 - 1 - 0) % 64 = 5.
  return &recent_[(total_ - 1 - i) % kRecentCapacity];
}

void Haptics::clearRecord() {
  counts_ = {};
  // Old events stay in recent_, but recent() cannot reach them while total_ is 0.
  total_ = 0;
}

}  // namespace engine
