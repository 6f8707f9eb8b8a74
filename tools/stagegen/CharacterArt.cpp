/*
 * Paints characters from plain shapes: whole-body animation frames and two sizes of head icon,
 * each from a look and, for frames, a pose. A frame starts with sizes taken from the build and an
 * offset taken from the pose; hips, shoulders, head and hands are then placed from one another,
 * upwards from the ground. Depth comes only from paint order, as later shapes cover earlier ones,
 * so moving a call changes what is in front. Headwear is therefore painted in two passes, one
 * before the head and one after the face. Nothing is kept between calls.
 */
#include "tools/stagegen/CharacterArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stagegen {

namespace {

constexpr Rgba kInk{34, 24, 46, 255};
constexpr Rgba kMouth{120, 30, 50, 255};
constexpr Rgba kWhite{250, 250, 250, 255};

// Sizes in pixels: leg and torso are lengths, head is a radius, and shoulder is the distance from
// the body's middle to one side.
struct Proportions {
  float leg, torso, head, shoulder;
};

Proportions buildProportions(Build b) {
  switch (b) {
    case Build::Player:
      return {22, 26, 13, 11};
    case Build::Girlfriend:
      return {21, 24, 13, 10};
    case Build::Opponent:
      return {29, 30, 12, 12};
  }
  // Reached only by a value outside the enum, which gets the player's sizes.
  return {22, 26, 13, 11};
}

// The head is left unscaled, so a tall or broad look keeps its build's head size. An opponent with
// height 1.1 has legs of 31.9 and a torso of 33, but still a head radius of 12.
Proportions proportionsOf(const CharacterLook& look) {
  Proportions p = buildProportions(look.build);
  p.leg *= look.height;
  p.torso *= look.height;
  p.shoulder *= look.width;
  return p;
}

// Lean (x) and crouch (y, down) of the whole body for a pose.
Point bodyOffset(const PoseSpec& p) {
  // The hit frame takes the full offset and the settling frame half of it: singing left leans 5
  // pixels, then 2.5.
  const float k = p.frame == 0 ? 1.0f : 0.5f;
  // Idle ignores the direction; its second frame just sinks by 2 pixels, which makes the bob.
  if (p.kind == PoseKind::Idle) return {0, p.frame == 0 ? 0.0f : 2.0f};
  Point o;
  // Canvas y grows downwards, so the upward pose is the negative one. Right is the default case,
  // so a direction outside 0 to 2 also leans right.
  switch (p.direction) {
    case 0:
      o = {-5 * k, 0};
      break;
    case 1:
      o = {0, 7 * k};
      break;
    case 2:
      o = {0, -4 * k};
      break;
    default:
      o = {5 * k, 0};
      break;
  }
  // The sag is added after the scaling, so both miss frames drop by the full 3 pixels. An upward
  // miss ends at -4 + 3 = -1 on its first frame.
  if (p.kind == PoseKind::Miss) o.y += 3;
  return o;
}

struct Face {
  Point centre;
  float radius;
  // In pixels; a negative shift looks left.
  float look;  // horizontal eye shift
  bool open;   // singing mouth
  bool dazed;  // miss: crossed eyes
};

// Eyes and mouth sit at fixed pixel distances from the centre. The dazed face is finished first
// and returns early, so it wins over an open mouth.
void drawFace(Canvas& c, const Face& f) {
  const float ex = f.centre.x + f.look, ey = f.centre.y - 1;
  if (f.dazed) {
    for (float side : {-5.0f, 4.0f}) {
      c.line({ex + side - 2, ey - 2}, {ex + side + 2, ey + 2}, 1.6f, kInk);
      c.line({ex + side - 2, ey + 2}, {ex + side + 2, ey - 2}, 1.6f, kInk);
    }
    // A zigzag mouth of four strokes. Each ends where the next begins, because the two heights
    // swap with the parity of i: the first runs from (-4, 6) to (-2, 7), the second from (-2, 7)
    // to (0, 6).
    for (int i = 0; i < 4; ++i)
      c.line({ex - 4 + i * 2.0f, f.centre.y + 6 + (i % 2)},
             {ex - 2 + i * 2.0f, f.centre.y + 6 + ((i + 1) % 2)}, 1.2f, kInk);
    return;
  }
  for (float side : {-5.0f, 4.0f}) {
    c.fillEllipse(ex + side, ey, 2.2f, 3.0f, kWhite);
    // The pupil is two pixels wide, so its start depends on the gaze: it covers -1.5 to 0.5 around
    // the eye's middle when looking left and -0.5 to 1.5 otherwise, which mirror each other.
    c.fillRect(static_cast<int>(ex + side + (f.look < 0 ? -1.5f : -0.5f)), static_cast<int>(ey - 1),
               2, 3, kInk);
  }
  if (f.open)
    c.fillEllipse(ex, f.centre.y + 6, 3.2f, 3.6f, kMouth);
  else
    c.line({ex - 3, f.centre.y + 6}, {ex + 3, f.centre.y + 6}, 1.4f, kInk);
}

// Every pixel inside the circle (`centre`, `radius`) and outside the same circle moved by
// `bite`: a crescent.
void fillCrescent(Canvas& c, Point centre, float radius, Point bite, Rgba colour) {
  // The box is a pixel larger on each side, so that cutting the bounds to whole numbers does not
  // clip the rim.
  const int x0 = static_cast<int>(centre.x - radius - 1),
            x1 = static_cast<int>(centre.x + radius + 1);
  const int y0 = static_cast<int>(centre.y - radius - 1),
            y1 = static_cast<int>(centre.y + radius + 1);
  // The circle cut away is smaller than the outer one, at 0.82 of its radius. With radius 6.5 it
  // is 5.33, so a bite 3.26 long leaves a rim about 4.4 thick on the far side and opens the near
  // side, which gives the horns.
  const float inner = radius * 0.82f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The half pixel tests the middle of each pixel rather than its corner, which keeps the
      // shape even about its centre.
      const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
      const float bx = dx - bite.x, by = dy - bite.y;
      if (dx * dx + dy * dy <= radius * radius && bx * bx + by * by > inner * inner)
        c.put(x, y, colour);
    }
}

