#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/gameplay/stage/Character.h"

namespace game::stagetest {

// A controller with one state per trigger (entered from any state) and float parameters;
// the state a character's animator is in after a step tells which trigger was set.
inline std::shared_ptr<engine::AnimatorController> controllerWith(
    const std::vector<std::string>& triggers, const std::vector<std::string>& floats = {}) {
  std::string parameters = R"({ "name": "Idle", "type": "trigger" })";
  std::string states = R"({ "name": "Rest" })";
  std::string transitions =
      R"({ "from": "*", "to": "Rest", "conditions": [ { "parameter": "Idle" } ] })";
  for (const auto& t : triggers) {
    parameters += R"(, { "name": ")" + t + R"(", "type": "trigger" })";
    states += R"(, { "name": ")" + t + R"(" })";
    transitions += R"(, { "from": "*", "to": ")" + t + R"(", "conditions": [ { "parameter": ")" +
                   t + R"(" } ] })";
  }
  for (const auto& f : floats)
    parameters += R"(, { "name": ")" + f + R"(", "type": "float", "default": -1 })";
  const std::string doc = R"({ "parameters": [)" + parameters + R"(], "states": [)" + states +
                          R"(], "defaultState": "Rest", "transitions": [)" + transitions + "] }";
  return engine::AnimatorController::parse(doc, "test-character");
}

inline std::vector<std::string> numbered(const std::string& word, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(word + std::to_string(i));
  return out;
}

// A sprite of the given size in world units, pivot at its bottom centre.
inline std::shared_ptr<engine::Sprite> footSprite(float width, float height) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->rect = {0, 0, width * 100, height * 100};
  sprite->pivot = {0.5f, 0};
  return sprite;
}

// A character object with a sprite renderer and an animator, made the way a template makes
// it: renderer and animator first, so the character finds them when it wakes.
inline Character* makeCharacter(engine::World& world, const std::string& name,
                                std::shared_ptr<engine::AnimatorController> controller,
                                engine::Transform* parent = nullptr) {
  engine::GameObject* object = world.createObject(name, parent);
  auto* renderer = object->addComponent<engine::SpriteRenderer>();
  renderer->sprite = footSprite(1, 2);
  auto* animator = object->addComponent<engine::Animator>();
  animator->setController(std::move(controller));
  auto* character = object->addComponent<Character>();
  return character;
}

// The state the animator took on the next frame.
inline std::string stateAfterStep(engine::World& world, const Character& character) {
  world.step(0.02);
  return std::string(character.animator->getCurrentAnimatorStateInfo().name);
}

}  // namespace game::stagetest
