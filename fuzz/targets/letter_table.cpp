// The letter game's table of rows (time, weight, words) as a scene or template sets it, then
// a word picked from it for a range of time limits.
#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/serialize/SceneLoader.h"
#include "fuzz/SharedEngine.h"
#include "fuzz/Targets.h"
#include "src/gameplay/letters/TextGameController.h"

void fuzztarget::letterTable(const std::uint8_t* data, std::size_t size) {
  engine::Engine& engine = fuzzsupport::sharedEngine();
  engine::World& world = engine.world();
  nlohmann::json table;
  std::string error;
  if (!engine::parseJson(fuzzsupport::text(data, size), table, error)) return;
  const nlohmann::json doc = {
      {"name", "Letters"},
      {"objects",
       {{{"name", "Game"},
         {"components", {{{"type", "TextGameController"}, {"dataConfig", table}}}}}}}};
  for (engine::GameObject* root : engine::SceneLoader(world).build(doc, "fuzz.json")) {
    if (auto* game = root->getComponent<game::TextGameController>())
      for (float limit : {0.0f, 5.0f, 30.0f, 1e30f}) game->RandomText(limit);
    world.destroy(root);
  }
  engine.step(1.0 / 60.0);
}
