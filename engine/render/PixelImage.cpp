/*
 * Moves pictures between image files and tightly packed RGBA bytes, and measures how far two such
 * pictures differ. SDL surfaces serve only as go-betweens, held by owning pointers so that early
 * returns release them too. Loading and saving log a failure and return false, while a comparison
 * reports its outcome in the returned struct.
 */
#include "engine/render/PixelImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SdlPtr.h"

namespace engine {

bool loadPixelImage(const std::string& path, PixelImage& out) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    logError("Cannot read image '{}': {}", path, IMG_GetError());
    return false;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    logError("Cannot convert image '{}': {}", path, SDL_GetError());
    return false;
  }
  // `out` is first touched here, so a file that cannot be read or converted leaves the caller's
  // image as it was.
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  // Rows are copied one by one because a surface's pitch may exceed width * 4, while `rgba` has no
  // padding.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4], src + y * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  return true;
}

bool savePixelImagePng(const PixelImage& image, const std::string& path) {
  if (image.empty()) {
    logError("No pixels to save to '{}'", path);
    return false;
  }
  // SDL only reads the pixels here; the const_cast never leads to a write.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    logError("Cannot save PNG '{}': {}", path, IMG_GetError());
    return false;
  }
  return true;
}

ImageDifference compareImages(const PixelImage& a, const PixelImage& b, int tolerance) {
  ImageDifference diff;
  diff.sameSize = a.width == b.width && a.height == b.height;
  // The two counters stay 0 here, so a caller must look at `sameSize` before reading them as a
  // match.
  if (!diff.sameSize) return diff;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    // Bytes are widened to int before subtracting, so 10 - 14 gives -4 and a delta of 4. Channel
    // deltas of 1, 4, 0, 0 with tolerance 3 count as one pixel, not as one channel.
    for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    diff.maxChannelDelta = std::max(diff.maxChannelDelta, worst);
    if (worst > tolerance) ++diff.pixelsOverTolerance;
  }
  return diff;
}

}  // namespace engine
