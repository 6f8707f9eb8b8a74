#include "tools/stagegen/VideoContent.h"

#include <algorithm>
#include <cmath>

namespace stagegen {

namespace {

// The screen hangs above the characters; the intro fills the play view (6.4 x 11.4 units).
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;
constexpr float kScreenPixelsPerUnit = 72;
constexpr double kScreenY = 2.9;
constexpr int kIntroWidth = 288;
constexpr int kIntroHeight = 512;
constexpr float kIntroPixelsPerUnit = 45;
constexpr int kFrameRate = 30;
constexpr double kIntroSeconds = 3.0;
// Small files: flat colours and hard edges compress well even at a coarse quantiser.
constexpr int kQuality = 8;

constexpr Rgba kLanternRed{228, 58, 40, 255};
constexpr Rgba kLanternGold{255, 196, 70, 255};
constexpr Rgba kNightTop{14, 16, 52, 255};
constexpr Rgba kNightBottom{70, 30, 84, 255};

// A round paper lantern hanging from its string, lit by `glow` (1 is at rest).
void lantern(Canvas& c, float x, float y, float r, float glow) {
  c.line({x, y - r * 2.2f}, {x, y - r}, 1.5f, Rgba{40, 30, 30, 255});
  c.fillCircle(x, y, r * (1.5f + 0.4f * glow), Rgba{255, 170, 60, static_cast<uint8_t>(40 * glow)});
  c.fillEllipse(x, y, r, r * 0.85f, shade(kLanternRed, 0.75f + 0.35f * glow));
  c.fillEllipse(x, y, r * 0.45f, r * 0.8f, shade(kLanternGold, 0.7f + 0.3f * glow));
  c.fillRect(static_cast<int>(x - r * 0.4f), static_cast<int>(y - r * 0.95f),
             static_cast<int>(r * 0.8f) + 1, 3, kLanternGold);
  c.fillRect(static_cast<int>(x - r * 0.4f), static_cast<int>(y + r * 0.8f),
             static_cast<int>(r * 0.8f) + 1, 3, kLanternGold);
  c.line({x, y + r * 0.9f}, {x, y + r * 1.6f}, 1.5f, kLanternGold);
}

// Flash of the beat at `t`: 1 on the beat, fading out before the next.
float beatFlash(double t, double bpm) {
  const double beats = t * bpm / 60.0;
  return static_cast<float>(std::exp(-(beats - std::floor(beats)) * 5.0));
}

Canvas screenFrame(int frame, double bpm) {
  const double t = static_cast<double>(frame) / kFrameRate;
  const float flash = beatFlash(t, bpm);
  Canvas c(kScreenWidth, kScreenHeight);
  // The sky stays still (what moves is what costs bytes); a crescent moon hangs in it.
  c.verticalGradient(0, 0, kScreenWidth, kScreenHeight, kNightTop, kNightBottom);
  c.fillCircle(270, 36, 18, Rgba{250, 240, 200, 255});
  c.fillCircle(262, 32, 16, c.at(262, 32));
  // The procession walks left; every lantern bobs on its own phase and lights up on the beat.
  constexpr int kLanterns = 7;
  constexpr float kSpacing = 56;
  const float travel = static_cast<float>(t) * 24.0f;
  for (int i = 0; i < kLanterns; ++i) {
    float x = std::fmod(static_cast<float>(i) * kSpacing - travel, kSpacing * kLanterns);
    if (x < -kSpacing / 2) x += kSpacing * kLanterns;
    const float bob = 6.0f * std::sin(static_cast<float>(t) * 2.4f + static_cast<float>(i));
    lantern(c, x, 92 + bob, 15, 0.6f + 0.8f * flash);
  }
  // Four lamps count the beats of the bar.
  const int beat = static_cast<int>(std::floor(t * bpm / 60.0)) % 4;
  for (int i = 0; i < 4; ++i)
    c.fillRect(12 + i * 16, 160, 12, 8, i == beat ? kLanternGold : Rgba{60, 50, 90, 255});
  c.text("DEN LONG", 196, 156, 2, shade(kLanternGold, 0.7f + 0.3f * flash));
  return c;
}

Canvas introFrame(int frame) {
  const float t = static_cast<float>(frame) / kFrameRate;
  Canvas c(kIntroWidth, kIntroHeight);
  c.verticalGradient(0, 0, kIntroWidth, kIntroHeight, kNightTop, kNightBottom);
  // Lanterns are let go one after another and rise past the top.
  for (int i = 0; i < 6; ++i) {
    const float start = 0.25f * static_cast<float>(i);
    if (t < start) continue;
    const float rise = (t - start) * 170.0f;
    const float x = 40.0f + static_cast<float>((i * 97) % 220) +
                    8.0f * std::sin((t + static_cast<float>(i)) * 3.0f);
    lantern(c, x, static_cast<float>(kIntroHeight) + 30 - rise, 18, 1.0f);
  }
  // The title stamps in at 1.2 s and stays.
  if (t >= 1.2f) {
    const int scale = t < 1.3f ? 6 : 5;
    const int width = 8 * 6 * scale;
    c.text("DEN LONG", (kIntroWidth - width) / 2 + scale, 200, scale, kLanternGold);
  }
  if (t >= 1.6f)
    c.text("LUNG LINH", (kIntroWidth - 9 * 6 * 3) / 2, 270, 3, Rgba{250, 230, 210, 255});
  // A last fade to black hands over to the stage.
  const float fade = std::clamp((t - 2.6f) / 0.4f, 0.0f, 1.0f);
  if (fade > 0)
    c.fillRect(0, 0, kIntroWidth, kIntroHeight, Rgba{0, 0, 0, static_cast<uint8_t>(255 * fade)});
  return c;
}

Json videoPlayer(const std::string& clip, bool looping, float pixelsPerUnit) {
  Json player;
  player["type"] = "VideoPlayer";
  player["clip"] = res(clip);
  player["playOnAwake"] = false;
  player["isLooping"] = looping;
  player["pixelsPerUnit"] = pixelsPerUnit;
  return player;
}

}  // namespace

void writeStageVideos(ContentWriter& out, const std::string& id, double bpm, double seconds) {
  const std::string folder = "maps/" + id;
  out.video(folder + "/video",
            {.width = kScreenWidth,
             .height = kScreenHeight,
             .frameRate = kFrameRate,
             .frames = static_cast<int>(std::ceil(seconds * kFrameRate)),
             .quality = kQuality},
            [bpm](int frame) { return screenFrame(frame, bpm); });
  out.video(folder + "/intro",
            {.width = kIntroWidth,
             .height = kIntroHeight,
             .frameRate = kFrameRate,
             .frames = static_cast<int>(kIntroSeconds * kFrameRate),
             .quality = kQuality},
            introFrame);
}

Json stageVideoNode(const std::string& id) {
  Json node = objectNode(
      "Screen", Json::array({spriteRenderer("", -90),
                             videoPlayer("maps/" + id + "/video", true, kScreenPixelsPerUnit)}));
  node["position"] = {0, kScreenY};
  return node;
}

Json introVideoNode(const std::string& id) {
  Json node =
      objectNode("IntroVideo",
                 Json::array({spriteRenderer("", 250),
                              videoPlayer("maps/" + id + "/intro", false, kIntroPixelsPerUnit)}));
  node["active"] = false;
  return node;
}

}  // namespace stagegen