// A pointed oval leaf from `stem` to `tip`, `width` across at its widest, with its veins.
void fillLeaf(Canvas& c, Point stem, Point tip, float width, Rgba colour) {
  const float dx = tip.x - stem.x, dy = tip.y - stem.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // A leaf without length has no direction, and the next line would divide by zero.
  if (len <= 0) return;
  const Point along{dx / len, dy / len}, across{-along.y, along.x};
  constexpr int kSteps = 10;
  std::vector<Point> outline;
  // Turns leaf coordinates into canvas ones: t goes along the spine from the stem, and side goes
  // across it as a part of the half width, 0 being the spine and 1 and -1 the two edges.
  auto at = [&](float t, float side) {
    // Widest near the stem end, drawn out to a short point at the tip.
    const float half = width / 2 * std::pow(std::sin(t * 3.14159265f), 0.8f) * (1.15f - 0.3f * t);
    return Point{stem.x + along.x * len * t + across.x * half * side,
                 stem.y + along.y * len * t + across.y * half * side};
  };
  for (int i = 0; i <= kSteps; ++i) outline.push_back(at(static_cast<float>(i) / kSteps, 1));
  // The second edge is walked backwards, so the points stay in order round the leaf; two passes in
  // the same direction would make the polygon cross itself.
  for (int i = kSteps - 1; i > 0; --i) outline.push_back(at(static_cast<float>(i) / kSteps, -1));
  c.fillPolygon(outline, colour);
  const Rgba vein = shade(colour, 0.65f);
  c.line(stem, tip, 1.2f, vein);
  for (float t : {0.3f, 0.55f})
    for (float side : {-1.0f, 1.0f}) {
      // A side vein starts on the spine and ends 0.18 further along, at 0.7 of the half width
      // there, so it stops short of the edge. The last pair ends at 0.55 + 0.18 = 0.73 of the
      // length.
      const Point from = at(t, 0), to = at(t + 0.18f, side * 0.7f);
      c.line(from, to, 1.0f, vein);
    }
}

