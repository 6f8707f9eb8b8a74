/*
 * Turns a JSON description into a controller whose parts refer to one another by index. parse
 * checks that the text holds an object, fills the four lists through the read helpers and then
 * settles the default state. A reader logs and leaves out an entry it cannot use and goes on with
 * the rest, while a parameter or state with a bad optional value is kept with a fallback. Because
 * names are resolved to indices here, the lists must keep their order afterwards.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/JsonRead.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// The three lookups scan from the front and return the first match, or -1. Clip names are not
// checked for repeats here, so the earliest of two equal ones is found.
int AnimatorController::findParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findClip(std::string_view clipName) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) return static_cast<int>(i);
  return -1;
}

// The pointer leads into clips, so it holds only while the controller lives and clips is not
// resized. An index of -1 or past the end gives null, which playback takes as no clip.
const AnimationClip* AnimatorController::clipOf(const AnimatorState& state) const {
  if (state.clip < 0 || static_cast<size_t>(state.clip) >= clips.size()) return nullptr;
  return &clips[static_cast<size_t>(state.clip)];
}

namespace {

// Matches the exact word, case included, and leaves out untouched when it returns false.
bool parameterType(const std::string& text, AnimatorParameterType& out) {
  if (text == "float")
    out = AnimatorParameterType::Float;
  else if (text == "int")
    out = AnimatorParameterType::Int;
  else if (text == "bool")
    out = AnimatorParameterType::Bool;
  else if (text == "trigger")
    out = AnimatorParameterType::Trigger;
  else
    return false;
  return true;
}

bool conditionMode(const std::string& text, ConditionMode& out) {
  static constexpr std::pair<const char*, ConditionMode> kModes[] = {
      {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
      {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
  for (const auto& [n, m] : kModes)
    if (text == n) {
      out = m;
      return true;
    }
  return false;
}

void readParameters(const json& doc, AnimatorController& c) {
  bool bad = false;
  const json* list = animjson::array(doc, "parameters", bad);
  if (bad) logWarning("Animator controller '{}': parameters is not a list", c.name);
  if (list == nullptr) return;
  for (const auto& item : *list) {
    AnimatorParameter p;
    bool itemBad = false;
    p.name = animjson::text(item, "name", "", itemBad);
    const std::string type = animjson::text(item, "type", "float", itemBad);
    if (itemBad || p.name.empty() || !parameterType(type, p.type)) {
      logWarning("Animator controller '{}': skipped parameter {}", c.name, animjson::brief(item));
      continue;
    }
    // Compared with the parameters accepted so far, so the first declaration wins and names stay
    // unique.
    if (c.findParameter(p.name) >= 0) {
      logWarning("Animator controller '{}': parameter '{}' declared twice", c.name, p.name);
      continue;
    }
    // Read as a number for every type, with a JSON true or false counting as 1 or 0. For an int,
    // 2.7 becomes 2, while 3000000000 is refused and leaves 0.
    p.defaultFloat = animjson::number(item, "default", 0, itemBad);
    // Out of int range the int default is refused rather than converted (undefined).
    if (p.defaultFloat > -2147483648.0f && p.defaultFloat < 2147483648.0f)
      p.defaultInt = static_cast<int>(p.defaultFloat);
    else if (p.type == AnimatorParameterType::Int)
      itemBad = true;
    // A trigger starts unset whatever its default says, so binding a controller does not fire it.
    p.defaultBool = p.type != AnimatorParameterType::Trigger &&
                    animjson::boolean(item, "default", false, itemBad);
    // A bad default costs only the default; the parameter itself is still added, so states and
    // conditions can refer to it.
    if (itemBad) logWarning("Animator controller '{}': default of '{}' ignored", c.name, p.name);
    c.parameters.push_back(std::move(p));
  }
}

void readClips(const json& doc, AnimatorController& c, const SpriteLookup& sprites) {
  bool bad = false;
  const json* list = animjson::array(doc, "clips", bad);
  if (bad) logWarning("Animator controller '{}': clips is not a list", c.name);
  if (list == nullptr) return;
  for (size_t i = 0; i < list->size(); ++i) {
    AnimationClip clip;
    // The preset name uses the position in the file, so a skipped entry does not shift it: with
    // entry 0 refused, entry 1 is still preset to clip1 though it is stored at index 0.
    clip.name = "clip" + std::to_string(i);
    if (readAnimationClip((*list)[i], "'" + c.name + "' clip " + std::to_string(i), sprites, clip))
      c.clips.push_back(std::move(clip));
  }
}

void readStates(const json& doc, AnimatorController& c) {
  bool bad = false;
  const json* list = animjson::array(doc, "states", bad);
  if (bad) logWarning("Animator controller '{}': states is not a list", c.name);
  if (list == nullptr) return;
  for (const auto& item : *list) {
    AnimatorState s;
    bool itemBad = false;
    s.name = animjson::text(item, "name", "", itemBad);
    // An entry that is not an object reads as having no name, so it is skipped here as well.
    if (itemBad || s.name.empty() || c.findState(s.name) >= 0) {
      logWarning("Animator controller '{}': skipped state {}", c.name, animjson::brief(item));
      continue;
    }
    const std::string clip = animjson::text(item, "clip", "", itemBad);
    // A state naming an unknown clip is kept with -1: it can still be entered and left, but plays
    // nothing.
    s.clip = clip.empty() ? -1 : c.findClip(clip);
    if (!clip.empty() && s.clip < 0)
      logWarning("Animator controller '{}': state '{}' names unknown clip '{}'", c.name, s.name,
                 clip);
    // Resolved before loop is read, because the clip's own flag is the fallback for the state's.
    const AnimationClip* played = c.clipOf(s);
    s.loop = animjson::boolean(item, "loop", played != nullptr && played->loop, itemBad);
    s.speed = animjson::number(item, "speed", 1, itemBad);
    const std::string multiplier = animjson::text(item, "speedParameter", "", itemBad);
    if (!multiplier.empty()) {
      s.speedParameter = c.findParameter(multiplier);
      // The animator reads the float field at this index without checking the type, so anything
      // but a float parameter is turned into -1, which means a multiplier of 1.
      if (s.speedParameter < 0 || c.parameters[static_cast<size_t>(s.speedParameter)].type !=
                                      AnimatorParameterType::Float) {
        logWarning("Animator controller '{}': state '{}' speed parameter '{}' is not a float",
                   c.name, s.name, multiplier);
        s.speedParameter = -1;
      }
    }
    if (itemBad) logWarning("Animator controller '{}': state '{}' has bad fields", c.name, s.name);
    c.states.push_back(std::move(s));
  }
}

// On success the parameter index is valid, which Animator::conditionsHold relies on without a
// check. On failure out may be half filled, and the caller drops it.
bool readCondition(const json& item, const AnimatorController& c, AnimatorCondition& out) {
  bool bad = false;
  const std::string parameter = animjson::text(item, "parameter", "", bad);
  const std::string mode = animjson::text(item, "mode", "if", bad);
  out.threshold = animjson::number(item, "value", 0, bad);
  out.parameter = c.findParameter(parameter);
  return !bad && out.parameter >= 0 && conditionMode(mode, out.mode);
}

void readTransitions(const json& doc, AnimatorController& c) {
  bool bad = false;
  const json* list = animjson::array(doc, "transitions", bad);
  if (bad) logWarning("Animator controller '{}': transitions is not a list", c.name);
  if (list == nullptr) return;
  for (const auto& item : *list) {
    AnimatorTransition t;
    bool itemBad = false;
    const std::string from = animjson::text(item, "from", "*", itemBad);
    const std::string to = animjson::text(item, "to", "", itemBad);
    t.from = from == "*" ? -1 : c.findState(from);
    t.to = c.findState(to);
    const json* conditions = animjson::array(item, "conditions", itemBad);
    if (conditions != nullptr)
      for (const auto& cond : *conditions) {
        AnimatorCondition parsed;
        // One bad condition rejects the whole transition, since leaving out just that condition
        // would let it fire more easily than written.
        if (!readCondition(cond, c, parsed)) {
          itemBad = true;
          break;
        }
        t.conditions.push_back(parsed);
      }
    t.hasExitTime = item.is_object() && item.contains("exitTime");
    t.exitTime = animjson::number(item, "exitTime", 1, itemBad);
    t.duration = animjson::number(item, "duration", 0, itemBad);
    t.canTransitionToSelf = animjson::boolean(item, "canTransitionToSelf", true, itemBad);
    // findState also answers -1, the mark for any state, so a misspelt "from" has to be refused
    // here or it would apply everywhere. A transition with neither conditions nor exit time would
    // hold at every check, so it is refused too.
    if (itemBad || t.to < 0 || (from != "*" && t.from < 0) ||
        (t.conditions.empty() && !t.hasExitTime)) {
      logWarning("Animator controller '{}': skipped transition {}", c.name, animjson::brief(item));
      continue;
    }
    c.transitions.push_back(std::move(t));
  }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view text,
                                                              const std::string& name,
                                                              const SpriteLookup& sprites) {
  json doc;
  std::string error;
  if (!animjson::parse(text, doc, error) || !doc.is_object()) {
    logError("Animator controller '{}' is not a JSON object{}", name,
             error.empty() ? "" : ": " + error);
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  // States look up clips and parameters, and transitions look up states and parameters, so the
  // lists have to be filled in this order.
  readParameters(doc, *c);
  readClips(doc, *c, sprites);
  readStates(doc, *c);
  readTransitions(doc, *c);
  bool bad = false;
  const std::string first = c->states.empty() ? "" : c->states.front().name;
  const std::string wanted = animjson::text(doc, "defaultState", first, bad);
  // With states present the result is a valid index, falling back to 0. A controller without
  // states is still returned, with -1, and binding it clears the playback.
  c->defaultState = c->findState(wanted);
  if (c->states.empty()) {
    logWarning("Animator controller '{}' has no states", name);
    c->defaultState = -1;
  } else if (c->defaultState < 0) {
    logWarning("Animator controller '{}': default state '{}' unknown, using '{}'", name, wanted,
               first);
    c->defaultState = 0;
  }
  return c;
}

}  // namespace engine
