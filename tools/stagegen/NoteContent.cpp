/*
 * Writes one note skin as a packed sprite sheet, an icon and four JSON documents that refer to
 * each other by name. writeNoteSkin() draws the pictures through NoteArt and packs them under
 * names such as "head0", and the node builders then compose the same names into sprite paths.
 * References starting with "@" spell out node names inside a document, so a sprite or node has to
 * be renamed in each place that mentions it. Failed writes are not reported here; the
 * ContentWriter remembers them for its ok().
 */
#include "tools/stagegen/NoteContent.h"

#include "tools/stagegen/NoteArt.h"

namespace stagegen {

namespace {

constexpr double kHeadUnits = 0.9;      // a head at scale 1; notes stand at scale 1.6
constexpr double kNoteScale = 1.6;      // the default note size
constexpr double kBodyUnitsWide = 0.4;  // a long note's body
// Bodies rank between receptors and heads; both parts of a long note's body, the strip and its
// cap, share one order.
constexpr int kReceptorOrder = 50;
constexpr int kBodyOrder = 55;
constexpr int kHeadOrder = 60;

// Joins a word and a lane number: "head" and 2 give "head2". The packer's names and the documents'
// references both go through it, which keeps them equal.
std::string lane(const std::string& word, int i) { return word + std::to_string(i); }

// The position in the list is the lane, so the order 0 to 3 must stay.
Json spriteList(const std::string& folder, const std::string& word) {
  Json list = Json::array();
  for (int i = 0; i < 4; ++i) list.push_back(res(folder + "/" + lane(word, i)));
  return list;
}

Json tapLineNode(const std::string& folder) {
  Json lanes = Json::array();
  for (int i = 0; i < 4; ++i) {
    Json animate;
    animate["type"] = "ImageAnimate";
    // A tap flashes, dips and settles back on the idle look, which a stop also shows.
    animate["spriteList"] = {res(folder + "/" + lane("receptor-glow", i)),
                             res(folder + "/" + lane("receptor-pressed", i)),
                             res(folder + "/" + lane("receptor-idle", i))};
    animate["timeChange"] = 0.06;
    animate["isLoop"] = false;
    animate["autoPlay"] = false;
    Json node = objectNode(
        lane("Lane", i),
        Json::array({spriteRenderer(folder + "/" + lane("receptor-idle", i), kReceptorOrder),
                     std::move(animate)}));
    // A braced list that starts with a number becomes a JSON array, here [x, 0]. The x values come
    // from kLaneX, which the play scene's spawn points must match.
    node["position"] = {kLaneX[static_cast<size_t>(i)], 0};
    lanes.push_back(std::move(node));
  }
  return objectNode("TapLine", Json::array(), std::move(lanes));
}

// Builds the component that ties a note template to its sprites and nodes. `root` must be the name
// of the template's top node: with "LongNote" the body is "@LongNote/Line/Body#SpriteRenderer".
// The node names below are those that bodyNode() and noteTemplate() create.
Json boxBase(const std::string& folder, const std::string& root, bool isLong) {
  Json box;
  box["type"] = "BoxBase";
  box["iconSpriteList"] = spriteList(folder, "head");
  box["iconSpriteListOpponent"] = spriteList(folder, "op-head");
  box["icon"] = "@" + root + "/Head#SpriteRenderer";
  // A short note has no body nodes, so it stops before the fields that would point at them.
  if (!isLong) return box;
  box["lineSpriteList"] = spriteList(folder, "body");
  box["lineSpriteListOpponent"] = spriteList(folder, "op-body");
  box["lineEndSpriteList"] = spriteList(folder, "cap");
  // Caps come in one set, so the opponent's list repeats the player's.
  box["lineEndSpriteListOpponent"] = spriteList(folder, "cap");
  box["lineObj"] = "@" + root + "/Line";
  box["cloneLineObj"] = "@" + root + "/LineClone";
  box["line"] = "@" + root + "/Line/Body#SpriteRenderer";
  box["lineEnd"] = "@" + root + "/Line/End#SpriteRenderer";
  box["lineClone"] = "@" + root + "/LineClone/Body#SpriteRenderer";
  box["lineCloneEnd"] = "@" + root + "/LineClone/End#SpriteRenderer";
  return box;
}

// The body is one unit tall from the note's foot; the code stretches it to the note's length
// and flips the cap, which sits at the body's top, back to its own size.
Json bodyNode(const std::string& folder, const std::string& name, bool active) {
  // Starts out with lane 2's sprites; the lists in boxBase() hold those of all four lanes.
  Json body = objectNode("Body", Json::array({spriteRenderer(folder + "/body2", kBodyOrder)}));
  Json cap = objectNode("End", Json::array({spriteRenderer(folder + "/cap2", kBodyOrder)}));
  // One unit up is the top of the unstretched body: 60 pixels at 24 / 0.4 = 60 pixels per unit.
  cap["position"] = {0, 1};
  Json node = objectNode(name, Json::array(), Json::array({std::move(body), std::move(cap)}));
  if (!active) node["active"] = false;
  return node;
}

Json noteTemplate(const std::string& folder, bool isLong) {
  const std::string root = isLong ? "LongNote" : "ShortNote";
  Json head = objectNode("Head", Json::array({spriteRenderer(folder + "/head2", kHeadOrder)}));
  Json children = Json::array();
  if (isLong) {
    // A long note keeps scale 1 so its length is in world units; its head is sized here.
    head["scale"] = {kNoteScale, kNoteScale, 1};
    children.push_back(bodyNode(folder, "Line", true));
    children.push_back(bodyNode(folder, "LineClone", false));
  }
  children.push_back(std::move(head));
  Json node = objectNode(root, Json::array({boxBase(folder, root, isLong)}), std::move(children));
  // A short note is scaled as a whole. Either way a head comes out 0.9 x 1.6 = 1.44 units wide.
  if (!isLong) node["scale"] = {kNoteScale, kNoteScale, 1};
  return node;
}

}  // namespace

void writeNoteSkin(ContentWriter& out, const std::string& id, const NoteStyle& style) {
  const std::string folder = "notes/" + id;
  SheetPacker packer(512);
  const float headPpu = kNoteSize / kHeadUnits;
  // Receptors stand in nodes without a scale, so the note size goes into their resolution: 64 /
  // 1.44 is about 44 pixels per unit, against about 71 for heads. Both then appear 1.44 units
  // wide, within lanes 1.6 apart.
  const float receptorPpu = kNoteSize / (kHeadUnits * kNoteScale);
  const float bodyPpu = kBodyWidth / kBodyUnitsWide;
  for (int i = 0; i < 4; ++i)
    packer.add(lane("head", i), drawNoteHead(style, i), 0.5, 0.5, headPpu);
  for (int i = 0; i < 4; ++i)
    packer.add(lane("op-head", i), drawOpponentNoteHead(style, i), 0.5, 0.5, headPpu);
  for (int i = 0; i < 4; ++i) {
    packer.add(lane("receptor-idle", i), drawReceptor(style, i, ReceptorState::Idle), 0.5, 0.5,
               receptorPpu);
    packer.add(lane("receptor-pressed", i), drawReceptor(style, i, ReceptorState::Pressed), 0.5,
               0.5, receptorPpu);
    packer.add(lane("receptor-glow", i), drawReceptor(style, i, ReceptorState::Glow), 0.5, 0.5,
               receptorPpu);
  }
  // Bodies and caps have their pivot at the foot (0.5, 0.0), not the centre as heads do, so a body
  // grows away from the note when it is stretched.
  for (int i = 0; i < 4; ++i)
    packer.add(lane("body", i), drawNoteBody(style, i), 0.5, 0.0, bodyPpu);
  for (int i = 0; i < 4; ++i)
    packer.add(lane("op-body", i), drawNoteBody(style, i, true), 0.5, 0.0, bodyPpu);
  for (int i = 0; i < 4; ++i) packer.add(lane("cap", i), drawNoteCap(style, i), 0.5, 0.0, bodyPpu);
  // The sheet is written once, after the last picture has been added.
  out.sheet(folder, "sheet", packer);
  out.png("icons/" + id, drawNoteSkinIcon(style));

  // Used twice, as a document of its own and as a child of the theme, so it is copied and not
  // moved.
  const Json tapLine = tapLineNode(folder);
  out.json(folder + "/tapline", tapLine);
  out.json(folder + "/short", noteTemplate(folder, false));
  out.json(folder + "/long", noteTemplate(folder, true));

  Json theme;
  theme["type"] = "NoteThemeData";
  // Resolves only while the theme's top node is named `id` and its child "TapLine", as
  // tapLineNode() names it.
  theme["tapArea"] = "@" + id + "/TapLine";
  theme["shortNote"] = res(folder + "/short");
  theme["longNote"] = res(folder + "/long");
  // The theme is written beside the folder and not in it: for an id "x", "notes/x.json" next to
  // "notes/x/short.json".
  out.json(folder, objectNode(id, Json::array({std::move(theme)}), Json::array({tapLine})));
}

}  // namespace stagegen
