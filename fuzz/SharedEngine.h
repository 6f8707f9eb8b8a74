#pragma once

#include "app/GameSetup.h"
#include "engine/runtime/Engine.h"
#include "fuzz/FuzzSupport.h"

namespace fuzzsupport {

// One headless engine with every component type the game registers, made on first use and
// kept for the whole run (making one costs far more than an input).
inline engine::Engine& sharedEngine() {
  static engine::Engine* made = [] {
    quietLogs();
    engine::EngineOptions options;
    options.dataDir = scratch() / "data";
    options.render = false;
    static engine::Engine engine(options);
    app::setUpGame(engine);
    return &engine;
  }();
  return *made;
}

}  // namespace fuzzsupport
