#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Layout data of UI objects; the UI layer turns it into screen rectangles.
struct RectData {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{0, 0};
};

// Placement and hierarchy of a game object. Every object has exactly one, created with it.
class Transform : public Component {
 public:
  Vector3 localPosition;
  Vector3 localScale = Vector3::one();
  float localEulerZ = 0;  // degrees

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* getChild(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }

  void setParent(Transform* newParent, bool worldPositionStays = true);
  int getSiblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();

  // Finds a child by name, or by a path of names separated by '/'.
  Transform* find(std::string_view path) const;

  Vector3 position() const;  // world position
  void setPosition(Vector3 world);
  Vector3 lossyScale() const;
  float eulerZ() const;  // world rotation in degrees
  void setEulerZ(float degrees);
  void translate(Vector3 delta) { setPosition(position() + delta); }

  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;

  // UI layout data; `isRect` marks objects laid out by a canvas.
  bool isRect = false;
  RectData rect;
  Vector2 anchoredPosition() const { return rect.anchoredPosition; }
  void setAnchoredPosition(Vector2 p) { rect.anchoredPosition = p; }
  Vector2 sizeDelta() const { return rect.sizeDelta; }
  void setSizeDelta(Vector2 s) { rect.sizeDelta = s; }
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void setOffsetMin(Vector2 v);
  void setOffsetMax(Vector2 v);

  std::string typeName() const override { return "Transform"; }

 private:
  friend class GameObject;
  friend class World;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

using RectTransform = Transform;

}  // namespace engine
