#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class IBeatReceiver;

// A beat clock on scaled game time that calls the beat receivers of the objects in `listTick`.
class BPMTick : public engine::Component {
 public:
  std::int32_t bpm = 0;
  std::vector<engine::Ref<engine::GameObject>> listTick;
  std::int32_t beatIndex = 0;
  float beatElapsed = 0.0f;
  engine::Event<std::int32_t> onTick;

  void RaiseTick(std::int32_t tempo) { onTick.raise(tempo); }
  // Adds an object to listTick; once ticking has started its receiver is registered at once.
  void AddTick(engine::GameObject* object);

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  struct Receiver {
    engine::Ref<engine::Component> component;
    IBeatReceiver* receiver = nullptr;
  };
  // Handlers capture only `this` and an index, so raising a beat copies them without allocating.
  std::vector<Receiver> receivers_;
  bool ticking_ = false;

  void RegisterReceiver(engine::GameObject* object);
};

}  // namespace game
