#include "engine/render/TextEngine.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr uint64_t kEvictAfterFrames = 120;

// The longest prefix of `text`, cut at a character boundary, that renders no wider than
// `maxWidth`; found by halving, each step one measure of the prefix.
std::size_t fittingPrefix(TTF_Font* font, const std::string& text, int maxWidth) {
  auto boundary = [&](std::size_t n) {
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
  };
  std::size_t low = 0, high = text.size();
  while (low < high) {
    const std::size_t mid = boundary(low + (high - low + 1) / 2);
    if (mid <= low) break;
    int w = 0, h = 0;
    const std::string prefix = text.substr(0, mid);
    if (TTF_SizeUTF8(font, prefix.c_str(), &w, &h) == 0 && w <= maxWidth)
      low = mid;
    else
      high = mid - 1;
  }
  return boundary(low);
}
}  // namespace

TextEngine::TextEngine(TextureCache& textures) : textures_(textures) {}

std::shared_ptr<Texture> TextEngine::run(std::string_view text, int size) {
  if (text.empty()) return nullptr;
  auto it = runs_.find(RunKeyView{text, size});
  if (it != runs_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  it = runs_.emplace(RunKey{std::string(text), size}, Entry{render(text, size), frame_}).first;
  cachedBytes_ += bytesOf(it->second);
  // Held here while trimming, so the run just made is not the one dropped.
  std::shared_ptr<Texture> made = it->second.texture;
  if (cachedBytes_ > kMaxCachedRunBytes || runs_.size() > kMaxCachedRuns) trim();
  return made;
}

size_t TextEngine::bytesOf(const Entry& entry) {
  const Texture* texture = entry.texture.get();
  if (texture == nullptr || texture->isPlaceholder()) return 0;
  return static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4;
}

// The shared placeholder is held by the texture cache anyway; dropping its entry loses nothing.
bool TextEngine::heldElsewhere(const Entry& entry) {
  return entry.texture && !entry.texture->isPlaceholder() && entry.texture.use_count() > 1;
}

void TextEngine::trim() {
  std::vector<decltype(runs_)::iterator> unheld;
  for (auto it = runs_.begin(); it != runs_.end(); ++it)
    if (!heldElsewhere(it->second)) unheld.push_back(it);
  std::sort(unheld.begin(), unheld.end(),
            [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (const auto& it : unheld) {
    if (cachedBytes_ <= kMaxCachedRunBytes / 4 * 3 && runs_.size() <= kMaxCachedRuns / 4 * 3) break;
    cachedBytes_ -= bytesOf(it->second);
    runs_.erase(it);
  }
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
  // A texture past the renderer's limit fails or takes gigabytes (20,000 characters at a large
  // size are two million pixels wide), so an over-long run is cut to what fits.
  int width = 0, height = 0;
  if (TTF_SizeUTF8(font, scratch_.c_str(), &width, &height) != 0 || height > kMaxTextTextureSide) {
    logWarning("Text: a run at size {} is too tall to render; drawn as a box", size);
    return textures_.placeholder();
  }
  if (width > kMaxTextTextureSide) {
    scratch_.resize(fittingPrefix(font, scratch_, kMaxTextTextureSide));
    logWarning("Text: a run of {} px at size {} is wider than {}; cut to {} bytes", width, size,
               kMaxTextTextureSide, scratch_.size());
    if (scratch_.empty()) return textures_.placeholder();
  }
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
  std::erase_if(runs_, [this, frame](const auto& entry) {
    if (heldElsewhere(entry.second) || frame - entry.second.lastUsed <= kEvictAfterFrames)
      return false;
    cachedBytes_ -= bytesOf(entry.second);
    return true;
  });
}

}  // namespace engine
