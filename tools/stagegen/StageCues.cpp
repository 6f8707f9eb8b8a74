/*
 * Draws the lantern and moon sprites, and builds the glow clip and the two nodes that use them.
 * The lantern only moves and carries an ID; the reaction sits on the moon, whose detector sets off
 * its own triggers, which reach the speakers and the glow by path. The sprites and the clip must
 * be stored in the folder later passed as `art`.
 */
#include "tools/stagegen/StageCues.h"

namespace stagegen {

namespace {

constexpr double kSkyY = 3.3;
constexpr double kSwing = 2.4;   // the lantern's x swings within ±kSwing
// The colliders share one height and touch within 0.3 + 0.45 = 0.75 of the moon, from x -2.25 to
// -0.75. The swing goes on to -2.4, so the lantern clears the moon before it turns and the way
// back counts as a new pass.
constexpr double kMoonX = -1.5;  // inside the swing, so every pass crosses it
constexpr int kCuePixelsPerUnit = 40;

}  // namespace

void addCueArt(SheetPacker& props) {
  Canvas lantern(28, 36);
  lantern.fillRect(11, 0, 6, 4, Rgba{240, 190, 60, 255});
  lantern.fillEllipse(14, 19, 13, 14, Rgba{220, 50, 50, 255});
  lantern.fillRect(4, 17, 20, 3, Rgba{250, 200, 80, 255});
  lantern.fillRect(11, 32, 6, 4, Rgba{240, 190, 60, 255});
  props.add("cue-lantern", lantern, 0.5, 0.5, kCuePixelsPerUnit);
  Canvas moon(40, 40);
  moon.fillCircle(20, 20, 19, Rgba{255, 236, 160, 255});
  moon.fillCircle(13, 15, 4, Rgba{236, 212, 130, 255});
  moon.fillCircle(26, 26, 3, Rgba{236, 212, 130, 255});
  props.add("cue-moon", moon, 0.5, 0.5, kCuePixelsPerUnit);
}

// Both axes get the same keys, so the moon grows evenly. It starts and ends at scale 1, which
// leaves no jump when the clip stops.
Json moonGlowClip() {
  Json clip;
  clip["name"] = "moon-glow";
  clip["length"] = 0.5;
  clip["loop"] = false;
  const auto scale = [](const char* property) {
    return Json{{"property", property},
                {"keys", Json::array({Json::array({0, 1}), Json::array({0.15, 1.35}),
                                      Json::array({0.5, 1})})}};
  };
  clip["tracks"] = Json::array({scale("scale.x"), scale("scale.y")});
  return clip;
}

// `root` must be the node that holds SpeakerLeft and SpeakerRight, since the flash calls their
// AnimationTick directly.
Json lanternCueNodes(const std::string& root, const std::string& art) {
  const std::string moon = root + "/CueMoon";
  Json lantern = objectNode(
      "CueLantern",
      Json::array({spriteRenderer(art + "/cue-lantern", -60),
                   Json{{"type", "MovingLoop"}, {"range", kSwing}, {"speed", 0.9}},
                   Json{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.6, 0.8}}},
                   Json{{"type", "ColliderDetector"}, {"myID", "lantern"}}}));
  const auto flash = [&](const char* speaker) {
    return Json{{"target", "@" + root + "/" + speaker + "#AnimationTick"}, {"method", "Trigger"}};
  };
  // The detector answers only to the ID "lantern", so that string must match the lantern's myID.
  // The clip does not play by itself; the trigger starts it.
  Json moonNode = objectNode(
      "CueMoon",
      Json::array({spriteRenderer(art + "/cue-moon", -70),
                   Json{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.45}},
                   Json{{"type", "Animation"},
                        {"clip", res(art + "/moon-glow")},
                        {"playAutomatically", false}},
                   Json{{"type", "ColliderDetector"},
                        {"myID", "moon"},
                        {"otherIDs", Json::array({"lantern"})},
                        {"triggers", Json::array({"@" + moon + "#LogicTrigger",
                                                  "@" + moon + "#AnimationClipTrigger"})}},
                   Json{{"type", "LogicTrigger"},
                        {"onTrigger", Json::array({flash("SpeakerLeft"), flash("SpeakerRight")})}},
                   Json{{"type", "AnimationClipTrigger"},
                        {"animations", Json::array({"@" + moon + "#Animation"})}}}));
  return Json::array(
      {placed(std::move(moonNode), kMoonX, kSkyY), placed(std::move(lantern), 0, kSkyY)});
}

}  // namespace stagegen
