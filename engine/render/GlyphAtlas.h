#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class FontCache;
class TextureCache;

// Where a glyph's picture lies. `page` is null when there is nothing to draw (a blank, or a
// glyph that could not be rendered).
struct AtlasGlyph {
  const Texture* page = nullptr;
  Rect source;     // on the page
  Vector2 offset;  // from the pen's x and the line's top to the picture's top-left
};

// Glyphs rendered once per size into a few shared pages, white, so texts of any colour and
// any length are drawn as quads from the pages and a new text costs lookups only. A full
// atlas is emptied before the next frame and its glyphs rendered again as they are asked for;
// `generation` tells holders of old glyphs to look them up again.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr std::size_t kMaxPages = 8;  // 32 MB

  GlyphAtlas(TextureCache& textures, FontCache& fonts);

  const AtlasGlyph& glyph(int size, char32_t codePoint);
  uint64_t generation() const { return generation_; }
  // Empties the atlas if it filled up; between frames, so no submitted quad loses its glyph.
  void beginFrame();

  std::size_t glyphCount() const { return glyphs_.size(); }
  std::size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
  };

  AtlasGlyph render(int size, char32_t codePoint);
  // A free place of `width` x `height` on some page.
  Page* pack(int width, int height, SDL_Rect& at);
  static bool placeOn(Page& page, int width, int height, SDL_Rect& at);

  TextureCache& textures_;
  FontCache& fonts_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::vector<Page> pages_;
  std::size_t usedPages_ = 0;
  std::vector<uint32_t> pixels_;
  bool full_ = false;
  bool warned_ = false;
  uint64_t generation_ = 0;
};

}  // namespace engine
