#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class ICacheOwner;

// One toast, on the root of the "Toast" template: it starts at `startPosition`, rises 50 units
// in 2.5 s and goes back to its owner's cache.
class Toast : public engine::Component {
 public:
  static constexpr float kRise = 50.0f;
  static constexpr float kRiseSeconds = 2.5f;
  static constexpr float kPadding = 10.0f;

  std::string infoText;
  float startPosition = -400;
  // Widest the text may grow before it wraps, in canvas units.
  float maxTextWidth = 460;

  void showToast(ICacheOwner* cacheOwner, const std::string& text, std::function<void()> onDone);

  void fields(engine::Fields& f) override;

 private:
  void OnComplete();
  void FitBackgroundToText();

  engine::Ref<engine::Text> text_;
  engine::Ref<engine::Component> cacheOwner_;  // the toast service, an ICacheOwner
  std::function<void()> onDone_;
};

// Where a screen draws its toasts; the holder made last is the one in use.
class ToastHolder : public engine::Component {
 public:
  static inline engine::Ref<ToastHolder> Instance;

  void awake() override { Instance = this; }
};

}  // namespace game
