#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/SdlPtr.h"

namespace game {

// Pictures from the network are decoded only when they are PNG or JPEG and at most this many
// pixels a side (4096 x 4096 RGBA is 64 MB), checked from the file header before decoding.
constexpr int kMaxPictureSide = 4096;

enum class PictureFormat { Png, Jpeg };

struct PictureSize {
  int width = 0;
  int height = 0;
  PictureFormat format = PictureFormat::Png;
};

// The size and format a PNG or JPEG header announces; none for anything else.
std::optional<PictureSize> PictureHeaderSize(std::span<const uint8_t> bytes);

// Decodes PNG or JPEG bytes within the size cap, with the decoder of the format the header
// names only, and checks the decoded surface against the cap too; null (logged, with `what`)
// otherwise. Safe on a worker thread once PreparePictureDecoding has run on the main thread.
engine::SurfacePtr DecodePicture(std::span<const uint8_t> bytes, const char* what);
void PreparePictureDecoding();

// The surface as PNG file bytes; empty on failure.
std::vector<uint8_t> EncodePng(SDL_Surface* surface);

}  // namespace game
