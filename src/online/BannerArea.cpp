/*
 * Reserves a strip at the bottom of the canvas for the network banner. Each update() compares the
 * static ratio with the one last applied and redoes the layout only when they differ.
 */
#include "src/online/BannerArea.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace game {

void BannerArea::awake() {
  ins = this;
  transform().setAsLastSibling();  // drawn over its siblings
}

void BannerArea::fields(engine::Fields& f) { f("listReposition", listReposition); }

void BannerArea::update() {
  // appliedRatio starts at -1, so the first update lays out even for a ratio of 0.
  if (heightDevideWidth == appliedRatio) return;
  appliedRatio = heightDevideWidth;
  const engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>();
  const float width =
      canvas != nullptr ? engine::rectSize(canvas->transform()).x : engine::rectSize(transform()).x;
  const float strip = width * appliedRatio;
  engine::Transform& own = transform();
  // With width 1000, ratio 0.15 and an anchored y of -10, the strip is 150 and the height 160.
  own.setSizeDelta({own.sizeDelta().x, strip - own.anchoredPosition().y});
  for (const auto& rect : listReposition)
    if (rect) rect->setOffsetMin({rect->offsetMin().x, strip});
}

void BannerArea::Hide() { gameObject().setActive(false); }

void BannerArea::Show() { gameObject().setActive(true); }

}  // namespace game
