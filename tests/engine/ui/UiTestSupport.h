/*
 * Shared ground for the UI tests: a world with a screen and a canvas, and a helper that places
 * objects by anchors. Tests build objects under root(), queue input with script() and then call
 * frames() to let it take effect.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RenderSystem.h"

namespace uitest {

// A UI object laid out by its parent's rect.
inline engine::GameObject* rectObject(engine::World& world, const std::string& name,
                                      engine::Transform* parent, engine::Vector2 anchorMin,
                                      engine::Vector2 anchorMax, engine::Vector2 sizeDelta,
                                      engine::Vector2 anchoredPosition = {},
                                      engine::Vector2 pivot = {0.5f, 0.5f}) {
  engine::GameObject* o = world.createObject(name, parent);
  engine::Transform& t = o->transform();
  // Marks the transform as a rect, to be placed by the rect fields set below.
  t.isRect = true;
  t.rect.anchorMin = anchorMin;
  t.rect.anchorMax = anchorMax;
  t.rect.sizeDelta = sizeDelta;
  t.rect.anchoredPosition = anchoredPosition;
  t.rect.pivot = pivot;
  return o;
}

// A world with a screen of the given size, the UI event routing and a root canvas.
struct UiWorld {
  engine::World world;
  engine::Canvas* canvas = nullptr;

  explicit UiWorld(int width = 400, int height = 300) {
    // The screen gets its size before the canvas exists, so the canvas never meets another size.
    engine::Screen::of(world).setSize(width, height);
    engine::EventSystem::of(world);
    engine::ScriptedInput::of(world);
    canvas = world.createObject("Canvas")->addComponent<engine::Canvas>();
  }
  engine::Transform* root() { return &canvas->transform(); }
  void frames(int n) {
    // A fixed step of 1/60 s keeps timing the same on every run, whatever the machine's speed.
    for (int i = 0; i < n; ++i) world.step(1.0 / 60);
  }
  engine::ScriptedInput& script() { return engine::ScriptedInput::of(world); }
  // Input is scripted by frame number, and the current frame has already run, so the next one is
  // the earliest that can still receive it.
  uint64_t nextFrame() { return world.time().frameCount + 1; }
};

}  // namespace uitest