// Paints one of the two headwear passes. Nearly all sizes are multiples of the head radius, so the
// same drawing fits the body frames and both icons, and `facing` mirrors whatever lies in front of
// or behind the head.
void drawLookHeadwear(Canvas& c, const CharacterLook& look, Point head, float r, bool back) {
  const float facing = look.facesLeft ? -1.0f : 1.0f;
  switch (look.headwear) {
    case Headwear::ByBuild:
      return;
    case Headwear::SpikyHeadband:
      if (back) {  // the band's loose ends fly out behind
        const Point knot{head.x - facing * r * 0.9f, head.y - r * 0.3f};
        c.line(knot, {knot.x - facing * r * 0.75f, knot.y - r * 0.15f}, 2.6f, look.accent);
        c.line(knot, {knot.x - facing * r * 0.6f, knot.y + r * 0.45f}, 2.6f, look.accent);
        return;
      }
      c.fillEllipse(head.x, head.y - r * 0.7f, r * 1.04f, r * 0.44f, look.hair);
      // Five spikes, each 0.6 r wide at the base but only 0.42 r apart, so they overlap without
      // gaps. The tips stand 1.65 r above the head's centre in the middle, then 1.35 r and 1.25 r
      // towards the sides, and sweep backwards.
      for (int i = -2; i <= 2; ++i) {
        const float bx = head.x + i * r * 0.42f;
        const float tipY = head.y - r * (1.45f + (i == 0 ? 0.2f : 0.0f) - std::abs(i) * 0.1f);
        c.fillPolygon({{bx - r * 0.3f, head.y - r * 0.8f},
                       {bx + r * 0.3f, head.y - r * 0.8f},
                       {bx - facing * r * 0.3f, tipY}},
                      look.hair);
      }
      // Painted after the hair so that it covers the feet of the spikes. It stays at least two
      // pixels high however small the head is.
      c.fillRect(static_cast<int>(head.x - r), static_cast<int>(head.y - r * 0.64f),
                 static_cast<int>(2 * r), std::max(2, static_cast<int>(r * 0.26f)), look.accent);
      return;
    case Headwear::LeafHat:
      if (back) return;
      c.fillEllipse(head.x, head.y - r * 0.68f, r * 1.0f, r * 0.45f, look.hair);
      c.fillPolygon({{head.x + facing * r * 0.1f, head.y - r * 0.62f},
                     {head.x + facing * r * 1.0f, head.y - r * 0.38f},
                     {head.x + facing * r * 0.6f, head.y - r * 0.88f}},
                    look.hair);  // a fringe over the brow
      // A banyan leaf worn as a hat, its stalk over the brow and its tip up behind.
      c.line({head.x + facing * r * 1.0f, head.y - r * 0.62f},
             {head.x + facing * r * 1.4f, head.y - r * 0.42f}, 2.2f, shade(look.accent, 0.6f));
      fillLeaf(c, {head.x + facing * r * 1.0f, head.y - r * 0.62f},
               {head.x - facing * r * 1.6f, head.y - r * 1.6f}, r * 1.35f, look.accent);
      return;
    case Headwear::MoonCrescent:
      // In a body frame this comes before legs, torso and head, so they cover its middle and the
      // hair shows only around them.
      if (back) {  // long hair down the back
        c.fillEllipse(head.x - facing * r * 0.1f, head.y + r * 1.0f, r * 1.2f, r * 2.1f, look.hair);
        return;
      }
      c.fillEllipse(head.x, head.y - r * 0.55f, r * 1.05f, r * 0.6f, look.hair);
      c.fillCircle(head.x - facing * r * 0.2f, head.y - r * 1.05f, r * 0.42f, look.hair);
      // The bite points forwards and up, so the crescent opens that way and its thick side lies
      // towards the back of the head.
      fillCrescent(c, {head.x + facing * r * 0.55f, head.y - r * 1.25f}, r * 0.5f,
                   {facing * r * 0.22f, -r * 0.12f}, look.accent);
      return;
    case Headwear::Headscarf: {
      if (back) return;
      c.fillEllipse(head.x, head.y - r * 0.72f, r * 1.06f, r * 0.42f, look.accent);
      c.fillRect(static_cast<int>(head.x - r * 1.02f), static_cast<int>(head.y - r * 0.7f),
                 static_cast<int>(r * 2.04f), std::max(2, static_cast<int>(r * 0.22f)),
                 shade(look.accent, 0.8f));
      const Point knot{head.x - facing * r * 1.0f, head.y - r * 0.6f};
      c.fillCircle(knot.x, knot.y, r * 0.3f, shade(look.accent, 0.8f));
      c.line(knot, {knot.x - facing * r * 0.5f, knot.y + r * 0.7f}, 2.4f, look.accent);
      c.line(knot, {knot.x - facing * r * 0.15f, knot.y + r * 0.8f}, 2.4f, look.accent);
      // Bushy brows and a wide moustache.
      for (float side : {-5.0f, 4.0f})
        c.fillRect(static_cast<int>(head.x + facing * 2 + side - 2.5f),
                   static_cast<int>(head.y - r * 0.44f), 5, 2, look.hair);
      // Brows and moustache are shifted by the 2 pixels that body frames give the eyes, and the
      // brows repeat the eye offsets -5 and 4 from drawFace. Change them together, or the brows
      // drift off the eyes.
      const float my = head.y + r * 0.3f;
      for (float side : {-1.0f, 1.0f})
        c.fillEllipse(head.x + facing * 2 + side * 3.5f, my, 4.2f, 1.9f, look.hair);
      return;
    }
  }
}

