#pragma once

#include <cstdint>

#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextureCache;

// The fonts, the glyph atlas texts are drawn from, and one layouter whose buffers every text
// of the renderer reuses.
class TextEngine {
 public:
  explicit TextEngine(TextureCache& textures);

  FontCache& fonts() { return fonts_; }
  GlyphAtlas& atlas() { return atlas_; }
  TextLayouter& layouter() { return layouter_; }

  void beginFrame();

 private:
  FontCache fonts_;
  GlyphAtlas atlas_;
  TextLayouter layouter_;
};

}  // namespace engine
