#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/World.h"

namespace engine {

enum class HapticKind : std::uint8_t { LightImpact, MediumImpact, HeavyImpact, Continuous };

// One vibration that was played.
struct HapticEvent {
  HapticKind kind = HapticKind::LightImpact;
  float intensity = 0;
  float sharpness = 0;
  float seconds = 0;
};

// Vibration stand-in: the platform has no motor, so every vibration is counted, kept in a
// small ring of recent events and logged at debug level. The vibration setting switches the
// whole thing on or off; callers do not test the setting themselves. Recording allocates
// nothing, so it is safe on per-frame paths.
class Haptics : public WorldSystem {
 public:
  static constexpr std::size_t kRecentCapacity = 64;

  explicit Haptics(World&) {}
  static Haptics& of(World& world) { return world.system<Haptics>(); }

  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  void lightImpact() { impact(HapticKind::LightImpact); }
  void mediumImpact() { impact(HapticKind::MediumImpact); }
  void heavyImpact() { impact(HapticKind::HeavyImpact); }
  // A continuous vibration lasting at most `seconds`; replaces one already running.
  void playContinuous(float intensity, float sharpness, float seconds);
  void stopContinuous();
  bool continuousPlaying() const { return continuousPlaying_; }

  // What was played while enabled.
  std::size_t count(HapticKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
  std::size_t totalCount() const { return total_; }
  // The `i`-th most recent event (0 = latest); at most kRecentCapacity are kept.
  const HapticEvent* recent(std::size_t i) const;
  void clearRecord();

 private:
  void impact(HapticKind kind);
  void record(const HapticEvent& event);

  bool enabled_ = true;
  bool continuousPlaying_ = false;
  std::array<std::size_t, 4> counts_{};
  std::size_t total_ = 0;
  std::array<HapticEvent, kRecentCapacity> recent_{};
};

}  // namespace engine
