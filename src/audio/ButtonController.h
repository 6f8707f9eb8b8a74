#pragma once

#include "engine/core/Component.h"
#include "src/audio/ButtonClickHook.h"

namespace game {

// Gives the button on its object the "clickText" sound.
class ButtonController : public engine::Component {
 public:
  void start() override;
  void onDestroy() override;
  void OnClick();
  void PlayClickSound();

 private:
  ButtonClickHook hook_;
};

}  // namespace game
