#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Renderer;

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
  Renderer& renderer;
  Affine2D canvasToScreen;
  float scaleFactor;
  const Canvas::Node& node;
  int64_t sortKey;
  std::optional<Rect> clip;  // screen pixels, from the masks above the node
};

// A UI element that draws and can be hit by pointers.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  void fields(Fields& f) override;

  // A tint over the colour (buttons use it for their states); not saved.
  void setTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  Color drawColor(float groupAlpha) const;

  virtual void draw(const UiDrawContext& context) = 0;

  // Screen pixels (y down) of its rect; empty when no canvas holds it.
  Rect screenRect() const;

 private:
  Color tint_ = Color::white();
};

// The object's rect as a quad: local rect top-left -> screen, y flipped.
Affine2D rectToScreen(const UiDrawContext& context, Rect local);

}  // namespace engine
