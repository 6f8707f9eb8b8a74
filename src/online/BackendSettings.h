#pragma once

#include <string>

namespace engine {
class Files;
}

namespace game {

enum class GSStage { LIVE = 0, PREVIEW = 1 };

// The backend's account values, read from "backend_settings.json" in the data folder, so that
// no key material lives in code or content:
//   { "domain": "example.org", "api_key": "...", "credential": "..", "credential_secret": "...",
//     "stage": "LIVE", "backupServerUrl": "https://files.example.org",
//     "applicationIdentifier": "com.example.game", "caFile": "" }
// "caFile" (optional) is a PEM file trusted instead of the system's certificates for backend
// calls; the local test backend hands one out. All values are empty without the file.
struct BackendSettings {
  static constexpr const char* kFileName = "backend_settings.json";

  std::string domain;
  std::string api_key;
  std::string credential;
  std::string credential_secret;
  GSStage stage = GSStage::LIVE;
  std::string backupServerUrl;
  std::string applicationIdentifier = "com.local.rhythm";
  std::string caFile;

  // Reads the file of the running world's data folder; a missing or bad file gives the
  // defaults (logged unless `quiet`: banner slots read the identifier on every screen).
  static BackendSettings Load(bool quiet = false);
  static BackendSettings Load(const engine::Files& files, bool quiet = false);

  // Keys of letters and digits and a host name (with an optional port), so that the values can
  // only fill their places in the address.
  bool HasAddress() const;
  // "https://" + key + "." + stage + "." + domain + "/callback/" + key + "/" + credential + "/"
  // + secret. It carries the key material: never log it.
  std::string CallbackAddress() const;
};

const char* ToString(GSStage stage);

// The application identifier + ".Android".
std::string AndroidGameId();

}  // namespace game
