/*
 * Writes the tutorial and letter-game content and builds the nodes a stage adds for its story.
 * writeStoryContent stores the sprites, the cue controller and the tutorial objects; the three
 * node functions return trees that refer to those resources and to their own children by full
 * path. The letter game needs two nodes: at its music time the cue passes a trigger to an
 * animator, whose clip event opens the game.
 */
#include "tools/stagegen/StoryContent.h"

#include <utility>
#include <vector>

#include "tools/stagegen/StoryArt.h"

namespace stagegen {

namespace {

const std::string kStory = "story";
const std::string kLetters = "letters";
constexpr int kDialogSorting = 30;
// Below the play HUD (10): its pause, revival, result and game-over panels cover the game.
constexpr int kLetterSorting = 5;
constexpr int kMarkerSorting = 250;
// The longest entries of wordTable, such as "CAU VONG", have eight characters with the space. A
// longer one would need more slots and keys.
constexpr int kSlots = 8;
// The longest row of the word table needs 12 s.
constexpr int kLetterSeconds = 12;
// This array, kPortraitArt and the looks in writeArt share one index, so a speaker has to be added
// at the same place in all three.
const char* const kPortraits[] = {"Player", "Girlfriend", "Rival", "Coach"};
const char* const kPortraitArt[] = {"player", "girlfriend", "rival", "coach"};

Json color(double r, double g, double b, double a) { return Json::array({r, g, b, a}); }

// The anchors span the whole parent and the size adds nothing, so the node always fills its
// parent. A slot's cover takes its slot's size this way.
Json stretch() {
  Json r;
  r["anchorMin"] = {0, 0};
  r["anchorMax"] = {1, 1};
  r["sizeDelta"] = {0, 0};
  r["anchoredPosition"] = {0, 0};
  return r;
}

// An empty sprite leaves the field out, and the image is then a plain area of the tint. Raycasts
// are off by default, so decoration takes no taps; the dialogue box, its backdrop and the close
// button turn them on.
Json image(const std::string& sprite, Json tint = color(1, 1, 1, 1), bool raycast = false) {
  Json c{{"type", "Image"}};
  if (!sprite.empty()) c["sprite"] = res(sprite);
  c["color"] = std::move(tint);
  c["raycastTarget"] = raycast;
  return c;
}

Json text(const std::string& value, int size, int alignment, Json tint = color(1, 1, 1, 1)) {
  return Json{{"type", "Text"},           {"text", value},
              {"fontSize", size},         {"alignment", alignment},
              {"color", std::move(tint)}, {"raycastTarget", false}};
}

Json uiNode(const std::string& name, Json r, Json components, Json children = Json::array()) {
  Json node = objectNode(name, std::move(components), std::move(children));
  node["rect"] = std::move(r);
  return node;
}

// With 0 the scale follows the width alone: a window 1080 wide shows the 540 unit layout at twice
// its size. The stage's judgement canvas uses the same reference, so both layouts share one scale.
Json canvasComponents(int sortingOrder) {
  return Json::array({Json{{"type", "Canvas"}, {"sortingOrder", sortingOrder}},
                      Json{{"type", "CanvasScaler"},
                           {"uiScaleMode", 1},
                           {"referenceResolution", {540, 960}},
                           {"matchWidthOrHeight", 0}},
                      // Scaled by the window's height when it is wider than 9:16.
                      Json{{"type", "CanvasScaleMatchModifier"}}, Json{{"type", "CanvasHelper"}}});
}

// A world-space marker sprite that bobs between two frames.
Json marker(const std::string& name, const std::string& art) {
  // Two frames of 0.25 s make a cycle of half a second. The list starts with frame 1 because the
  // renderer already holds frame 0.
  Json animate{{"type", "ImageAnimate"},
               {"spriteList", {res(kStory + "/" + art + "1"), res(kStory + "/" + art + "0")}},
               {"timeChange", 0.25},
               {"isLoop", true},
               {"autoPlay", true}};
  return objectNode(name, Json::array({spriteRenderer(kStory + "/" + art + "0", kMarkerSorting),
                                       std::move(animate)}));
}

// The box with its portraits and text; `at` is the path of the box node.
Json dialogueBox(const std::string& at, bool withHint) {
  Json children = Json::array();
  // The portraits lie on the same spot and start inactive, so a speaker appears when their node is
  // switched on. The mouth rests too, since autoPlay is off.
  for (size_t i = 0; i < std::size(kPortraits); ++i) {
    const std::string art = kStory + "/" + kPortraitArt[i];
    Json animate{{"type", "ImageAnimate"},
                 {"spriteList", {res(art + "1"), res(art + "0")}},
                 {"timeChange", 0.12},
                 {"isLoop", true},
                 {"autoPlay", false}};
    Json node = uiNode(kPortraits[i], rect(-180, 10, 120, 120),
                       Json::array({image(art + "0"), std::move(animate)}));
    node["active"] = false;
    children.push_back(std::move(node));
  }
  children.push_back(uiNode("Text", rect(60, 10, 350, 170), Json::array({text("", 22, 3)})));
  if (withHint)
    children.push_back(
        uiNode("Hint", rect(150, -85, 200, 24),
               Json::array({text("Chạm để tiếp tục", 14, 5, color(1, 0.86, 0.5, 1))})));
  // The player, the girlfriend and the rival speak with the faces of those on the stage.
  Json faces{{"type", "DialogPortraits"},
             {"player", "@" + at + "/Player"},
             {"girlfriend", "@" + at + "/Girlfriend"},
             {"opponent", "@" + at + "/Rival"}};
  return uiNode("Box", rect(0, 250, 510, 210),
                Json::array({image("", color(0.1, 0.08, 0.2, 0.94), true), std::move(faces)}),
                std::move(children));
}

// `box` must be the full path of a node made by dialogueBox, whose child names are used here. The
// portrait list keeps the order of kPortraits. An empty `textId` leaves the field out, as the
// stage dialogue does.
Json dialogComponent(const std::string& box, const std::string& textId) {
  Json d{{"type", "Dialog"}};
  d["isUseCustomCharacter"] = true;
  Json portraits = Json::array();
  for (const char* p : kPortraits) portraits.push_back("@" + box + "/" + p);
  d["listCustomPlayer"] = std::move(portraits);
  d["myPlayer"] = "@" + box + "/Player";
  d["opPlayer"] = "@" + box + "/Rival";
  d["dialogText"] = "@" + box + "/Text#Text";
  if (!textId.empty()) d["dialogTextId"] = textId;
  return d;
}

// Rests until its "Open" trigger, then opens the letter game for kLetterSeconds.
Json cueController() {
  Json idle{{"name", "idle"}, {"length", 0.1}};
  Json open{{"name", "open"}, {"length", 0.5}};
  // The event comes shortly after the clip starts and hands over the seconds as its argument. The
  // exit at the end of the clip returns to Idle, so a later Open trigger can work again.
  open["events"] = Json::array(
      {Json{{"time", 0.05}, {"function", "ShowTextGameController"}, {"int", kLetterSeconds}}});
  Json doc;
  doc["parameters"] = Json::array({Json{{"name", "Open"}, {"type", "trigger"}}});
  doc["clips"] = Json::array({std::move(idle), std::move(open)});
  doc["states"] = Json::array(
      {Json{{"name", "Idle"}, {"clip", "idle"}}, Json{{"name", "Open"}, {"clip", "open"}}});
  doc["defaultState"] = "Idle";
  doc["transitions"] = Json::array({Json{{"from", "Idle"},
                                         {"to", "Open"},
                                         {"conditions", Json::array({{{"parameter", "Open"}}})}},
                                    Json{{"from", "Open"}, {"to", "Idle"}, {"exitTime", 1}}});
  return doc;
}

void writeArt(ContentWriter& out) {
  // The digit at the end of a sprite name is its frame. marker, dialogueBox and letterSprites
  // build the same names, so the pattern has to match in all of them.
  SheetPacker tutorial(256);
  tutorial.add("hand0", drawHand(false), 0.5, 0.0, 64);
  tutorial.add("hand1", drawHand(true), 0.5, 0.0, 64);
  tutorial.add("warning0", drawWarning(false), 0.5, 0.0, 64);
  tutorial.add("warning1", drawWarning(true), 0.5, 0.0, 64);
  out.sheet(kStory, "tutorial", tutorial);

  // The fields follow PortraitLook: backdrop, skin, hair, shirt, accent, cap, whistle. Both frames
  // of a person come from one entry, so they differ only in the mouth.
  const PortraitLook looks[] = {{{96, 160, 236, 255},
                                 {255, 214, 180, 255},
                                 {60, 50, 70, 255},
                                 {64, 140, 232, 255},
                                 {236, 70, 90, 255},
                                 true,
                                 false},
                                {{240, 150, 170, 255},
                                 {250, 206, 176, 255},
                                 {150, 52, 70, 255},
                                 {224, 60, 96, 255},
                                 {255, 220, 90, 255},
                                 false,
                                 false},
                                {{150, 110, 200, 255},
                                 {214, 176, 150, 255},
                                 {40, 30, 40, 255},
                                 {120, 70, 170, 255},
                                 {240, 190, 60, 255},
                                 false,
                                 false},
                                {{120, 200, 140, 255},
                                 {236, 190, 150, 255},
                                 {90, 70, 50, 255},
                                 {50, 150, 90, 255},
                                 {40, 120, 70, 255},
                                 true,
                                 true}};
  SheetPacker portraits(512);
  for (size_t i = 0; i < std::size(kPortraitArt); ++i) {
    portraits.add(std::string(kPortraitArt[i]) + "0", drawPortrait(looks[i], false), 0.5, 0.5, 100);
    portraits.add(std::string(kPortraitArt[i]) + "1", drawPortrait(looks[i], true), 0.5, 0.5, 100);
  }
  out.sheet(kStory, "portraits", portraits);

  SheetPacker letters(512);
  for (char c = 'A'; c <= 'Z'; ++c) {
    letters.add(std::string(1, c) + "0", drawLetterTile(c, false), 0.5, 0.5, 100);
    letters.add(std::string(1, c) + "1", drawLetterTile(c, true), 0.5, 0.5, 100);
  }
  // The question mark gets a name in words instead of its own character, and letterSprites has to
  // use the same one.
  letters.add("1QUESTION0", drawLetterTile('?', false), 0.5, 0.5, 100);
  letters.add("1QUESTION1", drawLetterTile('?', true), 0.5, 0.5, 100);
  letters.add("cover", drawLetterCover(), 0.5, 0.5, 100);
  letters.add("key", drawKeyTile(), 0.5, 0.5, 100);
  out.sheet(kLetters, "letters", letters);
  out.json(kLetters + "/cue", cueController());
}

// Lists two frames per letter and the question mark last, 54 entries in all. Frame f of a letter
// sits at twice its place in the alphabet plus f, so C1 is entry 5 (2 * 2 + 1).
Json letterSprites() {
  Json list = Json::array();
  for (char c = 'A'; c <= 'Z'; ++c)
    for (int frame = 0; frame < 2; ++frame)
      list.push_back(res(kLetters + "/" + std::string(1, c) + std::to_string(frame)));
  list.push_back(res(kLetters + "/1QUESTION0"));
  list.push_back(res(kLetters + "/1QUESTION1"));
  return list;
}

// Entries may use only capitals A to Z, the question mark and the space, since no other character
// has a tile. The largest time here must not exceed kLetterSeconds, which the cue hands to the
// game.
Json wordTable() {
  return Json::array(
      {Json{{"time", 8}, {"percent", 3}, {"listText", {"NHAC", "VUI", "HAT", "GIO", "SONG"}}},
       Json{{"time", 10}, {"percent", 2}, {"listText", {"NANG SOM", "CAU VONG", "BAN NHAC"}}},
       Json{{"time", 12}, {"percent", 1}, {"listText", {"AI HAT?", "HAT NAO?"}}}});
}

Json soundTrigger(const std::string& name, const std::string& clip) {
  return objectNode(
      name,
      Json::array({Json{{"type", "PlaySoundTrigger"}, {"listAudioClip", {res("Audio/" + clip)}}}}));
}

// A call list with one entry. The target has to name a component after the # that offers a Trigger
// method.
Json call(const std::string& target) {
  return Json::array({Json{{"target", target}, {"method", "Trigger"}}});
}

}  // namespace

void writeStoryContent(ContentWriter& out) {
  writeArt(out);
  out.json("tutorial-hand", marker("TutorialHand", "hand"));
  out.json("tutorial-warning", marker("TutorialWarning", "warning"));
  Json root = objectNode("TutorialDialogue", canvasComponents(kDialogSorting),
                         Json::array({dialogueBox("TutorialDialogue/Box", true)}));
  // The box is the only child, so index 0 is certain to be it; a child put in front would receive
  // the dialogue instead. Here the component sits on the box, while a stage keeps it on the
  // Dialogue node.
  root["children"][0]["components"].push_back(
      dialogComponent("TutorialDialogue/Box", "tutorial-opponent-note"));
  out.json("tutorial-opponent-note", root);
}

// `root` is the name of the stage's top node, and every path inside is built from it. The node
// starts inactive, and the stage lists it ahead of the intro.
Json stageDialogueNode(const std::string& root) {
  const std::string at = root + "/Dialogue";
  Json components = canvasComponents(kDialogSorting);
  components.push_back(dialogComponent(at + "/Box", ""));
  // Being the first child, the backdrop lies behind the box. It covers the whole canvas and takes
  // raycasts, so taps beside the box land on it and not on what is below.
  Json backdrop =
      uiNode("Backdrop", stretch(), Json::array({image("", color(0, 0, 0, 0.35), true)}));
  Json node = objectNode("Dialogue", std::move(components),
                         Json::array({std::move(backdrop), dialogueBox(at + "/Box", true)}));
  node["active"] = false;
  return node;
}

// Builds the game as an active node with a hidden Panel. The controller and the sounds sit outside
// the panel, so they stay active while it is hidden. Paths below the panel start from `panel` and
// the others from `at`; moving a node from one to the other means changing its references.
Json letterGameNode(const std::string& root) {
  const std::string at = root + "/LetterGame";
  const std::string panel = at + "/Panel";
  Json children = Json::array();
  children.push_back(uiNode("Board", rect(0, 220, 520, 340),
                            Json::array({image("", color(0.1, 0.08, 0.2, 0.92))})));
  children.push_back(
      uiNode("Title", rect(0, 355, 480, 40),
             Json::array({text("Ghép chữ theo thứ tự!", 24, 4, color(1, 0.86, 0.4, 1))})));
  children.push_back(
      uiNode("Count", rect(0, 315, 200, 36),
             Json::array({text("", 26, 4), Json{{"type", "TimeCountDown"},
                                                {"text", "@" + panel + "/Count#Text"},
                                                {"endTxt", " s"}}})));
  Json slots = Json::array();
  Json keys = Json::array();
  for (int i = 0; i < kSlots; ++i) {
    // Eight columns 60 apart run from -210 to 210, evenly around the middle. A slot of 48 leaves a
    // gap of 12 and a key of 54 a gap of 6, so keys do not overlap.
    const double x = -210.0 + 60.0 * i;
    const std::string slot = "Slot" + std::to_string(i);
    Json cover = uiNode("Cover", stretch(), Json::array({image(kLetters + "/cover")}));
    // The animation has no sprite list of its own, unlike the markers; the tiles go to the
    // controller as missingAlphaBet, and A0 is only the starting picture. The cover is a child, so
    // it is drawn over the letter.
    Json slotNode = uiNode(slot, rect(static_cast<float>(x), 240, 48, 56),
                           Json::array({image(kLetters + "/A0"), Json{{"type", "ImageAnimate"},
                                                                      {"timeChange", 0.3},
                                                                      {"isLoop", true},
                                                                      {"autoPlay", true}}}),
                           Json::array({std::move(cover)}));
    slotNode["active"] = false;
    children.push_back(std::move(slotNode));
    // The lists are filled in column order, so entry i of the slots and entry i of the keys stand
    // in the same column. The slot is known by its animation, the key by its text.
    slots.push_back("@" + panel + "/" + slot + "#ImageAnimate");
    const std::string key = "Key" + std::to_string(i);
    Json keyNode = uiNode(key, rect(static_cast<float>(x), 120, 54, 62),
                          // Pressed through its collider, which the game lays over the key.
                          Json::array({image(kLetters + "/key"), text("", 34, 4),
                                       Json{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                                       Json{{"type", "OnTapSprite"}}}));
    // All slots and keys start hidden, because most words need fewer than eight.
    keyNode["active"] = false;
    children.push_back(std::move(keyNode));
    keys.push_back("@" + panel + "/" + key + "#Text");
  }
  Json verdict = uiNode("Verdict", rect(0, 40, 480, 60),
                        Json::array({text("", 40, 4, color(1, 0.95, 0.55, 1))}));
  verdict["active"] = false;
  children.push_back(std::move(verdict));
  // Closing calls the controller itself by its path, so the button works without a reference
  // stored in the game component.
  Json close = uiNode(
      "Close", rect(235, 365, 44, 44),
      Json::array(
          {image("", color(0.9, 0.3, 0.4, 1), true),
           Json{{"type", "Button"},
                {"onClick",
                 {Json{{"target", "@" + at + "#TextGameController"}, {"method", "Close"}}}}},
           // The letter game's own click, as its letters sound.
           Json{{"type", "ButtonController"}}}),
      Json::array({uiNode("X", stretch(), Json::array({text("X", 26, 4)}))}));
  children.push_back(std::move(close));
  Json panelNode = uiNode("Panel", stretch(), Json::array(), std::move(children));
  panelNode["active"] = false;

  Json game{{"type", "TextGameController"}};
  game["dataConfig"] = wordTable();
  game["timeCountDown"] = "@" + panel + "/Count#TimeCountDown";
  game["missingAlphaBet"] = letterSprites();
  game["missingTextList"] = std::move(slots);
  game["textList"] = std::move(keys);
  game["txtVerdict"] = "@" + panel + "/Verdict#Text";
  // The last parts of these paths are the names given to the soundTrigger nodes below. Each
  // outcome has a node of its own, so its sound can change without touching the others.
  game["onCompleteText"] = call("@" + at + "/Sounds/Win#PlaySoundTrigger");
  game["onWrongText"] = call("@" + at + "/Sounds/Wrong#PlaySoundTrigger");
  game["onOutOfTime"] = call("@" + at + "/Sounds/Late#PlaySoundTrigger");
  Json components = canvasComponents(kLetterSorting);
  components.push_back(std::move(game));
  Json sounds = objectNode(
      "Sounds", Json::array(),
      Json::array({soundTrigger("Win", "confirmMenu"), soundTrigger("Wrong", "missnote1"),
                   soundTrigger("Late", "missnote2")}));
  return objectNode("LetterGame", std::move(components),
                    Json::array({std::move(panelNode), std::move(sounds)}));
}

// The chain runs from the music time to the AnimationTrigger, then to the Open parameter of the
// cue controller. "Open" therefore has to match the parameter declared in cueController. The node
// has no size or picture, since it only carries the logic.
Json letterCueNode(const std::string& root, double musicTime) {
  const std::string at = root + "/LetterCue";
  Json components = Json::array();
  components.push_back(Json{{"type", "Animator"}, {"controller", res(kLetters + "/cue")}});
  components.push_back(Json{{"type", "AnimationTool"}});
  components.push_back(Json{{"type", "AnimationTrigger"},
                            {"animators", {"@" + at + "#Animator"}},
                            {"triggerName", "Open"}});
  components.push_back(Json{{"type", "TimeMusicTrigger"},
                            {"timeTrigger", musicTime},
                            {"listTrigger", {"@" + at + "#AnimationTrigger"}}});
  return objectNode("LetterCue", std::move(components));
}

}  // namespace stagegen
