/*
 * Opens the face lazily for each clamped size and answers text measurements from it. The measuring
 * methods go through font(), and when it gives null they switch to estimates based on the size
 * alone. A failure is remembered, so a missing font is not tried and logged again for each glyph.
 */
#include "engine/render/FontCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

// Code points, not bytes, for the box metrics of the no-font case.
size_t countCodePoints(std::string_view text) {
  // UTF-8 continuation bytes have the top bits 10; counting the other bytes gives one per code
  // point.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

FontCache::FontCache(std::string path) : path_(std::move(path)) {}

void FontCache::setPath(std::string path) {
  // The same path keeps the open faces, and also a remembered failure.
  if (path == path_) return;
  path_ = std::move(path);
  // The faces are owned here, so pointers got from font() must not be used after the path changes.
  // The kept metrics describe the old face and go with it.
  fonts_.clear();
  metrics_.clear();
  usedPath_.clear();
  failed_ = false;
}

int FontCache::clampSize(int size) { return std::clamp(size, kMinSize, kMaxSize); }

TTF_Font* FontCache::font(int size) {
  // One failure stops every size, even those already open, until setPath() brings a different
  // path.
  if (failed_) return nullptr;
  size = clampSize(size);
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second.get();
  if (!TTF_WasInit()) {
    logError("SDL_ttf is not running; text cannot be drawn");
    failed_ = true;
    return nullptr;
  }
  // usedPath_ keeps the fallback once it was needed, so later sizes go straight to it, while
  // path() still gives the path asked for.
  if (usedPath_.empty()) usedPath_ = path_;
  FontPtr opened(TTF_OpenFont(usedPath_.c_str(), size));
  if (!opened && usedPath_ != kDefaultFontPath) {
    logError("Cannot open font '{}': {}; falling back to {}", usedPath_, TTF_GetError(),
             kDefaultFontPath);
    usedPath_ = kDefaultFontPath;
    opened.reset(TTF_OpenFont(usedPath_.c_str(), size));
  }
  if (!opened) {
    logError("Cannot open font '{}': {}; text is drawn as boxes", usedPath_, TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  TTF_Font* raw = opened.get();
  fonts_.emplace(size, std::move(opened));
  return raw;
}

Vector2 FontCache::measure(std::string_view text, int size) {
  // Three code points at size 20 measure 3 * 20 * 0.5 = 30 wide and 20 * 1.2 = 24 high.
  if (font(size) == nullptr)
    return {static_cast<float>(countCodePoints(text)) * size * 0.5f, lineHeight(size)};
  float width = 0;
  // nextCodePoint moves `at` forward, which is what ends the loop.
  for (std::size_t at = 0; at < text.size();) width += advance(size, nextCodePoint(text, at));
  return {width, lineHeight(size)};
}

float FontCache::lineHeight(int size) {
  TTF_Font* f = font(size);
  if (f == nullptr) return static_cast<float>(size) * 1.2f;
  return static_cast<float>(TTF_FontLineSkip(f));
}

int FontCache::ascent(int size) {
  TTF_Font* f = font(size);
  return f == nullptr ? size : TTF_FontAscent(f);
}

float FontCache::advance(int size, char32_t codePoint) {
  if (font(size) == nullptr) return static_cast<float>(size) * 0.5f;
  return static_cast<float>(metrics(size, codePoint).advance);
}

// The reference points into the map and lasts until the metrics are cleared, by a path change or
// by a later call that finds the map full. Copy the values to keep them longer.
const GlyphMetrics& FontCache::metrics(int size, char32_t codePoint) {
  static constexpr GlyphMetrics kNone{};
  size = clampSize(size);
  TTF_Font* f = font(size);
  if (f == nullptr) return kNone;
  const uint64_t key = glyphKey(size, codePoint);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  if (metrics_.size() >= kMaxKeptMetrics) metrics_.clear();
  GlyphMetrics m;
  // A failed lookup is stored as zeroes too, so it is not repeated.
  if (TTF_GlyphMetrics32(f, codePoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) m = {};
  return metrics_.emplace(key, m).first->second;
}

}  // namespace engine
