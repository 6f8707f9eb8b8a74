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
    : eventsFile_(std::move(eventsFile)), remoteValuesFile_(std::move(remoteValuesFile)) {}

void LocalAnalytics::initialize() {
  if (initialized_) return;
  initialized_ = true;
  logInfo("Analytics: recording events to {}", eventsFile_.string());
  if (!remoteValuesFile_) return;
  if (!Files::exists(*remoteValuesFile_)) {
    logInfo("Analytics: no remote values at {}; remote values stay unavailable",
            remoteValuesFile_->string());
    return;
  }
  const auto text = Files::readText(*remoteValuesFile_);
  auto parsed = nlohmann::json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    logError("Analytics: remote values file {} is not a JSON object; ignored",
             remoteValuesFile_->string());
    return;
  }
  setRemoteValues(parsed);
}

void LocalAnalytics::setRemoteValues(const nlohmann::json& values) {
  remote_ = values.is_object() ? values : nlohmann::json::object();
  remoteReady_ = true;
}

std::string LocalAnalytics::remoteValue(std::string_view key, std::string_view defaultValue) const {
  const auto found = remote_.find(std::string(key));
  if (!remoteReady_ || found == remote_.end() || found->is_null()) {
    return std::string(defaultValue);
  }
  // The service serves strings; numbers and flags in the local file read as their text.
  return found->is_string() ? found->get<std::string>() : found->dump();
}

void LocalAnalytics::progressionEvent(ProgressionStatus status, std::string_view name,
                                      std::optional<int> score) {
  nlohmann::json event{{"event", "progression"}, {"status", toString(status)}, {"name", name}};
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
  event["time"] = now.count();
  // Names come from content and ids; replace bad UTF-8 rather than fail the write.
  const auto line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  events_.push_back(std::move(event));
  if (writeFailed_) return;
  if (!out_.is_open()) {
    std::error_code error;
    if (eventsFile_.has_parent_path()) {
      std::filesystem::create_directories(eventsFile_.parent_path(), error);
    }
    out_.open(eventsFile_, std::ios::app);
  }
  if (out_.is_open()) out_ << line << '\n' << std::flush;
  if (!out_.is_open() || !out_) {
    writeFailed_ = true;
    logError("Analytics: cannot append to {}; events are kept in memory only",
             eventsFile_.string());
  }
}

}  // namespace engine
