#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

// A picture on the GPU side of one renderer. The SDL texture dies with the renderer, so a
// texture that outlives it only lets go of its handle.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const void> owner,
          std::string name, bool placeholder);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Null once the renderer that made it is gone.
  SDL_Texture* sdl() const { return owner_.expired() ? nullptr : texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // True for the magenta stand-in used when a picture could not be loaded.
  bool isPlaceholder() const { return placeholder_; }
  bool belongsTo(const void* owner) const {
    return !owner_.expired() && owner_.lock().get() == owner;
  }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::weak_ptr<const void> owner_;
  std::string name_;
  bool placeholder_;
};

}  // namespace engine
