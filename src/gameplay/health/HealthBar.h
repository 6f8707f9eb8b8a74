#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class MapData;

// The health shared by the player and the opponent, drawn as a fill and a slider carrying the
// two characters' icons. Raises onDie on every decrease that leaves it at zero.
class HealthBar : public engine::Component {
 public:
  std::int32_t health = 30;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Slider> iconSlider;
  engine::Ref<engine::Image> myIcon;
  engine::Ref<engine::Image> opIcon;
  engine::Ref<engine::Text> txtHealth;
  engine::Event<> onDie;
  std::int32_t maxHealth = 30;

  void fields(engine::Fields& f) override;

  void Reset(const MapData& stage);
  void Increase(std::int32_t n);
  void Decrease(float amount);
  void RefillFull();
  void UpdateBar();

 private:
  void SetHealth(double value);
};

}  // namespace game
