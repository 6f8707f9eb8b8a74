#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/SdlPtr.h"

namespace engine {

constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One TrueType face opened once per pixel size. When the face cannot be opened it falls back to
// the system DejaVu Sans, and when that is missing too it measures with rough box metrics so
// layout still works (the glyphs are then drawn as placeholder boxes).
class FontCache {
 public:
  explicit FontCache(std::string path = kDefaultFontPath);

  void setPath(std::string path);
  const std::string& path() const { return path_; }

  // Null when no face could be opened at all.
  TTF_Font* font(int size);
  bool available() { return font(16) != nullptr; }

  // Width and height of one line of plain UTF-8 text.
  Vector2 measure(std::string_view text, int size);
  float lineHeight(int size);

 private:
  std::string path_;
  std::string usedPath_;
  bool failed_ = false;
  std::unordered_map<int, FontPtr> fonts_;
  std::string scratch_;  // null-terminated copy for SDL_ttf; reused
};

}  // namespace engine
