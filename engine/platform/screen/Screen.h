#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The device screen as the game sees it: pixel size, orientation and the safe area (the part
// not covered by notches). The window or the command line sets it; tests set it directly.
class Screen : public WorldSystem {
 public:
  explicit Screen(World& world) : world_(world) {}
  static Screen& of(World& world) { return world.system<Screen>(); }

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  ScreenOrientation orientation() const { return orientation_; }
  // Pixels, origin bottom-left; the whole screen unless a safe area was set.
  Rect safeArea() const;
  float dpi() const { return dpi_; }

  // Sizes below one pixel are refused (logged). The orientation follows the shape unless one
  // was set explicitly.
  void setSize(int width, int height);
  void setOrientation(ScreenOrientation orientation);
  void setSafeArea(Rect pixels);
  void clearSafeArea() { hasSafeArea_ = false; }
  void setDpi(float dpi) { dpi_ = dpi; }

  bool isMobilePlatform() const;
  bool isLandscape() const {
    return orientation_ == ScreenOrientation::LandscapeLeft ||
           orientation_ == ScreenOrientation::LandscapeRight;
  }

 private:
  World& world_;
  int width_ = 540;
  int height_ = 960;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool orientationSet_ = false;
  bool hasSafeArea_ = false;
  Rect safeArea_{};
  float dpi_ = 160;
};

// "540x960"; false on anything else or on a size below one pixel.
bool parseScreenSize(std::string_view text, int& width, int& height);
// "x,y,w,h" in pixels; false on anything else or on a negative size.
bool parseSafeArea(std::string_view text, Rect& out);

}  // namespace engine
