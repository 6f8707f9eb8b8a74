#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
class Button;
}  // namespace engine

namespace game {

// The song's progress: a slider, the time left as a clock text and, in the editor only, the
// elapsed time; a hidden developer button skips ahead.
class MusicTimeBar : public engine::Component {
 public:
  engine::Ref<engine::Slider> sliderTime;
  engine::Ref<engine::Text> txtTimeLeft;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> buttonSkipTime;
  float timeSkip = 10;

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;

  void OnBtnSkipTimeClick();

 private:
  // Texts are rewritten only when what they show changes, so play frames build no strings.
  int shownSecondsLeft_ = -1;
  long long shownTenths_ = -1;
};

}  // namespace game
