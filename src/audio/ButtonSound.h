#pragma once

#include "engine/core/Component.h"
#include "src/audio/ButtonClickHook.h"
#include "src/audio/ButtonSoundType.h"

namespace game {

// Plays the effect named after `buttonType` on every click of the button on its object.
class ButtonSound : public engine::Component {
 public:
  ButtonSoundType buttonType = ButtonSoundType::se_bt;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;
  virtual void OnClick();

 private:
  ButtonClickHook hook_;
};

}  // namespace game
