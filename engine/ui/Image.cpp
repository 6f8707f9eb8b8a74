/*
 * Draws a sprite or a plain colour over its placed rect: draw() fits the rect, fills in one quad
 * and submits it to the renderer with the node's clip and sort key.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/serialize/Fields.h"

namespace engine {

void Image::fields(Fields& f) {
  Graphic::fields(f);
  f("sprite", sprite)("imageType", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin);
  f("fillAmount", fillAmount)("preserveAspect", preserveAspect);
}

Rect Image::drawnRect(Rect local) const {
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 ||
      local.width <= 0 || local.height <= 0)
    return local;
  // A 100 x 100 sprite in a 300 x 200 rect has aspect 1 against 1.5, so the width shrinks to 200
  // and x moves in by 50.
  float spriteAspect = sprite->rect.width / sprite->rect.height;
  float w = local.width, h = local.height;
  if (w / h > spriteAspect)
    w = h * spriteAspect;
  else
    h = w / spriteAspect;
  return {local.x + (local.width - w) * 0.5f, local.y + (local.height - h) * 0.5f, w, h};
}

void Image::draw(const UiDrawContext& context) {
  Rect r = drawnRect(context.node.placement.local);
  if (r.width <= 0 || r.height <= 0) return;
  DrawQuad quad;
  if (sprite && sprite->texture) {
    quad.texture = sprite->texture.get();
    quad.source = sprite->rect;
  }
  // The quad starts at (0, 0) because rectToScreen already moves its origin to the rect's top-left
  // corner.
  quad.rect = {0, 0, r.width, r.height};
  quad.transform = rectToScreen(context, r);
  quad.color = drawColor(context.node.alpha);
  if (type == ImageType::Filled) {
    quad.fill.method =
        fillMethod == ImageFillMethod::Vertical ? FillMethod::Vertical : FillMethod::Horizontal;
    quad.fill.origin = fillOrigin == 0 ? FillOrigin::Start : FillOrigin::End;
    // Clamped because fillAmount is a public field that can hold values outside 0 to 1.
    quad.fill.amount = clamp01(fillAmount);
  }
  quad.sortKey = context.sortKey;
  quad.clip = context.clip;
  context.renderer.submit(quad);
}

}  // namespace engine
