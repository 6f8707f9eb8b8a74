#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/platform/analytics/Analytics.h"
#include "engine/platform/analytics/RemoteValues.h"

namespace engine {

// Analytics kept on this machine: every event is appended as one JSON line to `eventsFile` and
// kept in memory. Remote values come from a source started at `initialize` (a local JSON file,
// a document fetched over HTTP, or one set by a test); without one, or while it has not
// arrived, remote values are not ready, as with an unreachable service.
class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kEventsFileName = "analytics.jsonl";

  explicit LocalAnalytics(std::filesystem::path eventsFile,
                          std::optional<std::filesystem::path> remoteValuesFile = std::nullopt);
  LocalAnalytics(std::filesystem::path eventsFile, std::unique_ptr<RemoteValues> remoteValues);

  void initialize() override;
  void progressionEvent(ProgressionStatus status, std::string_view name,
                        std::optional<int> score = std::nullopt) override;
  void designEvent(std::string_view name, std::optional<float> value = std::nullopt) override;
  void adEvent(AdAction action, AdType type, std::string_view network,
               std::string_view adUnit) override;

  bool remoteValuesReady() const override { return remote_ && remote_->ready(); }
  std::string remoteValue(std::string_view key, std::string_view defaultValue) const override;

  // Tests script the remote values directly; this also makes them ready.
  void setRemoteValues(const nlohmann::json& values);

  const std::vector<nlohmann::json>& events() const { return events_; }
  bool isInitialized() const { return initialized_; }

 private:
  void record(nlohmann::json event);

  std::filesystem::path eventsFile_;
  std::unique_ptr<RemoteValues> remote_;
  std::ofstream out_;
  bool writeFailed_ = false;
  bool initialized_ = false;
  std::vector<nlohmann::json> events_;
};

}  // namespace engine
