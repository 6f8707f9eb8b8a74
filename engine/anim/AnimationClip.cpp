/*
 * Turns clip JSON into an AnimationClip and samples the result at a given time. Reading goes from
 * text to a JSON document to the clip's sprites, tracks and events, skipping entries that make no
 * sense with a warning. The reader sorts keys, sprite frames and events by time, and the sampling
 * code relies on that order for its binary searches. A clip filled by other means has to be sorted
 * the same way.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

using nlohmann::json;

// With keys (0, 0) and (2, 10), time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5. A track without keys
// answers 0.
float FloatTrack::sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key later than `time`. The two checks above rule out both ends, so `next` is a real
  // key and has one before it. Of several inner keys at the same time, the last becomes `prev`,
  // which lets a track jump at that moment.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const FloatKey& k) { return t < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  if (span <= 0) return next->value;
  return lerp(prev->value, next->value, (time - prev->time) / span);
}

// Counts the frames that start at or before `time` and steps back one. With frames at 0, 0.5 and
// 1, time 0.5 gives 2 - 1 = 1; a time before the first frame gives 0 - 1 = -1. Among frames of
// equal time the last wins.
int AnimationClip::spriteFrameAt(float time) const {
  auto it = std::upper_bound(sprites.begin(), sprites.end(), time,
                             [](float t, const SpriteFrame& f) { return t < f.time; });
  return static_cast<int>(it - sprites.begin()) - 1;
}

// Properties without a track keep the value they have. When two tracks drive the same property,
// the later one in the list wins.
void AnimationClip::applyTracks(Transform& transform, float time) const {
  for (const auto& track : tracks) {
    const float v = track.sample(time);
    switch (track.property) {
      case AnimatedProperty::PositionX:
        transform.localPosition.x = v;
        break;
      case AnimatedProperty::PositionY:
        transform.localPosition.y = v;
        break;
      case AnimatedProperty::PositionZ:
        transform.localPosition.z = v;
        break;
      case AnimatedProperty::ScaleX:
        transform.localScale.x = v;
        break;
      case AnimatedProperty::ScaleY:
        transform.localScale.y = v;
        break;
      case AnimatedProperty::ScaleZ:
        transform.localScale.z = v;
        break;
      case AnimatedProperty::RotationZ:
        transform.localEulerZ = v;
        break;
    }
  }
}

namespace {

// Names must match exactly; "rotation" and "rotation.z" mean the same property. `out` is left
// alone when the name is unknown.
bool propertyByName(const std::string& name, AnimatedProperty& out) {
  static constexpr std::pair<const char*, AnimatedProperty> kNames[] = {
      {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
      {"position.z", AnimatedProperty::PositionZ}, {"scale.x", AnimatedProperty::ScaleX},
      {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
      {"rotation", AnimatedProperty::RotationZ},   {"rotation.z", AnimatedProperty::RotationZ}};
  for (const auto& [n, p] : kNames)
    if (name == n) {
      out = p;
      return true;
    }
  return false;
}

// Only a leading "res:" is removed, so "res:anim/Dad" becomes "anim/Dad" and a path without it
// passes unchanged.
std::string stripRes(std::string path) {
  if (path.rfind("res:", 0) == 0) path.erase(0, 4);
  return path;
}

// [time, x] pairs or {"time": t, key: x} objects.
bool readTimed(const json& item, const char* key, float& time, const json*& value) {
  // `value` points into `item` rather than at a copy, so it is good only as long as `item` is. Its
  // type is left for the caller to check.
  if (item.is_array() && item.size() == 2 && animjson::asFloat(item[0], time)) {
    value = &item[1];
    return true;
  }
  if (item.is_object() && item.contains("time") && animjson::asFloat(item["time"], time) &&
      item.contains(key)) {
    value = &item[key];
    return true;
  }
  return false;
}

// The first key found decides the kind, in the order int, float, string, object, resource. A key
// whose value has the wrong type fails the event instead of trying the next one. With none of them
// the argument stays as it came, Kind::None for a new event, and that counts as success.
bool readEventArg(const json& item, AnimationEventArg& arg) {
  using Kind = AnimationEventArg::Kind;
  if (auto it = item.find("int"); it != item.end()) {
    if (!animjson::asInt(*it, arg.intValue)) return false;
    arg.kind = Kind::Int;
  } else if (auto f = item.find("float"); f != item.end()) {
    if (!animjson::asFloat(*f, arg.floatValue)) return false;
    arg.kind = Kind::Float;
  } else {
    static constexpr std::pair<const char*, Kind> kTexts[] = {
        {"string", Kind::String}, {"object", Kind::Object}, {"resource", Kind::Resource}};
    for (const auto& [key, kind] : kTexts) {
      auto s = item.find(key);
      if (s == item.end()) continue;
      if (!s->is_string()) return false;
      arg.kind = kind;
      arg.stringValue =
          kind == Kind::Resource ? stripRes(s->get<std::string>()) : s->get<std::string>();
      break;
    }
  }
  return true;
}

}  // namespace

bool readAnimationClip(const json& node, const std::string& where, const SpriteLookup& sprites,
                       AnimationClip& out) {
  if (!node.is_object()) {
    logError("Animation clip {}: expected an object, got {}", where, node.type_name());
    return false;
  }
  bool bad = false;
  // The name already in `out` is the fallback, which is how parseAnimationClip's name survives a
  // clip that gives none.
  out.name = animjson::text(node, "name", out.name, bad);
  // A negative length becomes 0.
  out.length = std::max(0.0f, animjson::number(node, "length", 0, bad));
  out.loop = animjson::boolean(node, "loop", false, bad);
  if (bad) logWarning("Animation clip {}: name, length or loop has the wrong type", where);

  bool listBad = false;
  if (const json* list = animjson::array(node, "sprites", listBad)) {
    for (const auto& item : *list) {
      float t = 0;
      const json* value = nullptr;
      // `value` is null until readTimed succeeds, so the order of these two tests matters.
      if (!readTimed(item, "sprite", t, value) || !value->is_string()) {
        logWarning("Animation clip {}: skipped a sprite frame {}", where, animjson::brief(item));
        continue;
      }
      SpriteFrame frame{t, stripRes(value->get<std::string>()), nullptr};
      if (sprites) frame.sprite = sprites(frame.path);
      // The frame is kept even without a sprite, so the later frames keep their indices and the
      // one before it still ends on time.
      if (!frame.sprite)
        logWarning("Animation clip {}: missing sprite '{}' at {}s", where, frame.path, t);
      out.sprites.push_back(std::move(frame));
    }
  }
  if (const json* list = animjson::array(node, "tracks", listBad)) {
    for (const auto& item : *list) {
      FloatTrack track;
      bool trackBad = false;
      const std::string property = animjson::text(item, "property", "", trackBad);
      const json* keys = animjson::array(item, "keys", trackBad);
      if (!propertyByName(property, track.property) || keys == nullptr) {
        logWarning("Animation clip {}: skipped a track with property '{}'", where, property);
        continue;
      }
      for (const auto& key : *keys) {
        float t = 0;
        const json* value = nullptr;
        float keyValue = 0;
        if (readTimed(key, "value", t, value) && animjson::asFloat(*value, keyValue))
          track.keys.push_back({t, keyValue});
        else
          logWarning("Animation clip {}: skipped a key {} of '{}'", where, animjson::brief(key),
                     property);
      }
      // Stable, so keys of equal time stay in file order: [1, 0] followed by [1, 5] still jumps
      // from 0 up to 5.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const FloatKey& a, const FloatKey& b) { return a.time < b.time; });
      out.tracks.push_back(std::move(track));
    }
  }
  if (const json* list = animjson::array(node, "events", listBad)) {
    for (const auto& item : *list) {
      AnimationEvent event;
      bool eventBad = false;
      event.time = animjson::number(item, "time", 0, eventBad);
      event.function = animjson::text(item, "function", "", eventBad);
      if (eventBad || event.function.empty() || !readEventArg(item, event.arg)) {
        logWarning("Animation clip {}: skipped an event {}", where, animjson::brief(item));
        continue;
      }
      out.events.push_back(std::move(event));
    }
  }
  if (listBad) logWarning("Animation clip {}: sprites, tracks or events is not a list", where);
  // Sorted only now, once everything has been appended. The lists of `out` are added to and not
  // emptied first, so callers pass a fresh clip.
  std::stable_sort(out.sprites.begin(), out.sprites.end(),
                   [](const SpriteFrame& a, const SpriteFrame& b) { return a.time < b.time; });
  std::stable_sort(
      out.events.begin(), out.events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return true;
}

std::shared_ptr<AnimationClip> parseAnimationClip(std::string_view text, const std::string& name,
                                                  const SpriteLookup& sprites) {
  json doc;
  std::string error;
  if (!animjson::parse(text, doc, error)) {
    logError("Animation clip '{}' is not valid JSON: {}", name, error);
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  // Text that is valid JSON but not an object, such as a list, also ends in an empty pointer.
  if (!readAnimationClip(doc, "'" + name + "'", sprites, *clip)) return nullptr;
  return clip;
}

}  // namespace engine
