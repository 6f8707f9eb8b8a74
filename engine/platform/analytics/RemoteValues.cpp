#include "engine/platform/analytics/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> MemoryRemoteValues::value(std::string_view key) const {
  if (!ready()) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryRemoteValues::set(Values values) {
  {
    std::lock_guard lock(mutex_);
    values_ = std::move(values);
  }
  ready_.store(true, std::memory_order_release);
}

bool MemoryRemoteValues::parseDocument(std::string_view text, Values& out) {
  auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  Values values;
  for (const auto& [key, item] : doc.items()) {
    if (item.is_null()) continue;
    // The service serves strings; numbers and flags in a hand-written document read as text.
    values.emplace(key, item.is_string()
                            ? item.get<std::string>()
                            : item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  out = std::move(values);
  return true;
}

void FileRemoteValues::start() {
  if (!Files::exists(file_)) {
    logInfo("Analytics: no remote values at {}; remote values stay unavailable", file_.string());
    return;
  }
  Values values;
  if (!parseDocument(Files::readText(file_).value_or(""), values)) {
    logError("Analytics: remote values file {} is not a JSON object; ignored", file_.string());
    return;
  }
  logInfo("Analytics: {} remote values from {}", values.size(), file_.string());
  set(std::move(values));
}

}  // namespace engine
