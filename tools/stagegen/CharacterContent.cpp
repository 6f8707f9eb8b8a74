/*
 * Turns a character look into the files the game loads: a packed sprite sheet, icons, an animator
 * controller, single clips and an object template. Frames are drawn, packed under short names and
 * written, and the controller then refers to them by the same names, so the small name helpers are
 * what holds sprites and clips together. The object in turn refers to the controller, clips and
 * icons by path, which works only if writeCharacter has written them for the same look.
 */
#include "tools/stagegen/CharacterContent.h"

namespace stagegen {

namespace {

// Matches the directions 0 to 3 of PoseSpec; the number also becomes the suffix of frame, clip,
// state and parameter names.
constexpr int kDirections = 4;
// 4 of 104 pixels, about 0.0385 of the height, is where drawCharacter puts the ground. With
// another value the feet would float above the character's position or sink below it.
constexpr double kFootPivotY = 4.0 / kCharacterFrameHeight;  // the sole of the feet

std::string folderOf(const CharacterLook& look) { return "chars/" + look.id; }
// Used both when packing and when building clips, so the two cannot disagree. Direction 2 with
// frame 1 gives "sing2b".
std::string singFrame(int d, int f) { return "sing" + std::to_string(d) + (f == 0 ? "a" : "b"); }
std::string missFrame(int d) { return "miss" + std::to_string(d); }

Json frames(const std::string& folder, std::initializer_list<std::pair<double, std::string>> list) {
  Json out = Json::array();
  // Each entry becomes a two-element array of time and sprite reference, in the order given.
  for (const auto& [t, name] : list) out.push_back({t, res(folder + "/" + name)});
  return out;
}

Json clip(const std::string& name, double length, bool loop, Json sprites) {
  Json c;
  c["name"] = name;
  c["length"] = length;
  c["loop"] = loop;
  c["sprites"] = std::move(sprites);
  return c;
}

Json parameter(const std::string& name, const char* type) {
  Json p;
  p["name"] = name;
  p["type"] = type;
  // Floats here are speeds, so they start at 1; triggers get no default. The conversion to a
  // string makes this compare the text and not the pointers.
  if (std::string(type) == "float") p["default"] = 1;
  return p;
}

Json state(const std::string& name, const std::string& clipName,
           const std::string& speedParameter = "") {
  Json s;
  s["name"] = name;
  s["clip"] = clipName;
  // The key is left out altogether when the state has no speed parameter.
  if (!speedParameter.empty()) s["speedParameter"] = speedParameter;
  return s;
}

Json onTrigger(const std::string& from, const std::string& to, const std::string& trigger) {
  Json t;
  t["from"] = from;
  t["to"] = to;
  t["conditions"] = Json::array({Json{{"parameter", trigger}}});
  return t;
}

Json atEnd(const std::string& from, const std::string& to) {
  Json t;
  t["from"] = from;
  t["to"] = to;
  // An exit time of 1 is the end of the clip, so no trigger is needed.
  t["exitTime"] = 1;
  return t;
}

// Short poses return to idle when their clip ends; a held pose loops until its end trigger.
// The beat's idle trigger restarts only the idle state, so it never cuts a pose short: a
// pending one is taken when the pose has gone back to idle.
Json controllerFor(const std::string& folder) {
  // The names built here must agree across all four lists, since states find clips and transitions
  // find states and triggers by name alone. With four directions the result holds 22 parameters,
  // 17 clips, 17 states and 29 transitions.
  Json parameters = Json::array({parameter("Idle", "trigger"), parameter("IdleSpeed", "float")});
  Json clips = Json::array();
  Json states = Json::array();
  Json transitions = Json::array();
  clips.push_back(clip("idle", 0.5, false, frames(folder, {{0.0, "idle0"}, {0.25, "idle1"}})));
  states.push_back(state("Idle", "idle", "IdleSpeed"));
  for (int d = 0; d < kDirections; ++d) {
    const std::string n = std::to_string(d);
    for (const char* word : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
      parameters.push_back(parameter(word + n, "trigger"));
    parameters.push_back(parameter("SingLongSpeed" + n, "float"));
    // The short and the held pose share two frames but not their timing: here the settling frame
    // stays from 0.12 to 0.45, while the looping clip below ends at 0.24 and so gives each frame
    // 0.12.
    clips.push_back(clip("sing" + n, 0.45, false,
                         frames(folder, {{0.0, singFrame(d, 0)}, {0.12, singFrame(d, 1)}})));
    clips.push_back(clip("singlong" + n, 0.24, true,
                         frames(folder, {{0.0, singFrame(d, 0)}, {0.12, singFrame(d, 1)}})));
    clips.push_back(clip("singend" + n, 0.15, false, frames(folder, {{0.0, singFrame(d, 1)}})));
    clips.push_back(clip("miss" + n, 0.45, false, frames(folder, {{0.0, missFrame(d)}})));
    states.push_back(state("Sing" + n, "sing" + n));
    states.push_back(state("SingLongStart" + n, "singlong" + n, "SingLongSpeed" + n));
    states.push_back(state("SingLongEnd" + n, "singend" + n));
    states.push_back(state("MissNote" + n, "miss" + n));
    // These start from "*" and not from a named state, so a new note can interrupt a pose that is
    // still playing. State and trigger share one name.
    for (const char* word : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
      transitions.push_back(onTrigger("*", word + n, word + n));
    // SingLongStart is left out on purpose: with an exit at its clip's end, a held note would fall
    // back to idle after one round of the loop.
    for (const char* word : {"Sing", "SingLongEnd", "MissNote"})
      transitions.push_back(atEnd(word + n, "Idle"));
  }
  transitions.push_back(onTrigger("Idle", "Idle", "Idle"));
  Json doc;
  doc["parameters"] = std::move(parameters);
  doc["clips"] = std::move(clips);
  doc["states"] = std::move(states);
  doc["defaultState"] = "Idle";
  doc["transitions"] = std::move(transitions);
  return doc;
}

}  // namespace

Json characterNode(const CharacterLook& look, bool isPlayerTemplate, const std::string& name,
                   const std::string& objectPath, int sortingOrder) {
  const std::string folder = folderOf(look);
  Json animator;
  animator["type"] = "Animator";
  animator["controller"] = res(folder + "/anim");
  Json character;
  character["type"] = "Character";
  // Refers to the Animator on the same object by its path, so `objectPath` must be where the node
  // really ends up in its document.
  character["animator"] = "@" + objectPath + "#Animator";
  character["idleClip"] = res(folder + "/clips/idle");
  Json holds = Json::array();
  // The position in this array is the direction, so the order must stay 0 to 3.
  for (int d = 0; d < kDirections; ++d)
    holds.push_back(res(folder + "/clips/singlong" + std::to_string(d)));
  character["singLongClip"] = std::move(holds);
  character["idleSpeedScale"] = 1;
  character["icon"] = res(folder + "/icon");
  character["iconDie"] = res(folder + "/icon-die");
  character["offsetShowCam"] = 1;
  character["isPlayerTemplate"] = isPlayerTemplate;
  character["characterSelectionScale"] = 1;
  character["focusScale"] = 1;
  // Shows the first idle frame as the starting sprite.
  return objectNode(name, Json::array({spriteRenderer(folder + "/idle0", sortingOrder),
                                       std::move(animator), std::move(character)}));
}

void writeCharacter(ContentWriter& out, const CharacterLook& look, bool isPlayerTemplate) {
  const std::string folder = folderOf(look);
  // Room for seven frames, each with a spare pixel: 7 * 81 = 567 for the standard width. That is
  // half of the fourteen frames, two idle ones and three for each direction.
  SheetPacker packer(7 * (characterFrameWidth(look) + 1));
  auto add = [&](const std::string& name, const PoseSpec& pose) {
    // The pivot is halfway across because the body stands in the middle of the frame, also when
    // the frame is wider than usual.
    packer.add(name, drawCharacter(look, pose), 0.5, kFootPivotY, kCharacterPixelsPerUnit);
  };
  add("idle0", {PoseKind::Idle, 0, 0});
  add("idle1", {PoseKind::Idle, 0, 1});
  for (int d = 0; d < kDirections; ++d) {
    add(singFrame(d, 0), {PoseKind::Sing, d, 0});
    add(singFrame(d, 1), {PoseKind::Sing, d, 1});
    add(missFrame(d), {PoseKind::Miss, d, 0});
  }
  out.sheet(folder, "sheet", packer);
  out.png(folder + "/icon", drawIcon(look, false));
  out.png(folder + "/icon-die", drawIcon(look, true));
  out.png("icons/" + look.id, drawSelectionIcon(look));

  const Json controller = controllerFor(folder);
  out.json(folder + "/anim", controller);
  // The character reads clip lengths from clip files of their own: the idle clip and one hold
  // clip per direction, the same clips its controller plays.
  for (const Json& c : controller["clips"]) {
    const std::string name = c["name"];
    // The rfind call tests for a prefix. It accepts "singlong0" to "singlong3" but not "sing0" or
    // "singend0", so five clip files are written.
    if (name == "idle" || name.rfind("singlong", 0) == 0) out.json(folder + "/clips/" + name, c);
  }
  // The template is the root object of its own document, so its name and its object path are both
  // the id.
  out.json(folder, characterNode(look, isPlayerTemplate, look.id, look.id, 10));
}

}  // namespace stagegen
