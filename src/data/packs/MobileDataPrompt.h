#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class ComponentRegistry;
class Fields;
class World;
}  // namespace engine

namespace game {

// The window's "download over mobile data?" question, shown above the loading overlay for the
// asset-delivery service. Either button answers once and closes it.
class MobileDataPrompt : public engine::Component {
 public:
  static constexpr const char* kTemplate = "ui/MobileDataPrompt";

  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> declineButton;

  // Shows a prompt from the template; without one the answer is "no" at once (logged).
  static void Present(engine::World& world, std::function<void(bool accepted)> answer);
  // Closes every prompt still shown, each answering "no".
  static void CloseAll(engine::World& world);

  void awake() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

 private:
  void Answer(bool accepted);
  std::function<void(bool)> answer_;
};

// Registers the prompt and lets the running delivery service show it.
void registerPackComponents(engine::ComponentRegistry& registry, engine::World& world);

}  // namespace game
