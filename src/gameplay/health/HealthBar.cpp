/*
 * Keeps one health count between 0 and its maximum and draws it as two opposite shares. Reset
 * sizes the maximum for a stage and starts at half of it. Later changes go through SetHealth,
 * which clamps, or RefillFull, and UpdateBar then redraws. The fill and slider move by tweens,
 * while the icons and the number change at once.
 */
#include "src/gameplay/health/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/foundation/ImageUtils.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/stage/MapData.h"

namespace game {

void HealthBar::fields(engine::Fields& f) {
  f("health", health)("fillImage", fillImage)("iconSlider", iconSlider)("myIcon", myIcon);
  f("opIcon", opIcon)("txtHealth", txtHealth)("maxHealth", maxHealth);
}

void HealthBar::Reset(const MapData& stage) {
  const std::int32_t m = stage.maxHealth > 0 ? stage.maxHealth : GameConfig::maxHealth;
  const float boost = LevelController::ins ? LevelController::ins->GetBoostHealthRate() : 1.0f;
  // The product is clamped while still a double, so the cast stays in int range. A base of 30 at a
  // rate of 1.5 gives 45, and health then starts at 45 / 2 = 22.
  maxHealth =
      static_cast<std::int32_t>(std::clamp(std::trunc(static_cast<double>(m) * boost), 0.0, 1.0e9));
  health = maxHealth / 2;
  UpdateBar();
}

// Clamped in double first: a huge or broken amount must not overflow the int conversion.
void HealthBar::SetHealth(double value) {
  // std::clamp passes NaN through, and casting NaN to an int is undefined, so NaN keeps the
  // current health.
  if (std::isnan(value)) value = health;
  health = static_cast<std::int32_t>(std::clamp(value, 0.0, static_cast<double>(maxHealth)));
}

void HealthBar::Increase(std::int32_t n) {
  SetHealth(static_cast<double>(health) +
            static_cast<double>(n) * GameConfig::healthIncreaseAmount);
  UpdateBar();
}

void HealthBar::Decrease(float amount) {
  // The loss is cut to a whole number: a product of 2.7 takes 2, and one of 0.6 takes nothing.
  const double step = std::trunc(static_cast<double>(GameConfig::healthDecreaseAmount) * amount);
  SetHealth(static_cast<double>(health) - step);
  if (health <= 0) onDie.raise();
  UpdateBar();
}

void HealthBar::RefillFull() {
  health = maxHealth;
  UpdateBar();
}

void HealthBar::UpdateBar() {
  // The fill takes the lost share and the slider the rest: 12 of 30 gives 0.6 and 0.4.
  const float r =
      maxHealth > 0 ? static_cast<float>(maxHealth - health) / static_cast<float>(maxHealth) : 0.0f;
  auto& tweens = world().system<engine::TweenSystem>();
  if (engine::Image* fill = fillImage.get())
    tweens.tweenFloat(
        *fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; }, r,
        0.5f);
  if (engine::Slider* slider = iconSlider.get())
    tweens.tweenFloat(
        *slider, [slider] { return slider->value(); }, [slider](float v) { slider->setValue(v); },
        1.0f - r, 0.5f);

  const GameController* session = SessionController();
  const MapData* stage = session != nullptr ? session->mapData.get() : nullptr;
  const Character* me = stage != nullptr ? stage->myPlayer.get() : nullptr;
  const Character* op = stage != nullptr ? stage->opPlayer.get() : nullptr;
  // With a maximum of 30, the player's icon turns to iconDie at 7 or less and the opponent's at 22
  // or more.
  const bool playerSafe = health > maxHealth / 4;
  if (engine::Image* icon = myIcon.get(); icon != nullptr && me != nullptr)
    icon->sprite = playerSafe ? me->icon : me->iconDie;
  if (engine::Image* icon = opIcon.get(); icon != nullptr && op != nullptr)
    icon->sprite = !playerSafe || health < maxHealth * 3 / 4 ? op->icon : op->iconDie;
  ImageUtils::FitHeightToSpriteAspect(myIcon.get());
  ImageUtils::FitHeightToSpriteAspect(opIcon.get());

  if (engine::Text* label = txtHealth.get()) {
    // Formatted into a stack buffer: health changes on every hit and must not allocate.
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", health);
    label->text.assign(digits, static_cast<size_t>(std::max(n, 0)));
  }
}

}  // namespace game
