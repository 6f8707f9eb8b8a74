#include "src/online/FrcUpdt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/data/GameConfig.h"

namespace game {

void FrcUpdt::awake() {
  if (GameConfig::isCallApi > 0 && !activeCheck) {
    activeCheck = this;
    engine::logInfo("Force update check for {} skipped: no backend client", adsId);
  }
  world().destroy(&gameObject());
}

void FrcUpdt::onDestroy() {
  if (activeCheck == this) activeCheck = nullptr;
}

}  // namespace game
