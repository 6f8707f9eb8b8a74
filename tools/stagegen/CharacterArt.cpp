#include "tools/stagegen/CharacterArt.h"

#include <algorithm>
#include <cmath>

namespace stagegen {

namespace {

constexpr Rgba kInk{34, 24, 46, 255};
constexpr Rgba kMouth{120, 30, 50, 255};
constexpr Rgba kWhite{250, 250, 250, 255};

struct Proportions {
  float leg, torso, head, shoulder;
};

Proportions proportionsOf(Build b) {
  switch (b) {
    case Build::Player:
      return {22, 26, 13, 11};
    case Build::Girlfriend:
      return {21, 24, 13, 10};
    case Build::Opponent:
      return {29, 30, 12, 12};
  }
  return {22, 26, 13, 11};
}

// Lean (x) and crouch (y, down) of the whole body for a pose.
Point bodyOffset(const PoseSpec& p) {
  const float k = p.frame == 0 ? 1.0f : 0.5f;
  if (p.kind == PoseKind::Idle) return {0, p.frame == 0 ? 0.0f : 2.0f};
  Point o;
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
  if (p.kind == PoseKind::Miss) o.y += 3;
  return o;
}

struct Face {
  Point centre;
  float radius;
  float look;  // horizontal eye shift
  bool open;   // singing mouth
  bool dazed;  // miss: crossed eyes
};

void drawFace(Canvas& c, const Face& f) {
  const float ex = f.centre.x + f.look, ey = f.centre.y - 1;
  if (f.dazed) {
    for (float side : {-5.0f, 4.0f}) {
      c.line({ex + side - 2, ey - 2}, {ex + side + 2, ey + 2}, 1.6f, kInk);
      c.line({ex + side - 2, ey + 2}, {ex + side + 2, ey - 2}, 1.6f, kInk);
    }
    for (int i = 0; i < 4; ++i)
      c.line({ex - 4 + i * 2.0f, f.centre.y + 6 + (i % 2)},
             {ex - 2 + i * 2.0f, f.centre.y + 6 + ((i + 1) % 2)}, 1.2f, kInk);
    return;
  }
  for (float side : {-5.0f, 4.0f}) {
    c.fillEllipse(ex + side, ey, 2.2f, 3.0f, kWhite);
    c.fillRect(static_cast<int>(ex + side + (f.look < 0 ? -1.5f : -0.5f)), static_cast<int>(ey - 1),
               2, 3, kInk);
  }
  if (f.open)
    c.fillEllipse(ex, f.centre.y + 6, 3.2f, 3.6f, kMouth);
  else
    c.line({ex - 3, f.centre.y + 6}, {ex + 3, f.centre.y + 6}, 1.4f, kInk);
}

void drawHeadwear(Canvas& c, const CharacterLook& look, Point head, float r, bool back) {
  const float facing = look.facesLeft ? -1.0f : 1.0f;
  switch (look.build) {
    case Build::Player:
      if (back) return;
      c.fillEllipse(head.x, head.y - r * 0.45f, r * 1.02f, r * 0.65f, look.accent);
      c.fillRect(static_cast<int>(head.x - r), static_cast<int>(head.y - r * 0.45f),
                 static_cast<int>(2 * r), static_cast<int>(r * 0.35f), look.accent);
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
  if (p.kind == PoseKind::Miss) {
    lh.y += 8;
    rh.y += 8;
  }
}

}  // namespace

Canvas drawCharacter(const CharacterLook& lookIn, const PoseSpec& pose) {
  CharacterLook look = lookIn;
  if (pose.kind == PoseKind::Miss)
    for (Rgba* c : {&look.skin, &look.hair, &look.top, &look.bottom, &look.shoes, &look.accent})
      *c = shade(*c, 0.8f);
  Canvas c(kCharacterFrameWidth, kCharacterFrameHeight);
  const Proportions pr = proportionsOf(look.build);
  const Point off = bodyOffset(pose);
  const float cx = kCharacterFrameWidth / 2.0f;
  const float ground = kCharacterFrameHeight - 4.0f;
  const float hipY = ground - pr.leg + off.y;
  const float shoulderY = hipY - pr.torso;
  const float bodyX = cx + off.x;
  const Point head{bodyX + off.x * 0.3f, shoulderY - pr.head + 1};

  drawHeadwear(c, look, head, pr.head, true);

  // Legs bend outwards as the body drops.
  const float bend = std::max(0.0f, off.y) * 0.9f + 2;
  for (float side : {-1.0f, 1.0f}) {
    const Point hip{bodyX + side * 5, hipY};
    const Point foot{cx + side * 8, ground - 2};
    const Point knee{(hip.x + foot.x) / 2 + side * bend, (hip.y + foot.y) / 2};
    c.line(hip, knee, 7, look.bottom);
    c.line(knee, foot, 7, look.bottom);
    c.fillEllipse(foot.x + side * 2, ground - 1, 6, 3.2f, look.shoes);
  }

  if (look.build == Build::Girlfriend) {
    c.fillPolygon({{bodyX - 9, shoulderY + 10},
                   {bodyX + 9, shoulderY + 10},
                   {bodyX + 16, hipY + 9},
                   {bodyX - 16, hipY + 9}},
                  look.top);
    c.fillRect(static_cast<int>(bodyX - 16), static_cast<int>(hipY + 7), 32, 3,
               shade(look.top, 0.8f));
  } else {
    c.fillRect(static_cast<int>(bodyX - 9), static_cast<int>(hipY - 4), 18, 8, look.bottom);
  }
  c.fillEllipse(bodyX, (shoulderY + hipY) / 2, pr.shoulder, pr.torso / 2 + 1, look.top);
  c.fillRect(static_cast<int>(bodyX - 3), static_cast<int>(shoulderY + 4), 6,
             static_cast<int>(pr.torso * 0.4f), look.accent);

  const Point ls{bodyX - pr.shoulder + 1, shoulderY + 4};
  const Point rs{bodyX + pr.shoulder - 1, shoulderY + 4};
  Point lh, rh;
  handTargets(pose, ls, rs, lh, rh);
  c.line(ls, lh, 6, look.top);
  c.line(rs, rh, 6, look.top);
  c.fillCircle(lh.x, lh.y, 3.4f, look.skin);
  c.fillCircle(rh.x, rh.y, 3.4f, look.skin);
  if (look.build == Build::Player) {  // a microphone in the leading hand
    const Point mic = look.facesLeft ? lh : rh;
    c.line({mic.x, mic.y}, {mic.x, mic.y + 6}, 2.4f, Rgba{90, 90, 100, 255});
    c.fillCircle(mic.x, mic.y - 2, 2.6f, Rgba{60, 60, 70, 255});
  }

  c.fillCircle(head.x, head.y, pr.head, look.skin);
  Face face{head, pr.head, look.facesLeft ? -2.0f : 2.0f, pose.kind == PoseKind::Sing,
            pose.kind == PoseKind::Miss};
  if (pose.kind == PoseKind::Sing && pose.direction == 1) face.centre.y += 2;
  if (pose.kind == PoseKind::Sing && pose.direction == 2) face.centre.y -= 1;
  drawFace(c, face);
  drawHeadwear(c, look, head, pr.head, false);
  c.outline(kInk);
  return c;
}

Canvas drawIcon(const CharacterLook& look, bool losing) {
  constexpr int kSize = 48;
  Canvas c(kSize, kSize);
  const Point head{kSize / 2.0f, kSize / 2.0f + 4};
  const float r = 14;
  drawHeadwear(c, look, head, r, true);
  c.fillCircle(head.x, head.y, r, losing ? shade(look.skin, 0.85f) : look.skin);
  Face face{head, r, look.facesLeft ? -1.0f : 1.0f, !losing, losing};
  drawFace(c, face);
  drawHeadwear(c, look, head, r, false);
  if (losing) c.fillCircle(head.x + 9, head.y - 6, 2, Rgba{120, 190, 255, 255});  // a tear
  c.outline(kInk, 2);
  return c;
}

}  // namespace stagegen
