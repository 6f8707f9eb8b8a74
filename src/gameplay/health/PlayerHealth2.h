#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialize/Fields.h"
#include "src/song/trigger/DoTrigger.h"

namespace game {

// One health band of the second health and the trigger it fires.
struct PlayerHealthChange {
  std::int32_t minHealth = 0;
  std::int32_t maxHealth = 0;
  engine::Ref<DoTrigger> animationTrigger;
  void fields(engine::Fields& f) {
    f("minHealth", minHealth)("maxHealth", maxHealth)("animationTrigger", animationTrigger);
  }
};

// A second, simpler health that only stage animation events change; fires its band triggers
// and ends play when it empties.
class PlayerHealth2 : public engine::Component {
 public:
  static inline engine::Ref<PlayerHealth2> ins;

  std::int32_t maxHealth = 20;
  std::int32_t currentHealth = 20;
  std::vector<PlayerHealthChange> listHealthChangeTrigger;

  void fields(engine::Fields& f) override;
  void start() override;

  void Change(std::int32_t delta);
  void RecoverFull();

 private:
  void FireHealthTriggers();
};

}  // namespace game
