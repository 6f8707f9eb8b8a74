// A stage video of any bytes: opened, decoded and converted frame by frame, sought back into.
#include <vector>

#include "engine/video/VideoReader.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::video(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  auto reader = engine::VideoReader::open(bytes, "fuzz");
  if (!reader) return;
  // The reader refuses pictures over 4096 px a side: one frame is 64 MB at most.
  const auto& info = reader->info();
  std::vector<std::uint8_t> pixels(static_cast<size_t>(reader->pitch()) *
                                   static_cast<size_t>(info.height));
  double time = 0;
  for (int i = 0; i < 64 && reader->decode(time); ++i) reader->convert(pixels.data());
  reader->seek(info.length / 2);
  for (int i = 0; i < 8 && reader->decode(time); ++i) reader->convert(pixels.data());
}
