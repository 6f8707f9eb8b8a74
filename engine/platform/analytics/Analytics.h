#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, FailedShow };
enum class AdType { Interstitial, RewardedVideo };

// The analytics service the game reports to, and the remote values it serves.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void initialize() = 0;
  virtual void progressionEvent(ProgressionStatus status, std::string_view name,
                                std::optional<int> score = std::nullopt) = 0;
  virtual void designEvent(std::string_view name, std::optional<float> value = std::nullopt) = 0;
  virtual void adEvent(AdAction action, AdType type, std::string_view network,
                       std::string_view adUnit) = 0;

  // Remote values are strings by key, usable once `remoteValuesReady`.
  virtual bool remoteValuesReady() const = 0;
  virtual std::string remoteValue(std::string_view key, std::string_view defaultValue) const = 0;
};

std::string_view toString(ProgressionStatus status);
std::string_view toString(AdAction action);
std::string_view toString(AdType type);

}  // namespace engine
