#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/RectLayout.h"

namespace engine {

class Camera;
class GameObject;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A UI root drawn over the world, canvases with a higher sorting order on top. Camera and world
// modes are drawn as overlays too; `worldCamera` is kept for code that reads it. A canvas below
// another canvas is laid out and drawn as part of its root.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;

  void fields(Fields& f) override;

  bool isRootCanvas() const;
  // From a CanvasScaler on this object; 1 without one.
  float scaleFactor() const;
  Vector2 screenSize() const;
  // Screen size over the scale factor.
  Vector2 canvasSize() const;
  // Root canvas space (canvas units, y up) to screen pixels (y down).
  Affine2D canvasToScreen() const;

  // One laid-out object; valid until the layout is rebuilt.
  struct Node {
    GameObject* object;
    RectPlacement placement;
    int parent;  // index in nodes(), -1 for the root
    float alpha;
    bool interactable;
    bool blocksRaycasts;
    // Root canvas units: only this part of the object is drawn and can be hit.
    bool clipped = false;
    Rect clip{};
  };
  // Active objects in draw order (parents before children, siblings in order), rebuilt at most
  // once a frame unless marked dirty.
  const std::vector<Node>& nodes();
  void rebuildLayout();
  void markDirty() { dirty_ = true; }
  // Every canvas lays out again at its next use.
  static void forceUpdateCanvases(World& world);
  // The enabled root canvases of the world in draw order: by sorting order, ties in the order
  // the world holds them. Allocates nothing once `out` has grown (it runs every frame).
  static void rootCanvasesInDrawOrder(World& world, std::vector<Canvas*>& out);

 private:
  void walk(GameObject& object, int parent);
  static void applyMask(GameObject& object, Node& node);

  std::vector<Node> nodes_;
  uint64_t builtFrame_ = UINT64_MAX;
  bool dirty_ = true;
};

}  // namespace engine
