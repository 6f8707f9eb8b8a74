#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Touch.h"
#include "engine/physics/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class Component;

struct UiRaycastHit {
  GameObject* object = nullptr;  // valid for the current call only
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

// Routes touches (the mouse is touch 0) to the UI after Input has its frame state. A press goes
// to the topmost raycast target and bubbles up to the nearest control; its pointer hooks
// (onPointerDown/Up/Click) run on every component of that object. A release over the same object
// clicks, unless the pointer dragged. Presses that hit no UI go to the world: the world pointer
// events and, when the world has one, the physics system's collider picking.
class EventSystem : public WorldSystem {
 public:
  explicit EventSystem(World& world);
  static EventSystem& of(World& world) { return world.system<EventSystem>(); }

  // The topmost graphic with raycastTarget under a screen point: canvases by sorting order,
  // later siblings over earlier ones; a CanvasGroup with blocksRaycasts false is see-through.
  bool raycast(Vector2 screenPoint, UiRaycastHit& out);

  // Whether a pointer (any, with -1) was pressed on the UI and is still down.
  bool isPointerOverGameObject(int pointerId = -1) const;

  GameObject* currentSelected() const { return selected_.get(); }
  void setSelected(GameObject* object);

  float dragThreshold = 10;  // screen pixels

  Event<PointerEventData&> worldPointerDown;
  Event<PointerEventData&> worldPointerUp;

 private:
  struct Pointer {
    int id;
    bool overUi;
    Ref<GameObject> press;
    Ref<Component> drag;
    bool dragging;
    bool eligibleForClick;
    PointerEventData data;
  };
  void process();
  void begin(const Touch& touch);
  void move(Pointer& p, const Touch& touch);
  void end(Pointer& p, const Touch& touch, bool canceled);
  Vector3 worldPoint(Vector2 screen);

  World& world_;
  std::vector<Pointer> pointers_;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
  std::vector<Component*> components_;
  Ref<GameObject> selected_;
};

}  // namespace engine
