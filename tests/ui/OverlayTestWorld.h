/*
 * Builds a small engine world in which the loading overlay can be created from its template, and
 * steps it at a fixed frame time. The constructor sets up resources, component types, tweens and
 * scenes in that order; tests then advance time with frame or run and count the overlays still
 * alive.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/TemplateRegistration.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRegistration.h"
#include "src/ui/AlphaLoading.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// A world that can build the loading overlay from the game's own template, with a scene
// "Next" to switch to. `resourcesDir` replaces the game's resource folder (a missing template).
struct OverlayWorld {
  engine::World world;

  explicit OverlayWorld(const std::filesystem::path& resourcesDir =
                            std::filesystem::path(RHYTHM_SOURCE_DIR) / "content/resources") {
    auto& services = engine::Services::of(world);
    // The resources must exist before the next line, which dereferences them to register the
    // template types.
    services.resources = std::make_unique<engine::Resources>(resourcesDir);
    engine::registerTemplateResources(*services.resources);
    auto& registry = world.system<engine::ComponentRegistry>();
    engine::registerUiComponents(registry, world);
    world.system<engine::TweenSystem>();
    registerAlphaLoading(world);
    world.scenes().registerScene("Next", "none");
    // The builder reports success without creating anything, so a switch to "Next" yields an empty
    // scene.
    world.scenes().setBuilder(
        [](engine::World&, const std::string&, const std::string&) { return true; });
  }

  void frame(double dt = kFrame) { world.step(dt); }
  void run(double seconds) {
    // Runs whole frames, rounding up: 0.25 s is 15 frames and 0.01 s is one. The 1e-9 keeps
    // rounding error in the summed t from adding an extra frame at the end.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) frame();
  }
  size_t overlays() {
    std::vector<AlphaLoading*> found;
    world.findObjectsOfType(found, true);
    size_t live = 0;
    // The search can return overlays already marked destroyed, which must not count as live.
    for (auto* overlay : found) live += overlay->isDestroyed() ? 0 : 1;
    return live;
  }
};

}  // namespace game::testing
