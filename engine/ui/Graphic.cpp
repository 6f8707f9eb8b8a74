/*
 * Gives UI elements their saved colour and hit flag, and turns a tint, group alpha and canvas
 * placement into a final colour and a screen rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/serialize/Fields.h"

namespace engine {

void Graphic::fields(Fields& f) { f("color", color)("raycastTarget", raycastTarget); }

Color Graphic::drawColor(float groupAlpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

Rect Graphic::screenRect() const {
  RectPlacement p;
  Canvas* canvas = nullptr;
  if (!placementOf(transform(), p, &canvas)) return {};
  return screenBounds(p, canvas->canvasToScreen());
}

// Local (x, y + height), the top-left corner, becomes quad (0, 0), and the scale by -1 makes quad
// y grow downwards.
Affine2D rectToScreen(const UiDrawContext& context, Rect local) {
  return context.canvasToScreen * context.node.placement.toCanvas *
         Affine2D::translate({local.x, local.y + local.height}) * Affine2D::scale({1, -1});
}

}  // namespace engine
