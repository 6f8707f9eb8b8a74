/*
 * Creates textures from files, surfaces and plain colours, passing each the owner token that tells
 * it whether its renderer still exists. Loading goes through fromSurface, and failures there end
 * in one shared placeholder, so callers get an object either way. Only blank reports failure with
 * null.
 */
#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlPtr.h"

namespace engine {

namespace {
constexpr int kPlaceholderSize = 32;
constexpr int kPlaceholderCell = 8;
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::weak_ptr<const void> owner)
    : renderer_(renderer), owner_(std::move(owner)) {
  // Idempotent; the decoders stay loaded for the life of the process.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::shared_ptr<Texture> TextureCache::load(const std::string& path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  SurfacePtr surface(IMG_Load(path.c_str()));
  std::shared_ptr<Texture> made;
  if (!surface) {
    logError("Cannot load texture '{}': {}; using the placeholder", path, IMG_GetError());
    made = placeholder();
  } else {
    made = fromSurface(surface.get(), path);
  }
  // Failures are stored as well, so a bad path is neither read nor logged again on the next load.
  byPath_.emplace(path, made);
  return made;
}

std::shared_ptr<Texture> TextureCache::fromSurface(SDL_Surface* surface, std::string name) {
  if (surface == nullptr) {
    logError("No pixels for texture '{}'; using the placeholder", name);
    return placeholder();
  }
  SDL_Texture* raw = SDL_CreateTextureFromSurface(renderer_, surface);
  if (raw == nullptr) {
    logError("Cannot upload texture '{}': {}; using the placeholder", name, SDL_GetError());
    return placeholder();
  }
  // SDL copies the surface's blend mode to the texture, so alpha blending is set explicitly.
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(raw, surface->w, surface->h, owner_, std::move(name), false);
}

std::shared_ptr<Texture> TextureCache::solid(int width, int height, Color color, std::string name) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return placeholder();
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, while 1.0 gives 255.5 and truncates to
  // 255. The clamp keeps out-of-range colours from overflowing the byte.
  auto byte = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  SDL_FillRect(
      surface.get(), nullptr,
      SDL_MapRGBA(surface->format, byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
  return fromSurface(surface.get(), std::move(name));
}

std::shared_ptr<Texture> TextureCache::blank(int width, int height, std::string name) {
  // The pixels are undefined until the caller uploads some. Failure does not return the
  // placeholder, because writing into that would change the picture shown for other failed
  // textures.
  SDL_Texture* raw = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, width, height);
  if (raw == nullptr) {
    logError("Cannot make texture '{}' of {}x{}: {}", name, width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(raw, width, height, owner_, std::move(name), false);
}

std::shared_ptr<Texture> TextureCache::placeholder() {
  if (placeholder_) return placeholder_;
  // Magenta and black checks: impossible to mistake for real art.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  SDL_Texture* raw = nullptr;
  if (surface) {
    Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int cy = 0; cy < kPlaceholderSize; cy += kPlaceholderCell)
      for (int cx = 0; cx < kPlaceholderSize; cx += kPlaceholderCell) {
        SDL_Rect cell{cx, cy, kPlaceholderCell, kPlaceholderCell};
        // Neighbouring cells differ by one step: (0, 0) is magenta, (8, 0) gives 1 and is black,
        // (8, 8) gives 2 and is magenta again.
        bool odd = ((cx + cy) / kPlaceholderCell) % 2 != 0;
        SDL_FillRect(surface.get(), &cell, odd ? black : magenta);
      }
    raw = SDL_CreateTextureFromSurface(renderer_, surface.get());
  }
  if (raw == nullptr)
    logError("Cannot make the placeholder texture: {}", SDL_GetError());
  else
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  // The object is made and kept even when raw is null, so callers get a texture with a size whose
  // sdl() is null, and creation is not tried again.
  placeholder_ = std::make_shared<Texture>(raw, kPlaceholderSize, kPlaceholderSize, owner_,
                                           "placeholder", true);
  return placeholder_;
}

void TextureCache::releaseUnused() {
  // A count of 1 means that only the map holds the texture. Paths that failed to load stay,
  // because placeholder_ holds a second reference to theirs.
  std::erase_if(byPath_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
