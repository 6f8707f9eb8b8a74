/*
 * Turns game events into JSON objects and passes them through `record`, which stamps the time,
 * keeps a copy in memory and appends a line to the events file. Remote values come from a separate
 * source that `initialize` starts and lookups query. Recording does not depend on `initialize`,
 * and a failing file stops only the file output.
 */
#include "engine/platform/analytics/LocalAnalytics.h"

#include <chrono>
#include <cmath>
#include <system_error>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::string_view toString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "unknown";
}

std::string_view toString(AdAction action) {
  return action == AdAction::Show ? "show" : "failed_show";
}

std::string_view toString(AdType type) {
  return type == AdType::Interstitial ? "interstitial" : "rewarded_video";
}

LocalAnalytics::LocalAnalytics(std::filesystem::path eventsFile,
                               std::optional<std::filesystem::path> remoteValuesFile)
    : eventsFile_(std::move(eventsFile)) {
  if (remoteValuesFile) remote_ = std::make_unique<FileRemoteValues>(std::move(*remoteValuesFile));
}

LocalAnalytics::LocalAnalytics(std::filesystem::path eventsFile,
                               std::unique_ptr<RemoteValues> remoteValues)
    : eventsFile_(std::move(eventsFile)), remote_(std::move(remoteValues)) {}

void LocalAnalytics::initialize() {
  // Repeated calls do nothing, so the remote source is not started twice.
  if (initialized_) return;
  initialized_ = true;
  logInfo("Analytics: recording events to {}", eventsFile_.string());
  if (remote_) remote_->start();
}

void LocalAnalytics::setRemoteValues(const nlohmann::json& values) {
  MemoryRemoteValues::Values parsed;
  // The JSON goes through text so that it is parsed by the same function as a fetched document.
  // Anything it rejects becomes an empty set, and lookups then return their defaults.
  if (!MemoryRemoteValues::parseDocument(values.dump(), parsed)) parsed.clear();
  remote_ = std::make_unique<MemoryRemoteValues>(std::move(parsed));
}

std::string LocalAnalytics::remoteValue(std::string_view key, std::string_view defaultValue) const {
  if (!remote_) return std::string(defaultValue);
  // The default covers both cases: no source at all, and a source without a value for this key.
  return remote_->value(key).value_or(std::string(defaultValue));
}

void LocalAnalytics::progressionEvent(ProgressionStatus status, std::string_view name,
                                      std::optional<int> score) {
  nlohmann::json event{{"event", "progression"}, {"status", toString(status)}, {"name", name}};
  // Without a score the key is absent, which keeps "no score" distinct from a score of 0.
  if (score) event["score"] = *score;
  record(std::move(event));
}

void LocalAnalytics::designEvent(std::string_view name, std::optional<float> value) {
  nlohmann::json event{{"event", "design"}, {"name", name}};
  // JSON has no NaN or infinity; such a value is left out rather than written as null.
  if (value && std::isfinite(*value)) event["value"] = *value;
  record(std::move(event));
}

void LocalAnalytics::adEvent(AdAction action, AdType type, std::string_view network,
                             std::string_view adUnit) {
  record({{"event", "ad"},
          {"action", toString(action)},
          {"adType", toString(type)},
          {"network", network},
          {"adUnit", adUnit}});
}

void LocalAnalytics::record(nlohmann::json event) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // Milliseconds since the system clock's epoch, taken at recording time.
  event["time"] = now.count();
  // Names come from content and ids; replace bad UTF-8 rather than fail the write.
  const auto line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The line is built before this move, which empties `event`. Memory gets the event even if the
  // write below fails.
  events_.push_back(std::move(event));
  // One failure ends file output for the rest of this object's life, so the error is logged once
  // rather than for each event.
  if (writeFailed_) return;
  // The file is opened on the first event, in append mode, so lines from earlier runs are kept.
  if (!out_.is_open()) {
    std::error_code error;
    if (eventsFile_.has_parent_path()) {
      // The error code keeps this from throwing; if the folder is still missing, opening the file
      // fails and is handled below.
      std::filesystem::create_directories(eventsFile_.parent_path(), error);
    }
    out_.open(eventsFile_, std::ios::app);
  }
  // Flushed per event, so a write error shows up in the check that follows and finished lines do
  // not wait in the stream's buffer.
  if (out_.is_open()) out_ << line << '\n' << std::flush;
  if (!out_.is_open() || !out_) {
    writeFailed_ = true;
    logError("Analytics: cannot append to {}; events are kept in memory only",
             eventsFile_.string());
  }
}

}  // namespace engine
