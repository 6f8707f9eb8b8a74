#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiCall.h"

namespace engine {
class ComponentRegistry;
struct PointerEventData;
}  // namespace engine

namespace game {

// Relays a press on its object's collider (or UI graphic): raises `onTap` and, when
// `messageObject` is set, sends it "OnLetterTapped" with this component as the argument.
class OnTapSprite : public engine::Component {
 public:
  std::vector<engine::UiCall> onTap;
  engine::Ref<engine::GameObject> messageObject;

  void fields(engine::Fields& f) override;
  void onPointerDown(engine::PointerEventData& event) override;

  // What a press does.
  void Tap();
};

void registerOnTapSprite(engine::ComponentRegistry& registry);

}  // namespace game
