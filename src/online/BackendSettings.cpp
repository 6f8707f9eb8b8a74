/*
 * Reads the backend's account values from a JSON file in the data folder and builds the callback
 * address from them. A missing or malformed file leaves the defaults in place; a readable one is
 * taken over member by member. HasAddress then tells whether the values can form an address.
 * CallbackAddress joins them without checking, so HasAddress has to be asked first.
 */
#include "src/online/BackendSettings.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Files.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"

namespace game {

namespace {

// A flat object of a few strings.
constexpr engine::JsonLimits kSettingsLimits{.maxDepth = 8, .maxValues = 10'000};

// Empty text fails, so a key absent from the file is caught here too. The cast is needed because
// std::isalnum is undefined for negative char values.
bool alnum(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Looks at characters only: "example.org:8443" passes, while "example.org/x" fails because a slash
// would end the host part of the address.
bool hostAndPort(const std::string& text) {
  if (text.empty() || text.front() == '.' || text.front() == '-') return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':')
      return false;
  return true;
}

// A member of another type counts as absent: a numeric "domain" of 5 gives the fallback, where
// get<std::string>() alone would throw.
std::string text(const nlohmann::json& json, const char* key, std::string fallback = {}) {
  auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

const char* ToString(GSStage stage) { return stage == GSStage::PREVIEW ? "PREVIEW" : "LIVE"; }

BackendSettings BackendSettings::Load(bool quiet) {
  engine::Services* services = engine::Services::current();
  // Without running services there is no data folder to look in, so the defaults come back and
  // nothing is logged.
  if (services == nullptr) return {};
  return Load(services->files, quiet);
}

BackendSettings BackendSettings::Load(const engine::Files& files, bool quiet) {
  BackendSettings settings;
  std::string error;
  const auto path = files.dataPath(kFileName);
  // Checked first: a missing file is the default build's normal case, not a read error.
  const bool present = path && engine::Files::exists(*path);
  const auto content = present ? engine::Files::readText(*path) : std::nullopt;
  if (!content) {
    if (!quiet)
      engine::logInfo("Backend: no \"{}\" in the data folder; backend calls will fail", kFileName);
  } else if (nlohmann::json json;
             !engine::parseJsonObject(*content, json, error, kSettingsLimits)) {
    engine::logError("Backend: \"{}\" is not a JSON object ({}); backend calls will fail",
                     kFileName, error);
  } else {
    settings.domain = text(json, "domain");
    settings.api_key = text(json, "api_key");
    settings.credential = text(json, "credential");
    settings.credential_secret = text(json, "credential_secret");
    // The match is exact, so "preview" or a missing stage means LIVE.
    settings.stage = text(json, "stage") == "PREVIEW" ? GSStage::PREVIEW : GSStage::LIVE;
    settings.backupServerUrl = text(json, "backupServerUrl");
    // The current value is its own fallback, which keeps the default identifier when the member is
    // missing.
    settings.applicationIdentifier =
        text(json, "applicationIdentifier", settings.applicationIdentifier);
    settings.caFile = text(json, "caFile");
    if (!settings.HasAddress())
      engine::logError("Backend: \"{}\" lacks a usable domain or keys; backend calls will fail",
                       kFileName);
  }
  return settings;
}

bool BackendSettings::HasAddress() const {
  return hostAndPort(domain) && alnum(api_key) && alnum(credential) && alnum(credential_secret);
}

std::string BackendSettings::CallbackAddress() const {
  // The key is used twice, as the first host label and as the first path part after "callback":
  // key "k1" on stage LIVE gives a host that starts with "k1.LIVE.".
  return "https://" + api_key + "." + ToString(stage) + "." + domain + "/callback/" + api_key +
         "/" + credential + "/" + credential_secret;
}

std::string AndroidGameId() {
  // Reads the settings again on each call. Without a file the result is
  // "com.local.rhythm.Android".
  return BackendSettings::Load(true).applicationIdentifier + ".Android";
}

}  // namespace game
