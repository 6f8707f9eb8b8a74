/*
 * Builds scene objects from JSON and checks the values that PlayerProperty and WeaponProperty
 * components take from it, the defaults for omitted keys, and the display name a weapon derives
 * from its object's name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/SceneLoader.h"
#include "src/data/DataComponents.h"
#include "src/data/PlayerProperty.h"
#include "src/data/WeaponProperty.h"

namespace game {
namespace {

class PropertyComponentsTest : public ::testing::Test {
 protected:
  // The loader can build these components from their type names only after they are registered
  // with this world.
  PropertyComponentsTest() { registerDataComponents(world.system<engine::ComponentRegistry>()); }

  // Returns the first root object, or null when the text yields none, so callers assert before
  // using it.
  engine::GameObject* build(const char* text) {
    auto roots = engine::SceneLoader(world).build(nlohmann::json::parse(text), "test");
    return roots.empty() ? nullptr : roots.front();
  }

  engine::World world;
};

TEST_F(PropertyComponentsTest, ModelsCarryTheirPreviewPlacement) {
  auto* character = build(R"({ "name": "Boy", "components": [
      { "type": "PlayerProperty", "scale": 1.4, "offsetPosition": [0, -0.5, 0] } ] })");
  ASSERT_NE(character, nullptr);
  auto* player = character->getComponent<PlayerProperty>();
  ASSERT_NE(player, nullptr);
  EXPECT_FLOAT_EQ(player->scale, 1.4f);
  EXPECT_FLOAT_EQ(player->offsetPosition.y, -0.5f);

  auto* model = build(R"({ "name": "Dan-Bau-Dien", "components": [
      { "type": "WeaponProperty", "offsetRotation": [0, 0, 30], "description": "Đàn bầu" } ] })");
  ASSERT_NE(model, nullptr);
  auto* weapon = model->getComponent<WeaponProperty>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_FLOAT_EQ(weapon->scale, 1.0f);  // defaults where the model sets nothing
  EXPECT_FLOAT_EQ(weapon->offsetScale.x, 1.0f);
  EXPECT_FLOAT_EQ(weapon->offsetScale.z, 1.0f);
  EXPECT_FLOAT_EQ(weapon->offsetRotation.z, 30.0f);
  EXPECT_EQ(weapon->description, "Đàn bầu");
  EXPECT_EQ(weapon->weaponName(), "Dan Bau Dien");
}

TEST_F(PropertyComponentsTest, AWeaponNameWithoutDashesIsTheObjectName) {
  auto* model = world.createObject("Guitar");
  EXPECT_EQ(model->addComponent<WeaponProperty>()->weaponName(), "Guitar");
  // The name is worked out at each call, so renaming the object is enough. Each dash becomes one
  // space, with no trimming or merging: -a--b- gives a space at both ends and two in the middle.
  model->setName("-a--b-");
  EXPECT_EQ(model->getComponent<WeaponProperty>()->weaponName(), " a  b ");
}

}  // namespace
}  // namespace game
