/*
 * Owns an SDL texture handle only for as long as the renderer's owner token lives.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const void> owner,
                 std::string name, bool placeholder)
    : texture_(texture),
      width_(width),
      height_(height),
      owner_(std::move(owner)),
      name_(std::move(name)),
      placeholder_(placeholder) {}

Texture::~Texture() {
  // SDL destroys a renderer's textures along with it, so a later call would free the handle twice.
  if (texture_ != nullptr && !owner_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace engine
