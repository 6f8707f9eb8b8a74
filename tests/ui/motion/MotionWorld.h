#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// A world with the tween system, stepped at fixed frame times. `build` makes an object whose
// components get their fields set before their awake and enable run, as a scene load does.
struct MotionWorld {
  engine::World world;
  engine::TweenSystem& tweens = world.system<engine::TweenSystem>();

  template <typename T, typename Setup>
  T* build(const std::string& name, Setup&& setup, bool rect = false) {
    world.beginBuild();
    engine::GameObject* object = world.createObject(name);
    object->transform().isRect = rect;
    T* component = object->addComponent<T>();
    setup(*component);
    world.endBuild();
    return component;
  }
  void frame(double dt = kFrame) { world.step(dt); }
  void run(double seconds, double dt = kFrame) {
    for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
  }
};

}  // namespace game::testing
