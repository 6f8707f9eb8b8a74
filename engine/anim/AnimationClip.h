#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>  // the readers include the whole library
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

struct Sprite;
class Transform;

// A local transform value a float track drives.
enum class AnimatedProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ };

struct FloatKey {
  float time = 0;
  float value = 0;
};

struct FloatTrack {
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<FloatKey> keys;  // sorted by time

  // Linear between keys, held before the first and after the last.
  float sample(float time) const;
};

struct SpriteFrame {
  float time = 0;
  std::string path;
  std::shared_ptr<Sprite> sprite;  // empty when the sprite could not be loaded
};

// A clip of an animator controller or of a legacy animation.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<SpriteFrame> sprites;  // sorted by time
  std::vector<FloatTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time

  // Index of the frame shown at `time`, or -1 before the first.
  int spriteFrameAt(float time) const;
  void applyTracks(Transform& transform, float time) const;
};

using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

// Reads one clip object (see AnimatorController.h for the shape). Problems are logged with
// `where`; a clip is still made from the parts that make sense. False only when `node` is not
// an object.
bool readAnimationClip(const nlohmann::json& node, const std::string& where,
                       const SpriteLookup& sprites, AnimationClip& out);

// A clip file on its own, for legacy animations. Empty (logged) when the text is unusable.
std::shared_ptr<AnimationClip> parseAnimationClip(std::string_view text, const std::string& name,
                                                  const SpriteLookup& sprites);

}  // namespace engine
