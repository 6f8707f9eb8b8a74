#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class Graphic;
class SpriteRenderer;

// Draws each frame in the render phase: the sprites through the main camera, then the root
// canvases over them by sorting order. Headless offscreen drawing runs on SDL's software
// rasteriser, so it can be thinned out: `setFrameInterval(n)` draws every nth frame, 0 draws
// only frames asked for with requestFrame / renderNow (the screenshot at exit is one).
class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world);
  static RenderSystem& of(World& world) { return world.system<RenderSystem>(); }

  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* renderer() const { return renderer_.get(); }

  void setFrameInterval(int interval) { interval_ = interval < 0 ? 0 : interval; }
  int frameInterval() const { return interval_; }
  void requestFrame() { requested_ = true; }
  // Draws the current state now, whatever the interval.
  void renderNow();
  uint64_t framesRendered() const { return rendered_; }

  // UI canvases draw above every sprite sorting layer.
  static constexpr int kCanvasLayerBase = 1 << 20;

 private:
  void onRenderPhase();
  void drawSprites();
  void drawCanvases();

  World& world_;
  std::unique_ptr<Renderer> renderer_;
  int interval_ = 1;
  bool requested_ = false;
  uint64_t rendered_ = 0;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine
