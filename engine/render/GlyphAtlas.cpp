/*
 * Renders glyphs on first use and packs them into shared texture pages, so later uses cost one map
 * lookup. glyph() calls render(), which trims the picture to its ink, gets a spot from pack() and
 * uploads the texels. Pages are filled in rows, one page after another. When the last page is
 * full, new glyphs come back blank until beginFrame() empties the atlas, so it has to be called
 * between frames.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Transparent texels around each glyph, so a scaled or rotated text samples none of its
// neighbours.
constexpr int kPadding = 1;

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }
}  // namespace

GlyphAtlas::GlyphAtlas(TextureCache& textures, FontCache& fonts)
    : textures_(textures), fonts_(fonts) {}

const AtlasGlyph& GlyphAtlas::glyph(int size, char32_t codePoint) {
  size = FontCache::clampSize(size);
  const uint64_t key = FontCache::glyphKey(size, codePoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Blank results are kept as well, so a space or a glyph that failed to render is not rendered
  // again until the atlas is emptied.
  return glyphs_.emplace(key, render(size, codePoint)).first->second;
}

void GlyphAtlas::beginFrame() {
  if (!full_) return;
  // References returned by glyph() end here. Waiting for a new frame keeps the texels of glyphs
  // already handed out from being overwritten during the old one.
  glyphs_.clear();
  usedPages_ = 0;  // the pages are kept and filled again from the first
  full_ = false;
  // Marks that places given out earlier no longer hold, as the pages are about to be written over.
  ++generation_;
}

// Places a box at the end of the current row, or starts a new row below when it is too wide for
// the rest. With y 40 and a row height of 12, the new row starts at y 52. False means the page has
// no height left.
bool GlyphAtlas::placeOn(Page& page, int width, int height, SDL_Rect& at) {
  if (page.x + width > kPageSide) {
    page.y += page.rowHeight;
    page.x = page.rowHeight = 0;
  }
  if (page.y + height > kPageSide) return false;
  at = {page.x, page.y, width, height};
  page.x += width;
  page.rowHeight = std::max(page.rowHeight, height);
  return true;
}

GlyphAtlas::Page* GlyphAtlas::pack(int width, int height, SDL_Rect& at) {
  // Only the newest page in use is tried; gaps on earlier pages stay empty.
  if (usedPages_ > 0 && placeOn(pages_[usedPages_ - 1], width, height, at))
    return &pages_[usedPages_ - 1];
  // The flag makes the next beginFrame() empty the atlas; the warning is logged once.
  if (usedPages_ == kMaxPages) {
    full_ = true;
    if (!warned_)
      logWarning("Text: the glyph atlas is full; it is emptied and refilled for the next frame");
    warned_ = true;
    return nullptr;
  }
  // After an emptying, pages_ holds more pages than are in use, and those are taken again before a
  // new texture is made.
  if (usedPages_ == pages_.size()) {
    std::shared_ptr<Texture> texture = textures_.blank(kPageSide, kPageSide, "glyph atlas");
    if (!texture) return nullptr;
    pages_.push_back({std::move(texture)});
  }
  Page& page = pages_[usedPages_++];
  page.x = page.y = page.rowHeight = 0;
  return placeOn(page, width, height, at) ? &page : nullptr;
}

AtlasGlyph GlyphAtlas::render(int size, char32_t codePoint) {
  TTF_Font* font = fonts_.font(size);
  if (font == nullptr) return {};
  // Rendered in white, so a draw colour can tint the glyph by multiplication.
  SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}));
  if (!rendered) return {};
  SurfacePtr converted;
  SDL_Surface* surface = rendered.get();
  // The texel reader and the upload below work on 32-bit ARGB values.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
    surface = converted.get();
  }
  if (SDL_LockSurface(surface) != 0) return {};
  const auto texel = [surface](int x, int y) {
    // The pitch is in bytes and may exceed the width times four, so rows are stepped as bytes
    // before the cast.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
  };
  // Only the inked part goes on the page.
  int left = surface->w, top = surface->h, right = -1, bottom = -1;
  // Finds the box of texels with any alpha. `right` stays -1 when there is none, as for a space.
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (alphaOf(texel(x, y)) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  const int width = right - left + 1, height = bottom - top + 1;
  const int padded = width + 2 * kPadding, paddedHeight = height + 2 * kPadding;
  if (right >= 0) {
    // The zeroed border is uploaded along with the glyph, so it also wipes what a refilled page
    // held there.
    pixels_.assign(static_cast<size_t>(padded) * static_cast<size_t>(paddedHeight), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels_[static_cast<size_t>(y + kPadding) * static_cast<size_t>(padded) +
                static_cast<size_t>(x + kPadding)] = texel(left + x, top + y);
  }
  SDL_UnlockSurface(surface);
  if (right < 0) return {};
  SDL_Rect at{};
  // A glyph larger than a page is left blank without marking the atlas full, since emptying it
  // would not help.
  Page* page =
      padded <= kPageSide && paddedHeight <= kPageSide ? pack(padded, paddedHeight, at) : nullptr;
  if (page == nullptr) return {};
  if (SDL_UpdateTexture(page->texture->sdl(), &at, pixels_.data(),
                        padded * static_cast<int>(sizeof(uint32_t))) != 0) {
    logError("Text: cannot fill the glyph atlas: {}", SDL_GetError());
    return {};
  }

  // The rendered picture puts the pen's origin at the left edge, or further right for a glyph
  // that reaches left of it, and the baseline at the ascent, or lower for a glyph that rises
  // above it.
  const GlyphMetrics& m = fonts_.metrics(size, codePoint);
  const int ascent = fonts_.ascent(size);
  // With minX -2 the origin sits 2 texels into the picture, so ink starting at column 0 gets an
  // offset of -2 from the pen.
  const int originX = std::max(0, -m.minX);
  // With maxY 22 and ascent 20 the line's top is at row 2, so ink in row 0 gets an offset of -2.
  const int lineTop = std::max(0, m.maxY - ascent);
  AtlasGlyph made;
  made.page = page->texture.get();
  // The source leaves out the padding, and the offset puts back what trimming took from the left
  // and top.
  made.source = {static_cast<float>(at.x + kPadding), static_cast<float>(at.y + kPadding),
                 static_cast<float>(width), static_cast<float>(height)};
  made.offset = {static_cast<float>(left - originX), static_cast<float>(top - lineTop)};
  return made;
}

}  // namespace engine
