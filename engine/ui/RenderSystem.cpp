/*
 * Draws a frame when the render phase finds one due, or at once through renderNow(). A frame
 * clears to the camera's background, brings the screen size up to date, draws the sprites and then
 * the canvases, and is closed by endFrame(). Sort keys carry the order: canvas layers start at a
 * high base, and graphics within a canvas count upwards. The object lists are members so that
 * their storage is reused between frames.
 */
#include "engine/ui/RenderSystem.h"

#include <algorithm>

#include "engine/platform/screen/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {
  sprites_.reserve(256);
  canvases_.reserve(8);
  graphics_.reserve(8);
  // The hook keeps a pointer to this system, which must therefore live as long as the phase can
  // run.
  world.addPhaseHook(Phase::Render, [this] { onRenderPhase(); });
}

void RenderSystem::setRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
  if (renderer_) Screen::of(world_).setSize(renderer_->width(), renderer_->height());
}

void RenderSystem::onRenderPhase() {
  if (!renderer_) return;
  // An interval of 3 draws frames 0, 3, 6 and so on; testing for 0 first avoids a modulo by zero.
  bool due = requested_ || (interval_ > 0 && world_.time().frameCount % interval_ == 0);
  if (due) renderNow();
}

void RenderSystem::renderNow() {
  // Cleared before drawing, so a request made while the frame is drawn counts for a later one.
  requested_ = false;
  if (!renderer_) return;
  Camera* camera = Camera::main(world_);
  renderer_->beginFrame(camera ? camera->backgroundColor : Color::black());
  // A resized window resizes the screen the UI lays out in.
  Screen& screen = Screen::of(world_);
  if (!renderer_->isOffscreen() &&
      (screen.width() != renderer_->width() || screen.height() != renderer_->height()))
    screen.setSize(renderer_->width(), renderer_->height());
  drawSprites();
  drawCanvases();
  renderer_->endFrame();
  ++rendered_;
}

void RenderSystem::drawSprites() {
  Camera* camera = Camera::main(world_);
  // Without a main camera the sprites are skipped, while the canvases still draw over black.
  if (camera == nullptr) return;
  Affine2D view = camera->camera2D(Screen::of(world_).size()).worldToScreenMatrix();
  sprites_.clear();
  world_.findObjectsOfType<SpriteRenderer>(sprites_);
  for (SpriteRenderer* s : sprites_) {
    if (!s->enabled() || !s->sprite) continue;
    drawSprite(*renderer_, *s->sprite, view * s->worldMatrix(),
               {.color = s->color,
                .flipX = s->flipX,
                .flipY = s->flipY,
                .sortKey = makeSortKey(s->sortingLayer, s->sortingOrder)});
  }
}

void RenderSystem::drawCanvases() {
  Canvas::rootCanvasesInDrawOrder(world_, canvases_);
  for (Canvas* canvas : canvases_) {
    canvas->rebuildLayout();
    const Affine2D toScreen = canvas->canvasToScreen();
    const float scale = canvas->scaleFactor();
    int order = 0;
    for (const Canvas::Node& node : canvas->nodes()) {
      std::optional<Rect> clip;
      if (node.clipped) {
        // The node's clip is already in canvas space, so it is paired with an identity placement.
        clip = screenBounds({Affine2D{}, node.clip}, toScreen);
        // A masked graphic wholly outside its mask is not drawn at all.
        const Rect own = screenBounds(node.placement, toScreen);
        // A rect of zero width has no overlap to judge by, so its graphics still get their draw
        // call.
        if (intersect(own, *clip).width <= 0 && own.width > 0) continue;
      }
      graphics_.clear();
      node.object->getComponents<Graphic>(graphics_);
      for (Graphic* g : graphics_) {
        if (!g->enabled()) continue;
        // The order runs on across the nodes, giving later graphics a higher value, and disabled
        // ones use up none.
        g->draw({*renderer_, toScreen, scale, node,
                 makeSortKey(kCanvasLayerBase + canvas->sortingOrder, order++), clip});
      }
    }
  }
}

}  // namespace engine
