#include "tools/stagegen/ContrastCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace stagegen {

namespace {

// The play screen at its reference size (540 x 960): the camera shows 2 x 5.6889 units of the
// stage's height, the stage slides sideways by up to kSway units to face the singer, and the
// HUD's texts and the tap line sit where the play scene puts them.
constexpr double kScreenWidth = 540, kScreenHeight = 960;
constexpr double kPixelsPerUnit = kScreenHeight / (2 * 5.6889);
constexpr double kSways[] = {-2.5, -1.25, 0, 1.25, 2.5};

// WCAG's minimum for parts of the interface and for text.
constexpr double kShapeContrast = 3.0;
constexpr double kTextContrast = 4.5;

struct ScreenBox {
  double x, y, w, h;
};

constexpr ScreenBox kTapLine{15, 680, 510, 90};
constexpr double kLaneCentres[] = {65, 200, 337, 472};
constexpr double kLaneWidth = 90;
constexpr double kNoteBand = 40;  // the way down is checked in bands of this height

struct HudText {
  const char* name;
  ScreenBox box;
};
constexpr HudText kHudTexts[] = {{"song timer", {445, 110, 70, 30}},
                                 {"song time", {20, 132, 70, 30}},
                                 {"combo", {190, 358, 160, 44}},
                                 {"health", {210, 846, 120, 24}}};
constexpr Rgba kHudTextColour{255, 255, 255, 255};

double channel(uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Rgba c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

Rgba tinted(Rgba c, Rgba tint) {
  auto scale = [](uint8_t v, uint8_t t) { return static_cast<uint8_t>(v * t / 255); };
  return {scale(c.r, tint.r), scale(c.g, tint.g), scale(c.b, tint.b), 255};
}

// The background's pixels behind a box of the screen, at every sway.
std::vector<Rgba> behind(const Canvas& background, Rgba tint, ScreenBox box) {
  std::vector<Rgba> pixels;
  const double bgPerScreen = kBackgroundPixelsPerUnit / kPixelsPerUnit;
  for (double sway : kSways) {
    const double left =
        kBackgroundWidth / 2.0 +
        ((box.x - kScreenWidth / 2) / kPixelsPerUnit - sway) * kBackgroundPixelsPerUnit;
    const double top = kBackgroundHeight / 2.0 -
                       (kScreenHeight / 2 - box.y) / kPixelsPerUnit * kBackgroundPixelsPerUnit;
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    const int x1 = static_cast<int>(std::ceil(left + box.w * bgPerScreen));
    const int y1 = static_cast<int>(std::ceil(top + box.h * bgPerScreen));
    for (int y = std::max(0, y0); y < std::min(background.height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(background.width(), x1); ++x)
        pixels.push_back(tinted(background.at(x, y), tint));
  }
  return pixels;
}

Rgba mean(const std::vector<Rgba>& pixels) {
  double r = 0, g = 0, b = 0;
  for (Rgba p : pixels) r += p.r, g += p.g, b += p.b;
  const double n = std::max<double>(1, static_cast<double>(pixels.size()));
  return {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n),
          255};
}

// The colour a shape is seen by: its opaque pixels other than its outline.
Rgba fillOf(const Canvas& shape, Rgba ink) {
  std::vector<Rgba> pixels;
  for (int y = 0; y < shape.height(); ++y)
    for (int x = 0; x < shape.width(); ++x) {
      const Rgba p = shape.at(x, y);
      if (p.a > 128 && !(p.r == ink.r && p.g == ink.g && p.b == ink.b)) pixels.push_back(p);
    }
  return mean(pixels);
}

// One of the brightest pixels: the text must read on all but a sliver of what is behind it.
Rgba brightOf(std::vector<Rgba> pixels) {
  if (pixels.empty()) return {};
  const size_t k = pixels.size() * 9 / 10;
  std::nth_element(pixels.begin(), pixels.begin() + static_cast<long>(k), pixels.end(),
                   [](Rgba a, Rgba b) { return luminance(a) < luminance(b); });
  return pixels[k];
}

}  // namespace

double contrastRatio(Rgba a, Rgba b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> checkContrast(const std::vector<StageView>& stages,
                                       const std::vector<NoteSkin>& skins) {
  std::vector<std::string> problems;
  auto report = [&](const std::string& what, const StageView& stage, double ratio, double needed) {
    problems.push_back(fmt::format("{} on stage {}: contrast {:.2f}, needs {:.1f}", what,
                                   stage.name, ratio, needed));
  };
  for (const StageView& stage : stages) {
    const Canvas background = drawBackground(*stage.look);
    const Rgba floor = mean(behind(background, stage.tint, kTapLine));
    for (const NoteSkin& skin : skins)
      for (int lane = 0; lane < 4; ++lane) {
        const std::string where = fmt::format("{} lane {}", skin.id, lane);
        const Rgba receptor =
            fillOf(drawReceptor(skin.style, lane, ReceptorState::Idle), skin.style.ink);
        const double r = contrastRatio(receptor, floor);
        if (r < kShapeContrast) report(where + " receptor", stage, r, kShapeContrast);

        const Rgba note = fillOf(drawNoteHead(skin.style, lane), skin.style.ink);
        const ScreenBox lanes{kLaneCentres[lane] - kLaneWidth / 2, 0, kLaneWidth, kNoteBand};
        for (double y = 0; y < kTapLine.y; y += kNoteBand) {
          const Rgba under = mean(behind(background, stage.tint, {lanes.x, y, lanes.w, lanes.h}));
          const double seen =
              std::max({contrastRatio(note, under), contrastRatio(skin.style.ink, under),
                        contrastRatio(skin.style.rim, under)});
          if (seen < kShapeContrast) {
            report(fmt::format("{} note at height {}", where, y), stage, seen, kShapeContrast);
            break;
          }
        }
      }
    for (const HudText& text : kHudTexts) {
      const double r =
          contrastRatio(kHudTextColour, brightOf(behind(background, stage.tint, text.box)));
      if (r < kTextContrast) report(std::string("HUD text ") + text.name, stage, r, kTextContrast);
    }
  }
  return problems;
}

}  // namespace stagegen