// Call it twice with the same arguments, first with `back` set before the head is painted, then
// with it clear after the face. A look's own headwear replaces the build's entirely; the two are
// never combined.
void drawHeadwear(Canvas& c, const CharacterLook& look, Point head, float r, bool back) {
  const float facing = look.facesLeft ? -1.0f : 1.0f;
  if (look.headwear != Headwear::ByBuild) {
    drawLookHeadwear(c, look, head, r, back);
    return;
  }
  switch (look.build) {
    case Build::Player:
      if (back) return;
      c.fillEllipse(head.x, head.y - r * 0.45f, r * 1.02f, r * 0.65f, look.accent);
      c.fillRect(static_cast<int>(head.x - r), static_cast<int>(head.y - r * 0.45f),
                 static_cast<int>(2 * r), static_cast<int>(r * 0.35f), look.accent);
      // The peak sticks out on the facing side, in a darker shade that sets it off from the cap.
      c.fillEllipse(head.x + facing * r * 0.95f, head.y - r * 0.2f, r * 0.7f, r * 0.2f,
                    shade(look.accent, 0.75f));
      break;
    case Build::Girlfriend:
      if (back) {
        c.fillEllipse(head.x, head.y + r * 0.5f, r * 1.25f, r * 1.45f, look.hair);
        return;
      }
      c.fillEllipse(head.x, head.y - r * 0.55f, r * 1.05f, r * 0.6f, look.hair);
      c.fillCircle(head.x + facing * r * 0.55f, head.y - r * 1.05f, r * 0.33f, look.accent);
      c.fillCircle(head.x + facing * r * 1.05f, head.y - r * 0.95f, r * 0.33f, look.accent);
      break;
    case Build::Opponent:
      if (back) return;
      c.fillRect(static_cast<int>(head.x - r * 1.3f), static_cast<int>(head.y - r * 0.85f),
                 static_cast<int>(r * 2.6f), 3, look.bottom);
      // The crown runs from 2.1 r to about 0.8 r above the head's centre, so its foot overlaps the
      // brim at 0.85 r and no gap opens between them. The hat shares its colour with the trousers.
      c.fillRect(static_cast<int>(head.x - r * 0.8f), static_cast<int>(head.y - r * 2.1f),
                 static_cast<int>(r * 1.6f), static_cast<int>(r * 1.3f), look.bottom);
      c.fillRect(static_cast<int>(head.x - r * 0.8f), static_cast<int>(head.y - r * 1.15f),
                 static_cast<int>(r * 1.6f), 3, look.accent);
      c.fillRect(static_cast<int>(head.x - 4 + facing * 2), static_cast<int>(head.y + r * 0.25f), 8,
                 2, look.hair);
      break;
  }
}

