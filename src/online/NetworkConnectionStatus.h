#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// A reachability probe: while active, GETs `checkNetworkURL` every `checkNetworkTime` seconds
// and counts the failures in a row; `checkNetworkCount` of them mean offline. Nothing in the
// game switches it on.
class NetworkConnectionStatus : public engine::Component {
 public:
  static inline engine::Ref<NetworkConnectionStatus> ins;
  static inline bool isActive = false;
  bool isConnected = true;
  std::string checkNetworkURL;
  float currentTime = 0;
  float checkNetworkTime = 5;
  int numberError = 0;
  int checkNetworkCount = 3;

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;

  // One GET of `checkNetworkURL`; true when it got a 2xx answer.
  void checkNetwork(std::function<void(bool)> callback);
  static void setActive(bool active) { isActive = active; }

 private:
  void probe();
};

}  // namespace game
