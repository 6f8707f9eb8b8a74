#include "engine/render/TextEngine.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr uint64_t kEvictAfterFrames = 120;
}

TextEngine::TextEngine(TextureCache& textures) : textures_(textures) {}

std::shared_ptr<Texture> TextEngine::run(std::string_view text, int size) {
  if (text.empty()) return nullptr;
  auto it = runs_.find(RunKeyView{text, size});
  if (it == runs_.end())
    it = runs_.emplace(RunKey{std::string(text), size}, Entry{render(text, size), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

std::shared_ptr<Texture> TextEngine::render(std::string_view text, int size) {
  TTF_Font* font = fonts_.font(size);
  if (font == nullptr) {
    Vector2 box = fonts_.measure(text, size);
    return textures_.solid(std::max(1, static_cast<int>(box.x)),
                           std::max(1, static_cast<int>(box.y)), Color(1, 0, 1, 1),
                           "text placeholder");
  }
  scratch_.assign(text);
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) {
    logError("Cannot render text '{}': {}", scratch_, TTF_GetError());
    return textures_.placeholder();
  }
  return textures_.fromSurface(surface.get(), "text");
}

void TextEngine::beginFrame(uint64_t frame) {
  frame_ = frame;
  if (frame % 60 != 0) return;
  std::erase_if(runs_, [frame](const auto& entry) {
    return entry.second.texture.use_count() <= 1 &&
           frame - entry.second.lastUsed > kEvictAfterFrames;
  });
}

}  // namespace engine
