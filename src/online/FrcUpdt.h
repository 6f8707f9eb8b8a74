#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/online/BannerData.h"
#include "src/online/GSRestAPI.h"

namespace game {

// The forced-update check, started by adding it to a fresh scene object. While
// GameConfig::isCallApi > 0 it asks the backend for the slot "FrcUpdt"; when the list holds an
// entry for this game, it covers the screen with an unclosable black notice that opens the
// entry's link when tapped. It lives with its object: a scene change ends the request and the
// notice.
class FrcUpdt : public engine::Component {
 public:
  // The check that runs; a check whose object was destroyed counts as none.
  static inline engine::Ref<FrcUpdt> activeCheck;
  bool isBannerSetUp = false;
  static inline std::optional<std::vector<BannerData>> listBanner;
  std::string gameId;
  std::string adsId = "FrcUpdt";
  // Its own copy of the backend settings, with a backup flag nothing sets.
  BackendSettings settings;
  bool isUseBackupServer = false;

  void awake() override;
  void onDestroy() override;

  void GetRequest(const std::string& json, BackendSuccess success, BackendFail fail,
                  const std::string& backupObject);
  static nlohmann::ordered_json GetRequestBaseData() { return nlohmann::ordered_json::object(); }

  // A fresh run for tests that run several worlds in one process.
  static void ResetForTests();

 private:
  void ForceUpdateCheck();
  void OnForceUpdateData(const std::string& answer, long status);
  void CheckForceUpdate();
  void SetData(const BannerData& entry);
};

}  // namespace game
