#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Makes textures for one SDL renderer and keeps loaded files by path, so a picture used by many
// sprites is decoded once. A file that cannot be read becomes the magenta placeholder (logged
// once per path) so the scene still shows where it should be.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::weak_ptr<const void> owner);

  std::shared_ptr<Texture> load(const std::string& path);
  // Uploads a surface; null surfaces and upload failures give the placeholder.
  std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
  std::shared_ptr<Texture> solid(int width, int height, Color color, std::string name);
  // An ARGB texture to fill with SDL_UpdateTexture; null when it cannot be made.
  std::shared_ptr<Texture> blank(int width, int height, std::string name);
  std::shared_ptr<Texture> placeholder();

  bool contains(const std::string& path) const { return byPath_.count(path) != 0; }
  size_t size() const { return byPath_.size(); }
  // Forgets files no one else holds.
  void releaseUnused();

 private:
  SDL_Renderer* renderer_;
  std::weak_ptr<const void> owner_;
  std::shared_ptr<Texture> placeholder_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> byPath_;
};

}  // namespace engine
