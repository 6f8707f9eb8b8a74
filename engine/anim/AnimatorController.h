#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// An animator controller file (JSON), for example content/resources/anim/Example.json:
//
// { "parameters": [ { "name": "Idle", "type": "trigger" },
//                   { "name": "IdleSpeed", "type": "float", "default": 1 },
//                   { "name": "Hurt", "type": "bool" }, { "name": "Lane", "type": "int" } ],
//   "clips": [ { "name": "idle", "length": 0.5, "loop": true,
//                "sprites": [ [0, "chars/dad/idle0"], [0.25, "chars/dad/idle1"] ],
//                "tracks": [ { "property": "position.y", "keys": [ [0, 0], [0.5, 0.1] ] } ],
//                "events": [ { "time": 0.25, "function": "FocusCharacter", "int": 1 } ] } ],
//   "states": [ { "name": "Idle", "clip": "idle", "speed": 1, "speedParameter": "IdleSpeed" },
//               { "name": "Sing0", "clip": "sing0", "loop": false } ],
//   "defaultState": "Idle",
//   "transitions": [
//     { "from": "*", "to": "Sing0", "conditions": [ { "parameter": "Sing0" } ] },
//     { "from": "Sing0", "to": "Idle", "exitTime": 1, "duration": 0 } ] }
//
// Parameter types: "trigger", "float", "bool", "int". A state's "loop" defaults to its clip's.
// Property names: position.x/y/z, scale.x/y/z, rotation (z, degrees). An event passes one of
// "int", "float", "string", "object" (a path) or "resource" (a resource path).
// Condition modes: "if" (default: trigger set or bool true), "ifNot", "greater", "less",
// "equals", "notEqual", against "value". "from": "*" is any state. A transition needs all of
// its conditions and, when it has "exitTime", the state's normalised time to have reached it.
// "duration" is read but switches are immediate: sprite frames do not blend.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into clips, -1 for an empty state
  float speed = 1;
  bool loop = false;
  int speedParameter = -1;  // a float parameter multiplying the speed, or -1
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  bool canTransitionToSelf = true;  // for any-state transitions
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int findParameter(std::string_view parameterName) const;
  int findState(std::string_view stateName) const;
  int findClip(std::string_view clipName) const;
  const AnimationClip* clipOf(const AnimatorState& state) const;

  // Empty (logged with `name`) when the text is not JSON or has no usable state; single bad
  // entries are logged and skipped.
  static std::shared_ptr<AnimatorController> parse(std::string_view text, const std::string& name,
                                                   const SpriteLookup& sprites = {});
};

}  // namespace engine
