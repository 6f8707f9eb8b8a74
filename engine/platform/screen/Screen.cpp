/*
 * Holds the screen's size, orientation and safe area, and parses the text forms of size and safe
 * area. The size and safe area setters check before they store, so a refused value leaves the old
 * state in place. What was not set explicitly is derived, the safe area on each read and the
 * orientation on each accepted size.
 */
#include "engine/platform/screen/Screen.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Rect Screen::safeArea() const {
  if (hasSafeArea_) return safeArea_;
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::setSize(int width, int height) {
  if (width < 1 || height < 1) {
    logWarning("Screen size {}x{} refused; keeping {}x{}", width, height, width_, height_);
    return;
  }
  width_ = width;
  height_ = height;
  // A square screen counts as portrait.
  if (!orientationSet_)
    orientation_ = height >= width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::setOrientation(ScreenOrientation orientation) {
  orientation_ = orientation;
  orientationSet_ = true;
}

void Screen::setSafeArea(Rect pixels) {
  if (pixels.width < 0 || pixels.height < 0) {
    logWarning("Safe area {}x{} refused", pixels.width, pixels.height);
    return;
  }
  safeArea_ = pixels;
  hasSafeArea_ = true;
}

bool Screen::isMobilePlatform() const {
  auto p = world_.flags().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

namespace {

bool parseInt(std::string_view text, int& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must fill the whole text: "540px" stops at the p and is refused.
  return ec == std::errc{} && p == text.data() + text.size();
}

bool parseFloat(std::string_view text, float& out) {
  // strtof needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  return !copy.empty() && end == copy.c_str() + copy.size();
}

}  // namespace

bool parseScreenSize(std::string_view text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1) return false;
  // Written only after every check, so a failed parse leaves the caller's values alone.
  width = w;
  height = h;
  return true;
}

bool parseSafeArea(std::string_view text, Rect& out) {
  float v[4];
  for (int i = 0; i < 4; ++i) {
    size_t comma = text.find(',');
    // The first three fields must end in a comma and the fourth must not: "1,2,3" fails at the
    // third field, "1,2,3,4,5" at the fourth.
    if ((comma == std::string_view::npos) != (i == 3)) return false;
    if (!parseFloat(text.substr(0, comma), v[i])) return false;
    if (i < 3) text.remove_prefix(comma + 1);
  }
  if (v[2] < 0 || v[3] < 0) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace engine