// Where the hands go for a pose, from the shoulders.
void handTargets(const PoseSpec& p, Point ls, Point rs, Point& lh, Point& rh) {
  // Both hands start at rest, 18 pixels below the shoulders, and the cases below move only the
  // hands that take part, so the other keeps this place.
  lh = {ls.x - 3, ls.y + 18};
  rh = {rs.x + 3, rs.y + 18};
  if (p.kind == PoseKind::Idle) {
    if (p.frame == 1) {
      lh = {ls.x - 4, ls.y + 15};
      rh = {rs.x + 4, rs.y + 15};
    }
    return;
  }
  const float k = p.frame == 0 ? 1.0f : 0.8f;
  // Directions are those of the screen, not of the character: left always moves the left hand and
  // right the right one, whichever way the look faces. Up uses the right hand and down brings both
  // inwards.
  switch (p.direction) {
    case 0:
      lh = {ls.x - 22 * k, ls.y - 2};
      break;
    case 1:
      lh = {ls.x + 2, ls.y + 22};
      rh = {rs.x - 2, rs.y + 22};
      break;
    case 2:
      rh = {rs.x + 4, rs.y - 22 * k};
      break;
    default:
      rh = {rs.x + 22 * k, rs.y - 2};
      break;
  }
  // Both hands drop, including a resting one. On an upward miss the raised hand goes from 22 above
  // the shoulder to 14 above it.
  if (p.kind == PoseKind::Miss) {
    lh.y += 8;
    rh.y += 8;
  }
}

// A five-pointed star around `centre`.
std::vector<Point> star(Point centre, float outer, float inner) {
  std::vector<Point> points;
  // Ten points, 36 degrees apart, alternate between the outer and the inner radius. The first is
  // an outer one at -90 degrees, which is straight up because y grows downwards.
  for (int i = 0; i < 10; ++i) {
    const float a = -3.14159265f / 2 + i * 3.14159265f / 5;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return points;
}

// A crab's pincer at the end of an arm running from `shoulder` to `hand`.
void drawClaw(Canvas& c, Point shoulder, Point hand, Rgba colour) {
  const float dx = hand.x - shoulder.x, dy = hand.y - shoulder.y;
  // The lower bound keeps the division defined when hand and shoulder coincide. The direction is
  // then zero and the pincer's two halves shrink to nothing.
  const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
  const Point d{dx / len, dy / len}, n{-d.y, d.x};
  // The palm comes first and the halves grow out of it along the arm. With the arm pointing right,
  // their tips lie 12 pixels beyond the hand and 2.6 above and below it, while the inner corners
  // at 4 leave the gap between them.
  c.fillCircle(hand.x, hand.y, 5.2f, colour);
  for (float side : {-1.0f, 1.0f})
    c.fillPolygon({{hand.x + n.x * side * 5.2f, hand.y + n.y * side * 5.2f},
                   {hand.x + d.x * 12 + n.x * side * 2.6f, hand.y + d.y * 12 + n.y * side * 2.6f},
                   {hand.x + d.x * 4 + n.x * side * 0.8f, hand.y + d.y * 4 + n.y * side * 0.8f}},
                  side < 0 ? colour : shade(colour, 0.85f));
}

void drawHands(Canvas& c, const CharacterLook& look, Point ls, Point lh, Point rs, Point rh) {
  // The leading hand is the one on the side the character faces, so a held prop is in front of the
  // body in either direction.
  const Point lead = look.facesLeft ? lh : rh;
  switch (look.prop) {
    case HandProp::Claws:
      drawClaw(c, ls, lh, look.accent);
      drawClaw(c, rs, rh, look.accent);
      return;
    case HandProp::StarLantern: {
      c.fillCircle(lh.x, lh.y, 3.4f, look.skin);
      c.fillCircle(rh.x, rh.y, 3.4f, look.skin);
      // A star lantern held up on its stick.
      const Point top{lead.x, lead.y - 11};
      c.line({lead.x, lead.y + 2}, top, 1.6f, Rgba{120, 80, 40, 255});
      // The small yellow star has the same centre as the red one and must follow it, or it would
      // be covered. The whole lantern hangs on the hand's position and so moves with the pose.
      c.fillPolygon(star({top.x, top.y - 5}, 7.5f, 3.4f), Rgba{228, 52, 44, 255});
      c.fillPolygon(star({top.x, top.y - 5}, 3.6f, 1.7f), Rgba{255, 216, 90, 255});
      c.line({top.x, top.y + 2}, {top.x, top.y + 6}, 1.2f, Rgba{255, 216, 90, 255});
      return;
    }
    case HandProp::ByBuild:
      c.fillCircle(lh.x, lh.y, 3.4f, look.skin);
      c.fillCircle(rh.x, rh.y, 3.4f, look.skin);
      if (look.build == Build::Player) {  // a microphone in the leading hand
        c.line({lead.x, lead.y}, {lead.x, lead.y + 6}, 2.4f, Rgba{90, 90, 100, 255});
        c.fillCircle(lead.x, lead.y - 2, 2.6f, Rgba{60, 60, 70, 255});
      }
      return;
  }
}

// The head with its face and headwear, as the icons show it.
void drawPortrait(Canvas& c, const CharacterLook& look, Point head, float r, bool losing) {
  // The order matters: the back pass first, then the head over it, the face on the head, and last
  // the front headwear, which may cover the brow.
  drawHeadwear(c, look, head, r, true);
  c.fillCircle(head.x, head.y, r, losing ? shade(look.skin, 0.85f) : look.skin);
  // A losing head gets the dazed face; otherwise the mouth is open. The gaze shifts by one pixel
  // here, half of what body frames use.
  Face face{head, r, look.facesLeft ? -1.0f : 1.0f, !losing, losing};
  drawFace(c, face);
  drawHeadwear(c, look, head, r, false);
}

}  // namespace

