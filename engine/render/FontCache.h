#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/SdlPtr.h"

namespace engine {

constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A glyph's box around its origin on the baseline, y up, and how far it moves the pen; pixels.
struct GlyphMetrics {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
};

// One TrueType face opened once per pixel size. When the face cannot be opened it falls back to
// the system DejaVu Sans, and when that is missing too it measures with rough box metrics so
// layout still works (the glyphs are then drawn as placeholder boxes). Glyph metrics are kept
// once asked for, so measuring text again costs lookups only.
class FontCache {
 public:
  // Past this many kept metrics (many sizes of many scripts) they are forgotten and read again.
  static constexpr std::size_t kMaxKeptMetrics = std::size_t{1} << 16;

  explicit FontCache(std::string path = kDefaultFontPath);

  void setPath(std::string path);
  const std::string& path() const { return path_; }

  // Null when no face could be opened at all.
  TTF_Font* font(int size);
  bool available() { return font(16) != nullptr; }

  // Width and height of one line of plain UTF-8 text: the glyphs' advances, no kerning, as
  // the text is drawn.
  Vector2 measure(std::string_view text, int size);
  float lineHeight(int size);
  // Pixels from the top of a line to its baseline.
  int ascent(int size);
  // How far `codePoint` moves the pen at `size`; half the size per code point without a face.
  float advance(int size, char32_t codePoint);
  // Zeroes without a face.
  const GlyphMetrics& metrics(int size, char32_t codePoint);

  // The sizes faces are opened at: 1 to 512 pixels.
  static int clampSize(int size);
  // One key for a code point at a (clamped) size, for maps of glyphs.
  static uint64_t glyphKey(int size, char32_t codePoint) {
    return (static_cast<uint64_t>(clampSize(size)) << 32) | codePoint;
  }

 private:
  std::string path_;
  std::string usedPath_;
  bool failed_ = false;
  std::unordered_map<int, FontPtr> fonts_;
  std::unordered_map<uint64_t, GlyphMetrics> metrics_;
};

}  // namespace engine
