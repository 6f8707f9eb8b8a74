/*
 * Checks a six-digit hex colour, paints a shaded banner into an SDL surface and returns it encoded
 * as PNG.
 */
#include "tools/backend/lib/GeneratedPicture.h"

#include <SDL.h>

#include <cctype>

#include "engine/render/SdlPtr.h"
#include "src/online/PictureCodec.h"

namespace backend {

std::vector<uint8_t> generatedPicture(const std::string& rrggbb) {
  if (rrggbb.size() != 6) return {};
  // This check also keeps std::stoul from throwing below; the cast matters because isxdigit is
  // undefined for negative char values.
  for (char c : rrggbb)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
  const unsigned long rgb = std::stoul(rrggbb, nullptr, 16);
  constexpr int kWidth = 320, kHeight = 96;
  engine::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < kHeight; ++y) {
    // With height 96 the stripe covers rows 45 to 51. Elsewhere the shade falls from 1.0 at the
    // top to about 0.505 in row 95.
    const bool stripe = y > kHeight / 2 - 4 && y < kHeight / 2 + 4;
    const float shade = stripe ? 1.0f : 1.0f - 0.5f * static_cast<float>(y) / kHeight;
    for (int x = 0; x < kWidth; ++x) {
      // Rows are stepped by pitch, which may exceed width * 4.
      uint8_t* p = pixels + y * surface->pitch + x * 4;
      p[0] = static_cast<uint8_t>(stripe ? 255 : ((rgb >> 16) & 0xff) * shade);
      p[1] = static_cast<uint8_t>(stripe ? 255 : ((rgb >> 8) & 0xff) * shade);
      p[2] = static_cast<uint8_t>(stripe ? 255 : (rgb & 0xff) * shade);
      p[3] = 255;
    }
  }
  return game::EncodePng(surface.get());
}

}  // namespace backend
