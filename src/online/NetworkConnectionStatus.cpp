/*
 * Judges whether the network is reachable by fetching one URL and counting failures in a row. The
 * frame update paces the probes, and each probe's answer sets the counter and the connected flag;
 * the one-off check sends the same request but changes neither.
 */
#include "src/online/NetworkConnectionStatus.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/serialize/Fields.h"

namespace game {

namespace {

engine::WebRequest ping(const std::string& url) {
  engine::WebRequest request;
  request.url = url;
  request.connectTimeoutSeconds = 5;
  request.timeoutSeconds = 10;
  request.maxBodyBytes = 64 << 10;  // a reachability check reads no page
  return request;
}

}  // namespace

void NetworkConnectionStatus::fields(engine::Fields& f) {
  f("checkNetworkURL", checkNetworkURL)("checkNetworkTime", checkNetworkTime)("checkNetworkCount",
                                                                              checkNetworkCount);
}

void NetworkConnectionStatus::start() { ins = this; }

void NetworkConnectionStatus::update() {
  if (!isActive) return;
  // Time counts only while active, so the first probe goes out once more than checkNetworkTime
  // seconds of active time have passed.
  currentTime += world().time().deltaTime;
  if (currentTime > checkNetworkTime) {
    probe();
    currentTime = 0;
  }
}

void NetworkConnectionStatus::probe() {
  // The callback uses `this`, so the component is passed as owner to end the request with it.
  engine::Web::of(world()).send(
      ping(checkNetworkURL),
      [this](const engine::WebResponse& r) {
        numberError = r.ok() ? 0 : numberError + 1;
        // With a limit of 3, two failures still count as connected and the third does not; one
        // success resets the count to 0 and reconnects at once.
        isConnected = numberError < checkNetworkCount;
        if (!isConnected) engine::logInfo("CHECKED NETWORK ERROR :: PING URL {}", checkNetworkURL);
      },
      this);
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
  engine::Web::of(world()).send(
      ping(checkNetworkURL),
      [callback = std::move(callback)](const engine::WebResponse& r) {
        if (callback) callback(r.ok());
      },
      this);
}

}  // namespace game
