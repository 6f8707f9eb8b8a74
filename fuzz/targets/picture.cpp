// A downloaded picture of any bytes: the header read for the size cap, then the decode.
#include <span>

#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/online/PictureCodec.h"

void fuzztarget::picture(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const std::span<const std::uint8_t> bytes(data, size);
  game::PictureHeaderSize(bytes);
  if (auto surface = game::DecodePicture(bytes, "fuzz")) game::EncodePng(surface.get());
}
