/*
 * Builds the stage templates as JSON and draws the art they share. A template is one tree under
 * the node Stage, and its MapData component reaches the characters, cards, speakers and judgement
 * texts through strings such as @Stage/Player#Character. The art step packs sprites and writes
 * controllers into folders, which the templates then name by folder and sprite. Since strings join
 * the two halves, a node, sprite or controller can only be renamed together with the references to
 * it.
 */
#include "tools/stagegen/StageContent.h"

#include "tools/stagegen/CharacterContent.h"
#include "tools/stagegen/StageArt.h"
#include "tools/stagegen/StageCues.h"
#include "tools/stagegen/StoryContent.h"
#include "tools/stagegen/VideoContent.h"

namespace stagegen {

namespace {

// The shared folder. Cards, judgement words, cue sprites and controllers come from here whatever
// look a stage has; the background and the beat prop come from the look's own folder.
const std::string kArt = "maps/default-map";
constexpr const char* kRoot = "Stage";
constexpr double kCardY = 2.2;
constexpr double kSideX = 2.1;
constexpr double kSpeakerX = 3.9;
// Where the middle of the screen is on the stage while it faces the player.
constexpr double kFacingPlayerX = 1.1;
// Opponent notes cost nothing: a long opponent stretch must not end a flawless run.
constexpr double kEnemyDamage = 0.0;

// Puts the stage root in front of a path, so at("Player#Character") gives Stage/Player#Character.
// Callers add the leading @ that marks a reference.
std::string at(const std::string& path) { return std::string(kRoot) + "/" + path; }

// Keys are written in the order given, as [time, value] pairs, and the callers list them by rising
// time: {0, 1} and {0.2, 2} become [[0, 1], [0.2, 2]].
Json track(const char* property, std::initializer_list<std::pair<double, double>> keys) {
  Json t;
  t["property"] = property;
  t["keys"] = Json::array();
  for (const auto& [time, value] : keys) t["keys"].push_back({time, value});
  return t;
}

// `kind` is the name of the field that holds the argument, so it has to fit the value: "int" goes
// with a number and "resource" with a sound path.
Json event(double time, const char* function, const char* kind, Json value) {
  Json e;
  e["time"] = time;
  e["function"] = function;
  e[kind] = std::move(value);
  return e;
}

// A one-state controller that plays `clip` once.
Json playOnce(Json clip) {
  Json doc;
  Json state;
  state["name"] = "Play";
  // The name is copied before the clip is moved into the list below; read after the move, it would
  // no longer name the clip.
  state["clip"] = clip["name"];
  doc["clips"] = Json::array({std::move(clip)});
  doc["states"] = Json::array({std::move(state)});
  doc["defaultState"] = "Play";
  return doc;
}

// The base of the three cards: one sprite from time 0, and empty track and event lists for the
// callers to replace. The length is set apart from the keys, so a clip can outlast them: the clear
// card settles at 0.35 but its clip runs to 1.6.
Json cardClip(const char* name, double length, const std::string& sprite) {
  Json c;
  c["name"] = name;
  c["length"] = length;
  c["sprites"] = Json::array({Json::array({0, res(kArt + "/" + sprite)})});
  c["tracks"] = Json::array();
  c["events"] = Json::array();
  return c;
}

// The intro slides a "ready?" card in, punches "go!" and slides it out, counting in.
Json introController() {
  Json c = cardClip("intro", 1.8, "card-ready");
  // The second sprite key swaps the art at 1.0, the moment the last count-in sound plays and the
  // scale punch starts. The three times have to move together.
  c["sprites"].push_back({1.0, res(kArt + "/card-go")});
  // The card comes in from -7, rests at 0 between 0.3 and 1.45, and reaches 7 just as the 1.8 s
  // clip ends. Of the three cards only this one animates x; the other two keep the x their node is
  // placed at.
  c["tracks"] = Json::array({track("position.x", {{0, -7}, {0.3, 0}, {1.45, 0}, {1.8, 7}}),
                             track("scale.x", {{0, 1}, {1.0, 1}, {1.05, 1.3}, {1.2, 1}}),
                             track("scale.y", {{0, 1}, {1.0, 1}, {1.05, 1.3}, {1.2, 1}})});
  c["events"] = Json::array({event(0, "FocusCharacter", "int", 0),
                             event(0, "PlaySound", "resource", "Audio/intro3"),
                             event(0.5, "PlaySound", "resource", "Audio/intro2"),
                             event(1.0, "PlaySound", "resource", "Audio/intro1")});
  return playOnce(std::move(c));
}

Json clearController() {
  Json c = cardClip("clear", 1.6, "card-clear");
  // Starting from scale 0 makes the card grow out of nothing, overshoot to 1.25 and settle at 1.
  // There is no position track, so the placed position stands.
  c["tracks"] = Json::array({track("scale.x", {{0, 0}, {0.2, 1.25}, {0.35, 1}}),
                             track("scale.y", {{0, 0}, {0.2, 1.25}, {0.35, 1}})});
  c["events"] = Json::array({event(0, "FocusCharacter", "int", 1),
                             event(0, "PlaySound", "resource", "Audio/confirmMenu")});
  return playOnce(std::move(c));
}

Json loseController() {
  Json c = cardClip("lose", 1.6, "card-lose");
  // The fall ends on kCardY, the height animationObject gives the node as well. The shake starts
  // at 0.3, when the card lands and the miss sound plays, and dies down through -8, 8, -4 and 0.
  c["tracks"] =
      Json::array({track("position.y", {{0, 6}, {0.3, kCardY}}),
                   track("rotation", {{0.3, 0}, {0.4, -8}, {0.5, 8}, {0.6, -4}, {0.7, 0}})});
  c["events"] = Json::array({event(0, "FocusCharacter", "int", 1),
                             event(0.3, "PlaySound", "resource", "Audio/missnote2")});
  return playOnce(std::move(c));
}

// The speakers punch out on every beat and settle.
Json speakerController() {
  // This clip has no tracks, so nothing in it sets the scale. The pulse has to end at scale 1
  // itself, or the prop would rest at the wrong size.
  Json rest;
  rest["name"] = "rest";
  rest["length"] = 0.1;
  Json pulse;
  pulse["name"] = "pulse";
  pulse["length"] = 0.2;
  pulse["tracks"] = Json::array(
      {track("scale.x", {{0, 1.12}, {0.2, 1}}), track("scale.y", {{0, 1.12}, {0.2, 1}})});
  Json doc;
  doc["parameters"] = Json::array({Json{{"name", "Beat"}, {"type", "trigger"}}});
  doc["clips"] = Json::array({std::move(rest), std::move(pulse)});
  doc["states"] = Json::array(
      {Json{{"name", "Rest"}, {"clip", "rest"}}, Json{{"name", "Pulse"}, {"clip", "pulse"}}});
  doc["defaultState"] = "Rest";
  // The source "*" accepts a Beat in Pulse as well as in Rest, so a beat that comes during a pulse
  // still counts. The way back needs no parameter: exitTime 1 leaves Pulse once its 0.2 s clip has
  // played through.
  doc["transitions"] = Json::array(
      {Json{{"from", "*"}, {"to", "Pulse"}, {"conditions", Json::array({{{"parameter", "Beat"}}})}},
       Json{{"from", "Pulse"}, {"to", "Rest"}, {"exitTime", 1}}});
  return doc;
}

// The name serves twice, as the sprite's name in the sheet and as the last part of the path
// speaker() asks for. Speaker leaves the switch and shares the final return.
const char* propName(BeatProp prop) {
  switch (prop) {
    case BeatProp::Drum:
      return "drum";
    case BeatProp::Buoy:
      return "buoy";
    case BeatProp::StoneLantern:
      return "stone-lantern";
    case BeatProp::Speaker:
      break;
  }
  return "speaker";
}

void writeArt(ContentWriter& out) {
  for (const StageLook& look : stageLooks()) {
    const std::string folder = "maps/" + look.art;
    SheetPacker background(kBackgroundWidth);
    // Templates ask for maps/<art>/background, which ends in this sprite's name; the sheet's own
    // name is not part of the reference.
    background.add("background", drawBackground(look), 0.5, 0.5, kBackgroundPixelsPerUnit);
    out.sheet(folder, "background-sheet", background);
    if (folder == kArt) continue;  // the city's prop is in the shared sheet below
    SheetPacker prop(64);
    // The second anchor value is 0.0 where the cards have 0.5, so the prop stands on the point it
    // is placed at, the floor line, instead of being centred on it.
    prop.add(propName(look.prop), drawBeatProp(look.prop), 0.5, 0.0, 30);
    out.sheet(folder, "props", prop);
  }

  SheetPacker props(512);
  // This sprite also serves the look skipped in the loop, so the look that uses the shared folder
  // must have Speaker as its prop. With another prop there, speaker() would ask for a name this
  // sheet does not hold.
  props.add("speaker", drawBeatProp(BeatProp::Speaker), 0.5, 0.0, 30);
  props.add("card-ready", drawCard("SẴN SÀNG?", Rgba{76, 132, 232, 255}), 0.5, 0.5,
            kCardPixelsPerUnit);
  props.add("card-go", drawCard("NÀO!", Rgba{232, 96, 120, 255}), 0.5, 0.5, kCardPixelsPerUnit);
  props.add("card-clear", drawCard("QUA MÀN!", Rgba{240, 180, 40, 255}), 0.5, 0.5,
            kCardPixelsPerUnit);
  props.add("card-lose", drawCard("ÔI KHÔNG!", Rgba{120, 90, 160, 255}), 0.5, 0.5,
            kCardPixelsPerUnit);
  // The four texts have to stay equal to those in judgementCanvas, which measures each word again
  // to size its image.
  props.add("word-perfect", drawWord("TUYỆT!", Rgba{255, 214, 64, 255}), 0.5, 0.5, 100);
  props.add("word-good", drawWord("TỐT", Rgba{120, 224, 96, 255}), 0.5, 0.5, 100);
  props.add("word-cool", drawWord("KHÁ", Rgba{96, 190, 255, 255}), 0.5, 0.5, 100);
  props.add("word-bad", drawWord("TỆ", Rgba{170, 160, 180, 255}), 0.5, 0.5, 100);
  addCueArt(props);
  out.sheet(kArt, "props", props);

  // These file names are the ones that animationObject, speaker and lanternCueNodes ask for under
  // the same folder.
  out.json(kArt + "/intro", introController());
  out.json(kArt + "/clear", clearController());
  out.json(kArt + "/lose", loseController());
  out.json(kArt + "/speaker", speakerController());
  out.json(kArt + "/moon-glow", moonGlowClip());
}

// Builds a card that starts inactive and is named in one of MapData's animation lists. The height
// is the same for all cards; x moves the end cards towards the player's side.
Json animationObject(const std::string& name, const std::string& sprite,
                     const std::string& controller, double x = 0) {
  Json animator;
  animator["type"] = "Animator";
  animator["controller"] = res(kArt + "/" + controller);
  Json node = objectNode(name, Json::array({spriteRenderer(kArt + "/" + sprite, 200),
                                            std::move(animator), Json{{"type", "AnimationTool"}}}));
  node = placed(std::move(node), x, kCardY);
  node["active"] = false;
  return node;
}

// `name` must belong to a direct child of the stage root, because the tick finds its own Animator
// through at(name). It passes each beat on as the Beat trigger declared in speakerController, so a
// drum or a buoy pulses just as a speaker does.
Json speaker(const std::string& name, double x, const StageLook& look) {
  Json animator;
  animator["type"] = "Animator";
  animator["controller"] = res(kArt + "/speaker");
  Json tick;
  tick["type"] = "AnimationTick";
  tick["animators"] = Json::array({"@" + at(name) + "#Animator"});
  tick["triggerName"] = "Beat";
  const std::string sprite = "maps/" + look.art + "/" + propName(look.prop);
  return placed(objectNode(name, Json::array({spriteRenderer(sprite, -40), std::move(animator),
                                              std::move(tick)})),
                x, kFloorY);
}

Json judgementCanvas() {
  struct Word {
    const char* name;
    const char* sprite;
    const char* text;
  };
  const Word words[] = {{"Perfect", "word-perfect", "TUYỆT!"},
                        {"Good", "word-good", "TỐT"},
                        {"Cool", "word-cool", "KHÁ"},
                        {"Bad", "word-bad", "TỆ"}};
  Json children = Json::array();
  for (const Word& w : words) {
    Json image;
    image["type"] = "Image";
    image["sprite"] = res(kArt + "/" + w.sprite);
    image["raycastTarget"] = false;
    Json node = objectNode(w.name, Json::array({std::move(image)}));
    // Only the size of this second drawing is used, so the colour can stay empty. The rect gets
    // two units per pixel: a picture of 90 by 20 would give 180 by 40.
    const Canvas picture = drawWord(w.text, Rgba{});
    node["rect"] = rect(0, 150, picture.width() * 2.0, picture.height() * 2.0);
    // The four words share one spot, so they all start hidden.
    node["active"] = false;
    children.push_back(std::move(node));
  }
  Json text;
  text["type"] = "Text";
  text["text"] = "";
  text["fontSize"] = 30;
  text["alignment"] = 4;
  text["raycastTarget"] = false;
  Json combo = objectNode("Combo", Json::array({std::move(text)}));
  combo["rect"] = rect(0, 100, 320, 44);
  children.push_back(std::move(combo));

  Json canvas{{"type", "Canvas"}, {"sortingOrder", 5}};
  Json scaler{{"type", "CanvasScaler"},
              {"uiScaleMode", 1},
              {"referenceResolution", {540, 960}},
              {"matchWidthOrHeight", 0}};
  Json effect;
  effect["type"] = "TextScoreBonusEffect";
  effect["colorEffectBad"] = "#B4AABE";
  // The cool, good and perfect colours repeat those given to drawWord: #60BEFF is 96, 190, 255, as
  // for word-cool. A new word colour has to be changed in both places.
  effect["colorEffectCool"] = "#60BEFF";
  effect["colorEffectGood"] = "#78E060";
  effect["colorEffectPerfect"] = "#FFD640";
  effect["gTextBad"] = "@" + at("Judgement/Bad");
  effect["gTextCool"] = "@" + at("Judgement/Cool");
  effect["gTextGood"] = "@" + at("Judgement/Good");
  effect["gTextPerfect"] = "@" + at("Judgement/Perfect");
  effect["mainText"] = "@" + at("Judgement/Combo#Text");
  return objectNode(
      "Judgement",
      Json::array({std::move(canvas), std::move(scaler), Json{{"type", "CanvasScaleMatchModifier"}},
                   Json{{"type", "CanvasHelper"}}, std::move(effect)}),
      std::move(children));
}

// `look` is read without a test, so it must point at a look; the default is the first one. MapData
// is built after the children but refers to them by name, so a renamed child needs its new name
// there too.
Json stageDocument(const StageCast& cast, const StageFile& file) {
  const Rgba tint = file.tint;
  // Sorting runs from back to front: background -100, moon cue -70, lantern cue -60, beat props
  // -40, cards 200.
  Json background = spriteRenderer("maps/" + file.look->art + "/background", -100);
  // Bytes become fractions, so 255 gives 1.0 and the default white leaves the picture as drawn.
  // The tint's own alpha is not used.
  background["color"] = {tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, 1.0};
  Json children = Json::array();
  children.push_back(objectNode("Background", Json::array({std::move(background)})));
  children.push_back(speaker("SpeakerLeft", -kSpeakerX, *file.look));
  children.push_back(speaker("SpeakerRight", kSpeakerX, *file.look));
  children.push_back(
      placed(characterNode(cast.girlfriend, false, "Girlfriend", at("Girlfriend"), 5), 0,
             kFloorY + 0.35, 0.85));
  children.push_back(placed(characterNode(cast.opponent, false, "Opponent", at("Opponent"), 10),
                            -kSideX, kFloorY));
  children.push_back(
      placed(characterNode(cast.player, true, "Player", at("Player"), 12), kSideX, kFloorY));
  children.push_back(animationObject("Intro", "card-ready", "intro"));
  // The clear and lose cards play while the stage faces the player: they stand towards the
  // player's side, so they show whole on the screen.
  children.push_back(animationObject("Clear", "card-clear", "clear", kFacingPlayerX));
  children.push_back(animationObject("Lose", "card-lose", "lose", kFacingPlayerX));
  children.push_back(judgementCanvas());
  if (file.lanternCue)
    for (Json& cue : lanternCueNodes(kRoot, kArt)) children.push_back(std::move(cue));
  if (file.dialogue) children.push_back(stageDialogueNode(kRoot));
  // Zero is a valid time, and the negative default leaves both nodes out. They belong together:
  // the second opens the game that the first one holds.
  if (file.letterGameAt >= 0) {
    children.push_back(letterGameNode(kRoot));
    children.push_back(letterCueNode(kRoot, file.letterGameAt));
  }
  // The tempo alone decides whether a stage has videos. writeStages tests the same condition
  // before it writes them, so the two tests have to stay alike.
  const bool video = file.videoBpm > 0;
  if (video) {
    children.push_back(stageVideoNode(file.id));
    children.push_back(introVideoNode(file.id));
  }

  Json map;
  map["type"] = "MapData";
  map["myPlayer"] = "@" + at("Player#Character");
  map["opPlayer"] = "@" + at("Opponent#Character");
  map["girlFriendPlayer"] = "@" + at("Girlfriend#Character");
  map["textScoreBonusEffect"] = "@" + at("Judgement#TextScoreBonusEffect");
  map["listStartAnimation"] = Json::array({"@" + at("Intro")});
  // Each insert goes to the front, so the later one ends up first: with dialogue and video the
  // list reads IntroVideo, Dialogue, Intro. Swapping the two blocks would put the dialogue before
  // the video.
  if (file.dialogue)
    map["listStartAnimation"].insert(map["listStartAnimation"].begin(), "@" + at("Dialogue"));
  if (video) {
    map["listStartAnimation"].insert(map["listStartAnimation"].begin(), "@" + at("IntroVideo"));
    map["videoPlayer"] = "@" + at("Screen#VideoPlayer");
  }
  map["listEndAnimation"] = Json::array({"@" + at("Clear")});
  map["listLoseAnimation"] = Json::array({"@" + at("Lose")});
  map["listTick"] = Json::array({"@" + at("SpeakerLeft"), "@" + at("SpeakerRight")});
  map["enemyDamage"] = kEnemyDamage;
  map["maxHealth"] = 0;
  map["isAllowChangeCharacter"] = true;
  map["isAllowSwapPosition"] = true;
  // An empty path leaves its field out instead of writing a reference to nothing.
  if (!file.musicInst.empty()) map["musicInst"] = res(file.musicInst);
  if (!file.musicVoice.empty()) map["musicVoice"] = res(file.musicVoice);
  return objectNode(kRoot, Json::array({std::move(map)}), std::move(children));
}

}  // namespace

// The shared art is written even when `stages` is empty. Videos are written per stage, under the
// id that stageDocument also hands to the two video nodes.
void writeStages(ContentWriter& out, const StageCast& cast, const std::vector<StageFile>& stages) {
  writeArt(out);
  for (const StageFile& s : stages)
    if (s.videoBpm > 0) writeStageVideos(out, s.id, s.videoBpm, s.videoSeconds);
  writePackStages(out, cast, stages);
}

void writePackStages(ContentWriter& out, const StageCast& cast,
                     const std::vector<StageFile>& stages) {
  // The path comes from the id alone, so ids have to be unique within a run.
  for (const StageFile& s : stages) out.json("maps/" + s.id, stageDocument(cast, s));
}

}  // namespace stagegen
