#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps the bottom strip of its canvas free for the network banner: its own height and the
// bottom edge of the listed rectangles follow the banner's height over its width, which the ad
// manager sets (0 while no banner is shown).
class BannerArea : public engine::Component {
 public:
  static inline float heightDevideWidth = 0;
  static inline engine::Ref<BannerArea> ins;

  float appliedRatio = -1;
  std::vector<engine::Ref<engine::RectTransform>> listReposition;

  void awake() override;
  void update() override;
  void fields(engine::Fields& f) override;

  void Hide();
  void Show();
};

}  // namespace game
