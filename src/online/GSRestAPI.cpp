/*
 * Sends one JSON request at a time to the game backend and turns the web answer into a success or
 * a failure callback. On waking, the component copies the settings file into its own fields; a
 * request packs those fields back into a settings value and hands it to the free function, which
 * picks the address, sets the limits and sends. A changed field therefore takes effect with the
 * next request.
 */
#include "src/online/GSRestAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"

namespace game {

namespace {

// A banner list or a catalogue is a few kilobytes; anything near this is not an answer.
constexpr size_t kMaxAnswerBytes = 4 << 20;

}  // namespace

void GSRestAPI::awake() {
  Instance = this;
  world().dontDestroyOnLoad(&gameObject());
  // Overwrites what the fields held before. isUseBackupServer is not part of the settings and
  // keeps its value.
  const BackendSettings s = BackendSettings::Load();
  stage = s.stage;
  api_key = s.api_key;
  credential = s.credential;
  credential_secret = s.credential_secret;
  backupServerUrl = s.backupServerUrl;
  domain = s.domain;
  caFile = s.caFile;
}

BackendSettings GSRestAPI::Settings() const {
  BackendSettings s;
  s.stage = stage;
  s.api_key = api_key;
  s.credential = credential;
  s.credential_secret = credential_secret;
  s.backupServerUrl = backupServerUrl;
  s.domain = domain;
  s.caFile = caFile;
  return s;
}

void GSRestAPI::GetRequest(const std::string& json, BackendSuccess success, BackendFail fail,
                           const std::string& backupObject) {
  PostRequestCor(Settings(), isUseBackupServer, json, std::move(success), std::move(fail),
                 backupObject, *this);
}

void PostRequestCor(const BackendSettings& settings, bool useBackupServer, const std::string& json,
                    BackendSuccess success, BackendFail fail, const std::string& backupObject,
                    const engine::Component& owner) {
  engine::WebRequest request;
  // The switch alone is not enough: a request that names no backup object still goes out as a POST
  // to the callback address.
  if (useBackupServer && !backupObject.empty()) {
    request.method = "GET";
    request.url = settings.backupServerUrl + "/" + backupObject;
  } else {
    request.method = "POST";
    // Checked only for the POST, so a backup GET works without a backend address. Here `fail` runs
    // before the function returns, so a caller must be ready for it inside its own call.
    if (!settings.HasAddress()) {
      engine::logWarning("Error While Sending: no backend address in \"{}\"",
                         BackendSettings::kFileName);
      if (fail) fail();
      return;
    }
    request.url = settings.CallbackAddress();
    request.caFile = settings.caFile;
  }
  request.body = json;
  request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
  request.connectTimeoutSeconds = 10;
  request.timeoutSeconds = 20;
  request.maxBodyBytes = kMaxAnswerBytes;
  engine::Web::of(owner.world())
      .send(
          std::move(request),
          [success = std::move(success), fail = std::move(fail)](const engine::WebResponse& r) {
            // An error page is no answer: only a 2xx body reaches the success path.
            if (r.ok()) {
              if (success) success(r.body, r.status);
              return;
            }
            // An HTTP error status has no error text of its own to show, so the two kinds of
            // failure are logged differently.
            if (r.answered())
              engine::logWarning("Error While Sending: HTTP {}", r.status);
            else
              engine::logWarning("Error While Sending: {}", r.errorText);
            if (fail) fail();
          },
          &owner);
}

}  // namespace game