int characterFrameWidth(const CharacterLook& look) {
  // A narrow look never makes the frame smaller than the standard width, so reaching arms keep
  // their room.
  const float broad = kCharacterFrameWidth * std::max(1.0f, look.width);
  const int width = static_cast<int>(broad) + (look.prop == HandProp::Claws ? 14 : 0);
  // Rounds up to an even number so that the middle falls between two pixels. A width of 1.14 gives
  // 91.2, cut to 91 and raised to 92; 1.2 with claws gives 96 + 14 = 110.
  return width + width % 2;
}

Canvas drawCharacter(const CharacterLook& lookIn, const PoseSpec& pose) {
  // Works on a copy because a miss darkens every colour of the look before anything is painted.
  // Fixed colours such as the ink, the eyes and the props keep their brightness.
  CharacterLook look = lookIn;
  if (pose.kind == PoseKind::Miss)
    for (Rgba* c : {&look.skin, &look.hair, &look.top, &look.bottom, &look.shoes, &look.accent})
      *c = shade(*c, 0.8f);
  Canvas c(characterFrameWidth(look), kCharacterFrameHeight);
  const Proportions pr = proportionsOf(look);
  const Point off = bodyOffset(pose);
  const float cx = c.width() / 2.0f;
  // The ground lies 4 pixels above the bottom edge. kFootPivotY in CharacterContent.cpp relies on
  // the same 4, so change both together.
  const float ground = kCharacterFrameHeight - 4.0f;
  // The offset enters at the hips and carries everything above them. An idle player of normal
  // height has hips at 100 - 22 = 78, shoulders at 52 and the head's centre at 40.
  const float hipY = ground - pr.leg + off.y;
  const float shoulderY = hipY - pr.torso;
  const float bodyX = cx + off.x;
  // The head leans 30 percent further than the body: singing left moves the body 5 pixels and the
  // head 6.5. The last pixel lets it overlap the neck.
  const Point head{bodyX + off.x * 0.3f, shoulderY - pr.head + 1};

  drawHeadwear(c, look, head, pr.head, true);

  // Legs bend outwards as the body drops.
  const float bend = std::max(0.0f, off.y) * 0.9f + 2;
  // When singing down, the drop of 7 gives a bend of 8.3; when the body rises, the bend stays at
  // its least, 2.
  for (float side : {-1.0f, 1.0f}) {
    const Point hip{bodyX + side * 5 * look.width, hipY};
    // Feet are placed from the frame's middle, not from the leaning body, so they stay planted
    // while the hips move.
    const Point foot{cx + side * 8 * look.width, ground - 2};
    const Point knee{(hip.x + foot.x) / 2 + side * bend, (hip.y + foot.y) / 2};
    c.line(hip, knee, 7, look.bottom);
    c.line(knee, foot, 7, look.bottom);
    c.fillEllipse(foot.x + side * 2, ground - 1, 6, 3.2f, look.shoes);
  }

  if (look.build == Build::Girlfriend) {
    // Each pixel of extra length also widens the hem by half a pixel on each side: a dressLength
    // of 10 puts it 19 below the hips with a half width of 21, at normal width. The dress covers
    // the legs painted before it.
    const float hem = hipY + 9 + look.dressLength;
    const float flare = (16 + look.dressLength * 0.5f) * look.width;
    c.fillPolygon({{bodyX - 9 * look.width, shoulderY + 10},
                   {bodyX + 9 * look.width, shoulderY + 10},
                   {bodyX + flare, hem},
                   {bodyX - flare, hem}},
                  look.top);
    c.fillRect(static_cast<int>(bodyX - flare), static_cast<int>(hem - 2),
               static_cast<int>(2 * flare), 3, shade(look.top, 0.8f));
  } else {
    const float hips = 9 * look.width;
    // Joins the two separate legs under the torso.
    c.fillRect(static_cast<int>(bodyX - hips), static_cast<int>(hipY - 4),
               static_cast<int>(2 * hips), 8, look.bottom);
  }
  c.fillEllipse(bodyX, (shoulderY + hipY) / 2, pr.shoulder, pr.torso / 2 + 1, look.top);
  c.fillRect(static_cast<int>(bodyX - 3), static_cast<int>(shoulderY + 4), 6,
             static_cast<int>(pr.torso * 0.4f), look.accent);

  // Arms start a pixel inside the torso's edge, so no gap shows at the shoulder.
  const Point ls{bodyX - pr.shoulder + 1, shoulderY + 4};
  const Point rs{bodyX + pr.shoulder - 1, shoulderY + 4};
  Point lh, rh;
  handTargets(pose, ls, rs, lh, rh);
  c.line(ls, lh, 6, look.top);
  c.line(rs, rh, 6, look.top);
  // Follows the arms so that hands and props cover the sleeve ends.
  drawHands(c, look, ls, lh, rs, rh);

  // The head comes after the arms, so an arm raised beside it passes behind.
  c.fillCircle(head.x, head.y, pr.head, look.skin);
  Face face{head, pr.head, look.facesLeft ? -2.0f : 2.0f, pose.kind == PoseKind::Sing,
            pose.kind == PoseKind::Miss};
  // Only the features move on the head, which makes it seem to look down or up without shifting
  // the head or its headwear.
  if (pose.kind == PoseKind::Sing && pose.direction == 1) face.centre.y += 2;
  if (pose.kind == PoseKind::Sing && pose.direction == 2) face.centre.y -= 1;
  drawFace(c, face);
  drawHeadwear(c, look, head, pr.head, false);
  // Last, so that the line goes round the finished figure and no later shape paints over it.
  c.outline(kInk);
  return c;
}

