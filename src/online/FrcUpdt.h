#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The forced-update check, started by adding it to a fresh scene object. This build has no
// backend client, so a check that would ask the server logs that it was skipped; either way
// the check removes its object when it is done.
class FrcUpdt : public engine::Component {
 public:
  // The check that runs; a check whose object was destroyed counts as none.
  static inline engine::Ref<FrcUpdt> activeCheck;

  bool isBannerSetUp = false;
  std::string adsId = "FrcUpdt";

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
