#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"

namespace engine::tween_detail {

inline constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

enum class Kind : uint8_t { Property, Sequence, Interval };

enum class Property : uint8_t {
  None,
  Position,
  LocalPosition,
  AnchoredPosition,
  LocalScale,
  Rotation,
  LocalRotation,
  Float,
  Int,
  Color,
  Text,
  ShakePosition,
  ShakeRotation,
  ShakeScale,
};

struct Value {
  float v[4] = {0, 0, 0, 0};
};

// One entry of a sequence: a nested tween, or a callback when `index` is kNone.
struct SequenceEntry {
  uint32_t index = kNone;
  uint32_t generation = 0;
  double at = 0;
  std::function<void()> callback;
};

// Pooled state of one tween; slots are reused, `generation` tells handles apart.
struct Record {
  uint32_t generation = 1;
  bool alive = false;
  Kind kind = Kind::Property;
  Property property = Property::None;
  uint8_t axisMask = 0xF;

  // `guard` is what the setter writes into; `target` is what kills by target match.
  bool hasGuard = false;
  bool hasTarget = false;
  Ref<Object> guard;
  Ref<Object> target;
  Ref<Transform> transform;

  std::string id;
  bool hasId = false;
  int intId = 0;
  bool hasIntId = false;

  float duration = 0;
  float delay = 0;
  float delayElapsed = 0;
  double elapsed = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool relative = false;
  bool paused = false;
  bool delayDone = false;
  bool captured = false;
  bool startFired = false;
  bool appliedEarly = false;
  bool completed = false;
  uint32_t parent = kNone;

  Value start, to, change;

  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<int()> getInt;
  std::function<void(int)> setInt;
  std::function<Color()> getColor;
  std::function<void(Color)> setColor;

  std::function<void(const std::string&)> setText;
  std::string text;
  std::string textOut;
  std::vector<uint32_t> visible;
  bool richText = true;
  long long shown = -1;

  ShakeSettings shake;

  std::vector<SequenceEntry> entries;
  double sequencePosition = -1;
  double lastEntryAt = 0;  // where join puts the next entry
  long long sequenceLoop = -1;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

}  // namespace engine::tween_detail
