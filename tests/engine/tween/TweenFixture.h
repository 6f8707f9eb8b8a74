#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

// A world with one object to tween, stepped at fixed frame times.
class TweenTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the world: callbacks write here
  engine::World world;
  engine::TweenSystem& tweens = world.system<engine::TweenSystem>();
  engine::GameObject* object = world.createObject("Mover");
  engine::Transform& t = object->transform();

  void run(float seconds, float frame = 0.1f) {
    for (float left = seconds; left > 1e-5f; left -= frame) world.step(frame);
  }
};
