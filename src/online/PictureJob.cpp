#include "src/online/PictureJob.h"

#include <span>

#include "engine/core/Log.h"
#include "src/online/PictureCodec.h"

namespace game {

PictureJob::PictureJob(std::string bytes, Purpose purpose) : bytes_(std::move(bytes)) {
  PreparePictureDecoding();
  worker_ = std::thread([this, purpose] { run(purpose); });
}

PictureJob::~PictureJob() {
  if (worker_.joinable()) worker_.join();
}

void PictureJob::run(Purpose purpose) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes_.data());
  surface = DecodePicture(std::span<const uint8_t>(data, bytes_.size()), "download");
  if (surface && purpose == Purpose::Store) {
    png = EncodePng(surface.get());
    // What the cache holds is read back with the same rules; never keep what they refuse.
    const auto stored = PictureHeaderSize(png);
    if (!stored || stored->width != surface->w || stored->height != surface->h) png.clear();
  }
  bytes_.clear();
  finish();
}

}  // namespace game
