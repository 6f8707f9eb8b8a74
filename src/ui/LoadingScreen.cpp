/*
 * Starts the first scene's asynchronous load in start, then on each update adds the frame time to
 * elapsed and redraws bar and text from the load's progress.
 */
#include "src/ui/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/ui/SceneController.h"

namespace game {

namespace {
constexpr float kHintAfterSeconds = 5.0f;
constexpr float kHintAboveProgress = 0.5f;
}  // namespace

std::string LoadingScreenText(float p, float elapsed, int timeoutMs) {
  // Both limits are strict: p = 0.5, or exactly 5 s, still gives the percent.
  if (!(p > kHintAboveProgress && elapsed > kHintAfterSeconds)) return LoadPercentText(p);
  // The integer division drops the timeout's part-second first: 15500 ms at 6.2 s gives 15 - 6.2 =
  // 8.8, rounded up to 9.
  const float left = std::ceil(static_cast<float>(timeoutMs / 1000) - elapsed);
  const int seconds = static_cast<int>(std::clamp(left, 0.0f, static_cast<float>(timeoutMs)));
  return std::string(LoadingScreen::kNetworkHint) + std::to_string(seconds) + "s";
}

void LoadingScreen::fields(engine::Fields& f) {
  f("fill", fill)("percentText", percentText)("minFillWidth", minFillWidth);
  f("maxFillWidth", maxFillWidth);
}

void LoadingScreen::start() { loadOperation = world().scenes().loadSceneAsync(kFirstScene); }

void LoadingScreen::update() {
  elapsed += time().deltaTime;
  Show(loadOperation ? loadOperation->progress() : 0.0f);
}

void LoadingScreen::Show(float p) {
  if (engine::Image* bar = fill.get()) {
    engine::Transform& rect = bar->transform();
    // Linear between the two widths with the height kept: with the defaults, p = 0.5 gives 76.86 +
    // 0.5 * 557.46 = 355.59.
    rect.setSizeDelta({minFillWidth + p * (maxFillWidth - minFillWidth), rect.sizeDelta().y});
  }
  if (engine::Text* text = percentText.get())
    text->setText(LoadingScreenText(p, elapsed, GameConfig::loadingTimeoutMs));
}

}  // namespace game
