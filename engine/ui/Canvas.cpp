/*
 * Lays out a tree of UI objects into a flat list that drawing and hit tests read. A rebuild places
 * the root, then walks the active children depth first, handing placement, group state and clip
 * down from parent to child. Readers go through nodes(), which rebuilds when the frame number has
 * changed or the canvas was marked dirty. Layout works in canvas units, and canvasToScreen() turns
 * the result into pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/screen/Screen.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

void Canvas::fields(Fields& f) {
  f("sortingOrder", sortingOrder)("renderMode", renderMode)("worldCamera", worldCamera);
}

// Looks at all ancestors, and a disabled canvas among them counts too.
bool Canvas::isRootCanvas() const {
  for (Transform* p = transform().parent(); p != nullptr; p = p->parent())
    if (p->gameObject().getComponent<Canvas>() != nullptr) return false;
  return true;
}

float Canvas::scaleFactor() const {
  auto* scaler = getComponent<CanvasScaler>();
  if (scaler == nullptr || !scaler->enabled()) return 1.0f;
  return scaler->scaleFactorFor(screenSize());
}

Vector2 Canvas::screenSize() const { return Screen::of(world()).size(); }

Vector2 Canvas::canvasSize() const { return screenSize() / scaleFactor(); }

// The scale applies first, then the shift. On a 1920x1080 screen with scale 2, canvas point (0, 0)
// lands at (0, 1080) and (960, 540) at (1920, 0).
Affine2D Canvas::canvasToScreen() const {
  float s = scaleFactor();
  return Affine2D::translate({0, screenSize().y}) * Affine2D::scale({s, -s});
}

const std::vector<Canvas::Node>& Canvas::nodes() {
  if (dirty_ || builtFrame_ != world().time().frameCount) rebuildLayout();
  return nodes_;
}

void Canvas::forceUpdateCanvases(World& world) {
  std::vector<Canvas*> scratch;  // rare call; no need to keep it
  world.findObjectsOfType<Canvas>(scratch, true);
  for (Canvas* c : scratch) c->markDirty();
}

void Canvas::rootCanvasesInDrawOrder(World& world, std::vector<Canvas*>& out) {
  out.clear();
  world.findObjectsOfType<Canvas>(out);
  // Nested canvases are dropped because the walk of their root already covers their objects.
  std::erase_if(out, [](Canvas* c) { return !c->enabled() || !c->isRootCanvas(); });
  // An insertion sort: stable like std::stable_sort, without its temporary buffer, and quick
  // for the handful of canvases a scene has.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
      std::swap(out[j], out[j - 1]);
}

void Canvas::rebuildLayout() {
  nodes_.clear();
  // Both marks are set before the early return, so an inactive canvas keeps an empty list for the
  // frame instead of rebuilding at each call.
  builtFrame_ = world().time().frameCount;
  dirty_ = false;
  if (!isActiveAndEnabled()) return;
  Vector2 size = canvasSize();
  // The root's own rect tells readers the canvas size.
  Transform& t = transform();
  t.isRect = true;
  // With both anchors in one point the rect does not stretch, so sizeDelta is the full size; the
  // centre pivot at half the size puts the lower left corner at the origin.
  t.rect.anchorMin = t.rect.anchorMax = {0, 0};
  t.rect.pivot = {0.5f, 0.5f};
  t.rect.sizeDelta = size;
  t.rect.anchoredPosition = size * 0.5f;
  float alpha = 1;
  bool interactable = true, blocks = true;
  if (auto* g = getComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) {
    alpha = g->alpha;
    interactable = g->interactable;
    blocks = g->blocksRaycasts;
  }
  nodes_.push_back({&gameObject(), placeRoot(size), -1, alpha, interactable, blocks});
  applyMask(gameObject(), nodes_.back());
  for (Transform* child : t.children()) walk(child->gameObject(), 0);
}

void Canvas::applyMask(GameObject& object, Node& node) {
  auto* mask = object.getComponent<RectMask2D>();
  if (mask == nullptr || !mask->isActiveAndEnabled()) return;
  // Canvas space keeps rects axis-aligned, so the clip stays one rectangle (a turned mask
  // clips to the box around it).
  const Rect own = screenBounds(node.placement, Affine2D{});
  // A nested mask can only narrow the area it inherits, never widen it.
  node.clip = node.clipped ? intersect(own, node.clip) : own;
  node.clipped = true;
}

void Canvas::walk(GameObject& object, int parent) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  const Node& p = nodes_[static_cast<size_t>(parent)];
  Node node{&object,        placeChild(object.transform(), p.placement),
            parent,         p.alpha,
            p.interactable, p.blocksRaycasts,
            p.clipped,      p.clip};
  applyMask(object, node);
  if (auto* g = object.getComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) {
    // Ignoring parents replaces the inherited values; otherwise alpha multiplies (0.5 under 0.5
    // gives 0.25) and the flags need both to be true. The clip is inherited either way.
    if (g->ignoreParentGroups) {
      node.alpha = g->alpha;
      node.interactable = g->interactable;
      node.blocksRaycasts = g->blocksRaycasts;
    } else {
      node.alpha *= g->alpha;
      node.interactable = node.interactable && g->interactable;
      node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
    }
  }
  int index = static_cast<int>(nodes_.size());
  // This push may move the list and leave `p` dangling, so `p` must not be read below; children
  // receive an index for the same reason.
  nodes_.push_back(node);
  for (Transform* child : object.transform().children()) walk(child->gameObject(), index);
}

}  // namespace engine
