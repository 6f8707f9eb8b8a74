/*
 * Follows each touch from press to release and turns it into UI or world pointer events. Input's
 * update signal runs process(), which matches touches to stored pointers by finger id and calls
 * begin, move or end. The press decides where a pointer belongs: one that starts on the UI stays
 * with the UI, and one that starts elsewhere reports its release to the world, wherever it ends.
 * The canvas, graphic and component lists are scratch space that raycast and deliver refill at
 * each use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPointer.h"

namespace engine {

namespace {

// The nearest object from `object` upwards with a component of type T (by interface).
template <typename T>
Component* nearestWith(GameObject* object) {
  for (GameObject* o = object; o != nullptr;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    for (const auto& c : o->components())
      if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get()) != nullptr)
        return c.get();
  return nullptr;
}

// Runs `fn` on a copied list, so a hook that adds or removes components does not disturb the loop.
// Delivery stops once the object is gone, and each component's state is tested just before its
// turn.
template <typename Fn>
void deliver(GameObject& object, std::vector<Component*>& scratch, Fn fn) {
  scratch.clear();
  for (const auto& c : object.components()) scratch.push_back(c.get());
  Ref<GameObject> alive(&object);
  for (Component* c : scratch) {
    if (!alive) return;
    if (!c->isDestroyed() && c->isActiveAndEnabled()) fn(*c);
  }
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  pointers_.reserve(10);
  canvases_.reserve(8);
  graphics_.reserve(8);
  components_.reserve(16);
  Input::of(world).updated.add([this] { process(); }, this);
}

void EventSystem::setSelected(GameObject* object) {
  GameObject* old = selected_.get();
  if (old == object) return;
  // Stored before the hooks run, so both onDeselect and onSelect already see the new selection.
  selected_ = object;
  if (old != nullptr)
    if (auto* s = old->getComponent<Selectable>()) s->onDeselect();
  if (object != nullptr)
    if (auto* s = object->getComponent<Selectable>()) s->onSelect();
}

bool EventSystem::raycast(Vector2 screenPoint, UiRaycastHit& out) {
  // Reverse of the draw order: highest sorting order first, later canvases over earlier ones.
  Canvas::rootCanvasesInDrawOrder(world_, canvases_);
  for (auto ci = canvases_.rbegin(); ci != canvases_.rend(); ++ci) {
    Canvas* canvas = *ci;
    const Affine2D toScreen = canvas->canvasToScreen();
    const Vector2 canvasPoint = toScreen.inverse().apply(screenPoint);
    const auto& nodes = canvas->nodes();
    // Parents precede children in the list, so walking it backwards meets the topmost object
    // first.
    for (auto ni = nodes.rbegin(); ni != nodes.rend(); ++ni) {
      if (!ni->blocksRaycasts || ni->object->isDestroyed()) continue;
      // What a mask hides cannot be pressed.
      if (ni->clipped && !ni->clip.contains(canvasPoint)) continue;
      graphics_.clear();
      ni->object->getComponents<Graphic>(graphics_);
      for (Graphic* g : graphics_) {
        if (!g->enabled() || !g->raycastTarget) continue;
        // Undoing the full transform brings the point into the object's own space, so a turned
        // object is tested against its real outline.
        Vector2 local = (toScreen * ni->placement.toCanvas).inverse().apply(screenPoint);
        const Rect& r = ni->placement.local;
        if (!r.contains(local)) continue;
        out = {ni->object, g, canvas};
        return true;
      }
    }
  }
  return false;
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  for (const Pointer& p : pointers_)
    if ((pointerId < 0 || p.id == pointerId) && p.overUi) return true;
  return false;
}

Vector3 EventSystem::worldPoint(Vector2 screen) {
  Camera* camera = Camera::main(world_);
  // Without a camera the screen position itself serves as the world point.
  if (camera == nullptr) return {screen.x, screen.y, 0};
  return camera->screenToWorldPoint(screen);
}

void EventSystem::process() {
  const Input& input = Input::of(world_);
  for (const Touch& t : input.touches()) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.id == t.fingerId; });
    if (t.phase == TouchPhase::Began) {
      // A finger that begins again while still tracked has its old press canceled first, so that
      // press gets its release but no click. `it` is not used after begin, which may move the
      // list.
      if (it != pointers_.end()) end(*it, t, true);
      begin(t);
      continue;
    }
    if (it == pointers_.end()) continue;
    if (t.phase == TouchPhase::Moved) move(*it, t);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      end(*it, t, t.phase == TouchPhase::Canceled);
  }
  // Ended pointers are removed only here, because end still works on a reference into the list.
  std::erase_if(pointers_, [](const Pointer& p) { return p.id < 0; });
}

void EventSystem::begin(const Touch& touch) {
  Pointer p{touch.fingerId, false, nullptr, nullptr, false, true, {}};
  p.data.pointerId = touch.fingerId;
  p.data.position = p.data.pressPosition = touch.position;
  p.data.worldPosition = worldPoint(touch.position);
  UiRaycastHit hit;
  if (raycast(touch.position, hit)) {
    p.overUi = true;
    // Press and drag targets are sought separately: a press on a button inside a draggable panel
    // can go to the button while the drag goes to the panel.
    Component* target = nearestWith<UiPointerTarget>(hit.object);
    GameObject* press = target != nullptr ? &target->gameObject() : hit.object;
    p.press = press;
    p.drag = nearestWith<UiDragHandler>(hit.object);
    p.data.pointerPress = press;
    // Pressing something that is not selectable clears the selection.
    setSelected(press->getComponent<Selectable>() != nullptr ? press : nullptr);
    // Stored before the hooks run, so isPointerOverGameObject already reports this press to them.
    pointers_.push_back(p);
    Pointer& stored = pointers_.back();
    deliver(*press, components_, [&](Component& c) { c.onPointerDown(stored.data); });
    return;
  }
  setSelected(nullptr);
  pointers_.push_back(p);
  Pointer& stored = pointers_.back();
  worldPointerDown.raise(stored.data);
  if (auto* physics = world_.findSystem<PhysicsSystem>()) physics->pointerDown(stored.data);
}

void EventSystem::move(Pointer& p, const Touch& touch) {
  p.data.position = touch.position;
  p.data.worldPosition = worldPoint(touch.position);
  if (!p.overUi || !p.drag) return;
  auto* handler = dynamic_cast<UiDragHandler*>(p.drag.get());
  if (handler == nullptr) return;
  if (!p.dragging) {
    // Measured from the press point: with the default of 10, a move of 9 pixels does nothing,
    // while one of exactly 10 starts the drag and also sends the first onDrag.
    if ((touch.position - p.data.pressPosition).magnitude() < dragThreshold) return;
    p.dragging = true;
    // Stays off for the rest of the press, even if the pointer returns to where it started.
    p.eligibleForClick = false;
    handler->onBeginDrag(p.data);
  }
  // Handlers read the step from the event's position against their own last position.
  if (p.drag) handler->onDrag(p.data);
}

void EventSystem::end(Pointer& p, const Touch& touch, bool canceled) {
  p.data.position = touch.position;
  p.data.worldPosition = worldPoint(touch.position);
  const int id = p.id;
  p.id = -1;  // dropped after this pass
  if (!p.overUi) {
    worldPointerUp.raise(p.data);
    if (auto* physics = world_.findSystem<PhysicsSystem>()) physics->pointerUp(p.data);
    return;
  }
  // UI hooks run in the order end of drag, up, click. A canceled touch still gets the first two,
  // so controls can reset their state.
  if (p.dragging && p.drag)
    if (auto* handler = dynamic_cast<UiDragHandler*>(p.drag.get())) handler->onEndDrag(p.data);
  GameObject* press = p.press.get();
  if (press == nullptr) return;
  p.data.pointerId = id;
  deliver(*press, components_, [&](Component& c) { c.onPointerUp(p.data); });
  // The pressed object is tested again, since an up hook may have destroyed it.
  if (canceled || !p.eligibleForClick || !p.press) return;
  UiRaycastHit hit;
  if (!raycast(touch.position, hit)) return;
  Component* target = nearestWith<UiPointerTarget>(hit.object);
  GameObject* over = target != nullptr ? &target->gameObject() : hit.object;
  // The release is resolved upwards like the press, so pressing a button's label and releasing on
  // its icon still counts as one click on the button.
  if (over != p.press.get()) return;
  deliver(*over, components_, [&](Component& c) { c.onPointerClick(p.data); });
}

}  // namespace engine
