#include "engine/platform/analytics/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A flat object of short keys. Deeper documents are refused whole: the parse itself is
// iterative, but anything that later copies or prints such a tree recurses once per level.
constexpr JsonLimits kDocumentLimits{.maxDepth = 16, .maxValues = 100'000};

}  // namespace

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

bool MemoryRemoteValues::parseDocument(std::string_view text, Values& out, std::string* why) {
  nlohmann::json doc;
  std::string error;
  // The document is a flat object; a deeper one is refused before anything walks it.
  if (!parseJsonObject(text, doc, error, kDocumentLimits)) {
    if (why != nullptr) *why = error;
    return false;
  }
  Values values;
  for (const auto& [key, item] : doc.items()) {
    if (item.is_null()) continue;
    if (item.is_structured()) {
      logWarning("Analytics: remote value \"{}\" is an {}, not text; left out", key.substr(0, 40),
                 item.type_name());
      continue;
    }
    // The service serves strings; numbers and flags in a hand-written document read as text.
    values.emplace(key, item.is_string() ? item.get<std::string>() : item.dump());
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
  std::string why;
  if (!parseDocument(Files::readText(file_).value_or(""), values, &why)) {
    logError("Analytics: remote values file {} is not a JSON object ({}); ignored", file_.string(),
             why);
    return;
  }
  logInfo("Analytics: {} remote values from {}", values.size(), file_.string());
  set(std::move(values));
}

}  // namespace engine