Canvas drawIcon(const CharacterLook& look, bool losing) {
  constexpr int kSize = 48;
  Canvas c(kSize, kSize);
  // Placed below the middle to leave room for tall headwear.
  const Point head{kSize / 2.0f, kSize / 2.0f + 4};
  const float r = 14;
  drawPortrait(c, look, head, r, losing);
  if (losing) c.fillCircle(head.x + 9, head.y - 6, 2, Rgba{120, 190, 255, 255});  // a tear
  c.outline(kInk, 2);
  return c;
}

Canvas drawSelectionIcon(const CharacterLook& look) {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  const Rgba white{255, 255, 255, 255};
  c.fillCircle(kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 2, mix(look.top, white, 0.35f));
  c.fillCircle(kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 6, mix(look.top, white, 0.6f));
  // The portrait gets a canvas of its own so that its ink line follows the head rather than the
  // backdrop, and so that it can be trimmed before it is laid on.
  Canvas portrait(kSize, kSize);
  drawPortrait(portrait, look, {kSize / 2.0f, kSize / 2.0f + 7}, 16, false);
  portrait.outline(kInk, 2);
  const float inside = kSize / 2.0f - 2;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
      // Keeps the portrait within the radius of 30 that the outer disc has, so hats and hair
      // cannot break the round edge of the cell.
      if (dx * dx + dy * dy <= inside * inside) c.put(x, y, portrait.at(x, y));
    }
  return c;
}

}  // namespace stagegen
