/*
 * Builds clips from two kinds of source. A JSON text becomes a still clip with a length and a
 * picture, while a video's bytes are moved into one shared vector that the clip and its readers
 * hold together. Because of that sharing, openReader() can make a fresh reader at any time without
 * copying the file.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>

#include "engine/anim/JsonRead.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::parse(std::string_view text, const std::string& name,
                                            const SpriteLookup& sprites) {
  nlohmann::json doc;
  std::string error;
  animjson::parse(text, doc, error);
  bool bad = false;
  // The fallback of -1 makes a missing length fail the test below; a length of 0 passes.
  const float length = animjson::number(doc, "length", -1, bad);
  if (!doc.is_object() || bad || length < 0) {
    logError("Video clip '{}' needs a JSON object with a length", name);
    return nullptr;
  }
  auto clip = std::make_shared<VideoClip>();
  clip->name = name;
  clip->length = length;
  clip->stillPath = animjson::text(doc, "still", "", bad);
  // "res:ui/a" and "ui/a" name the same sprite.
  if (clip->stillPath.rfind("res:", 0) == 0) clip->stillPath.erase(0, 4);
  // A missing still does not fail the load: the clip keeps its length and can be played without a
  // picture.
  if (!clip->stillPath.empty() && sprites) clip->still = sprites(clip->stillPath);
  if (!clip->stillPath.empty() && !clip->still)
    logWarning("Video clip '{}': missing still '{}'", name, clip->stillPath);
  return clip;
}

std::shared_ptr<VideoClip> VideoClip::fromFile(std::vector<std::uint8_t> bytes,
                                               const std::string& name) {
  auto data = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  // Opened once here so that a file that cannot play is known at load, not at the first frame.
  const auto reader = VideoReader::open(data, name);
  if (!reader) return nullptr;
  auto clip = std::make_shared<VideoClip>();
  clip->name = name;
  clip->info = reader->info();
  clip->length = clip->info.length;
  clip->data = std::move(data);
  return clip;
}

std::unique_ptr<VideoReader> VideoClip::openReader() const {
  return data ? VideoReader::open(data, name) : nullptr;
}

}  // namespace engine
