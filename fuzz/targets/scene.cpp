// A scene or template document of any bytes, built with every component type the game
// registers, then run for one frame and torn down.
#include <nlohmann/json.hpp>

#include "engine/serialize/SceneLoader.h"
#include "fuzz/SharedEngine.h"
#include "fuzz/Targets.h"

void fuzztarget::scene(const std::uint8_t* data, std::size_t size) {
  engine::Engine& engine = fuzzsupport::sharedEngine();
  engine::World& world = engine.world();
  const engine::Json doc =
      engine::parseJsonText(std::string(fuzzsupport::text(data, size)), "fuzz");
  if (doc.is_discarded()) return;
  std::vector<engine::Ref<engine::GameObject>> roots;
  for (engine::GameObject* root : engine::SceneLoader(world).build(doc, "fuzz.json"))
    roots.emplace_back(root);
  engine.step(1.0 / 60.0);
  // Handles, since the frame may have destroyed some of them already.
  for (const auto& root : roots)
    if (root) world.destroy(root.get());
  engine.step(1.0 / 60.0);
}
