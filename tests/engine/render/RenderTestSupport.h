#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPtr.h"

namespace engine::test {

inline std::array<uint8_t, 4> pixelAt(Renderer& renderer, int x, int y) {
  PixelImage image;
  if (!renderer.readPixels(image)) return {0, 0, 0, 0};
  return image.at(x, y);
}

// A 16x16 texture: left half red, right half green, top row of the right half blue, so flips
// and sub-rects show.
inline std::shared_ptr<Texture> makeMarkedTexture(Renderer& renderer) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16}, top{8, 0, 8, 4};
  SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  SDL_FillRect(surface.get(), &top, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
  return renderer.textures().fromSurface(surface.get(), "marked");
}

}  // namespace engine::test
