#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

enum class BoostType : std::int32_t { Health = 0, SpeedDown = 1, SpeedUp = 2 };

// A boost button before play: a watched rewarded video switches its boost on for the next run.
class BoostItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gInUse;
  engine::Ref<engine::Text> txtInfo;
  BoostType boostType = BoostType::Health;

  void fields(engine::Fields& f) override;
  void start() override;

  void OnBtnClick();
  void ActivateBoost();
  // A failed or skipped video: the mark follows the boost as it stands.
  void HideInUse();

 private:
  // The run's flag of this boost; none for an unknown type or without a run.
  bool* flag() const;
};

}  // namespace game
