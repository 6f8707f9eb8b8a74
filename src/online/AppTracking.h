#pragma once

#include "engine/core/Component.h"

namespace game {

// Tracking-consent hooks. This platform asks for no tracking consent, so they do nothing; they
// exist so that scenes can hold them.
class AppTrackingController : public engine::Component {
 public:
  void awake() override {}
  void StartTracking() {}
};

class AppTrackingTransparencyExample : public engine::Component {
 public:
  void awake() override {}
  void start() override {}
};

}  // namespace game
