#include "src/online/PictureCodec.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace game {

namespace {

uint32_t bigEndian(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

std::optional<PictureSize> pngSize(std::span<const uint8_t> b) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return std::nullopt;
  if (bigEndian(b, 12, 4) != 0x49484452) return std::nullopt;  // "IHDR" comes first
  return PictureSize{static_cast<int>(std::min<uint32_t>(bigEndian(b, 16, 4), INT32_MAX)),
                     static_cast<int>(std::min<uint32_t>(bigEndian(b, 20, 4), INT32_MAX)),
                     PictureFormat::Png};
}

// Walks the JPEG segments up to the first start-of-frame marker. Markers without a length
// (RSTn, SOI, TEM) are two bytes; a scan before any frame header is no picture of ours.
std::optional<PictureSize> jpegSize(std::span<const uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or a scan
    const size_t length = bigEndian(b, at + 2, 2);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return PictureSize{static_cast<int>(bigEndian(b, at + 7, 2)),
                         static_cast<int>(bigEndian(b, at + 5, 2)), PictureFormat::Jpeg};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

bool withinCap(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

size_t growWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}

}  // namespace

std::optional<PictureSize> PictureHeaderSize(std::span<const uint8_t> bytes) {
  if (auto png = pngSize(bytes)) return png;
  return jpegSize(bytes);
}

void PreparePictureDecoding() {
  // Loading a codec is not safe to race; done once on the main thread before any worker.
  static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  (void)loaded;
}

engine::SurfacePtr DecodePicture(std::span<const uint8_t> bytes, const char* what) {
  const auto size = PictureHeaderSize(bytes);
  if (!size) {
    engine::logError("Picture {}: neither PNG nor JPEG; not decoded", what);
    return nullptr;
  }
  if (!withinCap(size->width, size->height)) {
    engine::logError("Picture {}: {}x{} is outside 1..{} a side; not decoded", what, size->width,
                     size->height, kMaxPictureSide);
    return nullptr;
  }
  // Only the decoder of the format the header names: a loader that guesses the format would
  // take a file that is also an SVG (or anything else) for what its other bytes say.
  PreparePictureDecoding();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  engine::SurfacePtr surface;
  if (rw != nullptr) {
    surface.reset(size->format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
    SDL_RWclose(rw);
  }
  if (!surface) {
    engine::logError("Picture {} cannot be decoded: {}", what, IMG_GetError());
    return nullptr;
  }
  if (!withinCap(surface->w, surface->h)) {
    engine::logError("Picture {}: decoded to {}x{}, outside 1..{} a side; dropped", what,
                     surface->w, surface->h, kMaxPictureSide);
    return nullptr;
  }
  return surface;
}

std::vector<uint8_t> EncodePng(SDL_Surface* surface) {
  std::vector<uint8_t> out;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return out;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->write = growWrite;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
    engine::logError("Picture cannot be encoded as PNG: {}", IMG_GetError());
    out.clear();
  }
  return out;
}

}  // namespace game
