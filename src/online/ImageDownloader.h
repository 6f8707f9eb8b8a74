#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/net/WebRequest.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// The flat file cache in the data folder: banner pictures (named by slot id, no extension) and
// downloaded charts ("/" + song id + ".json"; the doubled separator reads as one). Pictures
// are stored as PNG whatever they came as, JSON as the bytes received. Nothing expires; a later
// download overwrites. A name that could leave the folder (a separator past the leading "/",
// "..", a control character, an absolute path) is refused before any path is built.
// Main thread only. A component whose callbacks do nothing; all operations are static.
class ImageDownloader : public engine::Component {
 public:
  using Done = std::function<void(bool)>;

  static bool isSafeName(std::string_view name);

  static bool isFileExist(const std::string& name);
  // The whole file, or "" (logged) when it cannot be read.
  static std::string loadText(const std::string& name);
  // Replaces the file atomically; false (logged) when it cannot be written.
  static bool writeText(const std::string& name, const std::string& text);
  // The cached picture as a sprite over all of it, pivot (0.5, 0.5); none for an empty file
  // (silently), a missing one or one that does not decode (logged). Without a renderer the
  // sprite has the picture's size and no texture.
  static std::shared_ptr<engine::Sprite> loadSprite(const std::string& name);
  // The same, decoded off the main thread (what a screen on show uses, as a picture may be
  // large); `done` is called on the main thread, and only with a sprite.
  static void loadSpriteAsync(const std::string& name,
                              std::function<void(std::shared_ptr<engine::Sprite>)> done);
  // The picture at the data folder + `name` (no separator added) into the element.
  static bool loadImage(engine::Image* element, const std::string& name);

  // GETs `url` and stores it under `fileName` as `type` ("image" or "json"), then done(true).
  // A failed download or a failed write logs and never calls back true; a failed write calls
  // done(false). The last bool has no effect. Downloads outlive scene changes.
  static engine::WebHandle download(const std::string& url, const std::string& fileName,
                                    const std::string& type, Done done, bool unused);
  // The same without a callback, keeping a file that exists already.
  static engine::WebHandle download(const std::string& url, const std::string& fileName,
                                    const std::string& type);
  // Downloads a picture and hands it over as a sprite without storing it.
  static void LoadImgFromURL(const std::string& url,
                             std::function<void(std::shared_ptr<engine::Sprite>)> done);

 private:
  static engine::WebHandle startDownload(const std::string& url, const std::string& fileName,
                                         const std::string& type, Done done, bool keepExisting);
};

}  // namespace game
