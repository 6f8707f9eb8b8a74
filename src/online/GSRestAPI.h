#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/online/BackendSettings.h"

namespace game {

// The body of a 2xx answer and its status.
using BackendSuccess = std::function<void(const std::string& answer, long status)>;
using BackendFail = std::function<void()>;

// The transport to the game backend: posts a compact JSON body to the callback address, or
// instead GETs `backupServerUrl` + "/" + the backup object (body still attached). A persistent
// component; the latest one made is `Instance`. The account values come from the settings file
// (BackendSettings) at creation.
class GSRestAPI : public engine::Component {
 public:
  static inline engine::Ref<GSRestAPI> Instance;

  GSStage stage = GSStage::LIVE;
  std::string api_key;
  std::string credential;
  std::string credential_secret;
  std::string backupServerUrl;
  bool isUseBackupServer = false;
  std::string domain;
  std::string caFile;

  void awake() override;

  // Starts the request and returns at once. `success` gets the body of a 2xx answer; a
  // connection error, a timeout, an oversized answer or any other status goes to `fail`.
  void GetRequest(const std::string& json, BackendSuccess success, BackendFail fail,
                  const std::string& backupObject);

  // The client's values as settings (FrcUpdt keeps such a copy of its own).
  BackendSettings Settings() const;
};

// The request step shared by GSRestAPI and FrcUpdt's copy of it. The request ends with
// `owner`. Logs "Error While Sending: " + the reason on failure, never the address.
void PostRequestCor(const BackendSettings& settings, bool useBackupServer, const std::string& json,
                    BackendSuccess success, BackendFail fail, const std::string& backupObject,
                    const engine::Component& owner);

}  // namespace game
