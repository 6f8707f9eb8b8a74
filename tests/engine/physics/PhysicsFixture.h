/*
 * Shared base for the physics tests: a world, its physics system and one log of strings. make()
 * gives each object a Recorder beside its collider, and all recorders append to that log, so tests
 * can compare order across objects as well as content.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Messages.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PointerEventData.h"

// Records what reaches an object: trigger contacts, pointer calls and named messages.
class Recorder : public engine::Component, public engine::MessageReceiver {
 public:
  // Keeps a plain pointer to a log owned by the test, which therefore has to outlive the
  // component.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void onTriggerEnter(engine::Collider& other) override {
    log_->push_back(gameObject().name() + "<" + other.gameObject().name());
  }
  void onPointerDown(engine::PointerEventData&) override { add("down"); }
  void onPointerUp(engine::PointerEventData&) override { add("up"); }
  void onPointerClick(engine::PointerEventData&) override { add("click"); }
  bool receiveMessage(std::string_view name, const engine::MessageArg& arg) override {
    // Refuses this one name, so a test can have a receiver that is present but does not take the
    // message.
    if (name == "Ignored") return false;
    std::string line = gameObject().name() + ":" + std::string(name);
    // Puts the argument in brackets: a component appears as its object's name and a string as
    // itself, as in "Game:ShowText(HAHA)".
    if (auto* other = arg.objectAs<engine::Component>())
      line += "(" + other->gameObject().name() + ")";
    if (const auto* text = std::get_if<std::string>(&arg.value)) line += "(" + *text + ")";
    log_->push_back(line);
    return true;
  }

 private:
  void add(const std::string& what) { log_->push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the world
  engine::World world;
  // Fetched from world, so it has to be declared after it.
  engine::PhysicsSystem& physics = world.system<engine::PhysicsSystem>();

  // Sets the position before the collider is added, and the trigger flag after, since the flag
  // belongs to the new collider. The Recorder goes on first, ahead of both the collider and
  // whatever a test adds later.
  template <typename C>
  C* make(const std::string& name, engine::Vector3 at, bool trigger = true) {
    engine::GameObject* o = world.createObject(name);
    o->transform().localPosition = at;
    o->addComponent<Recorder>(&log);
    auto* c = o->addComponent<C>();
    c->isTrigger = trigger;
    return c;
  }
  void fixedStep() { world.step(0.02f); }
};
