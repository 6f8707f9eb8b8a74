/*
 * Registers the loaders that turn picture files into textures and sprites, and .sprite JSON files
 * into sprites with their own rect, pivot and scale. A description loads its texture through
 * Resources, while a picture requested as a sprite is decoded directly. Failures are logged and
 * give null.
 */
#include "engine/ui/UiResources.h"

#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

namespace {

std::shared_ptr<Texture> decodeTexture(World& world, const ResourceFile& file) {
  // Looked up at each load, so registration may come before the renderer exists.
  Renderer* renderer = RenderSystem::of(world).renderer();
  if (renderer == nullptr) {
    logError("Picture '{}' needs a renderer; none is running", file.path);
    return nullptr;
  }
  // SDL reads the bytes in place without copying them, so file.bytes must outlive the decoding.
  SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  // The 1 makes IMG_Load_RW close the stream, even when decoding fails.
  SurfacePtr surface(rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr);
  if (!surface) {
    logError("Picture '{}' from {} cannot be decoded: {}", file.path, file.source, IMG_GetError());
    return nullptr;
  }
  return renderer->textures().fromSurface(surface.get(), file.path);
}

std::shared_ptr<Sprite> spriteFromDescription(Resources& resources, const ResourceFile& file) {
  // With exceptions off, malformed JSON yields a discarded value, which fails the is_object test
  // below.
  auto json = nlohmann::json::parse(file.text(), nullptr, false);
  if (!json.is_object() || !json.contains("texture") || !json["texture"].is_string()) {
    logError("Sprite '{}' needs a JSON object with a \"texture\" path", file.path);
    return nullptr;
  }
  auto texture = resources.load<Texture>(json["texture"].get<std::string>());
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>(Sprite::fromTexture(texture));
  sprite->name = file.name;
  // Overrides n consecutive floats starting at out, so the rect and pivot members must stay
  // adjacent and in the file's order. A missing key or wrong length keeps the defaults from
  // fromTexture; a non-number entry keeps just its own default.
  auto floats = [&](const char* key, float* out, size_t n) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() != n) {
      logWarning("Sprite '{}': \"{}\" needs {} numbers; ignored", file.path, key, n);
      return;
    }
    for (size_t i = 0; i < n; ++i)
      if ((*it)[i].is_number()) out[i] = (*it)[i].get<float>();
  };
  floats("rect", &sprite->rect.x, 4);
  floats("pivot", &sprite->pivot.x, 2);
  if (auto it = json.find("pixelsPerUnit");
      it != json.end() && it->is_number() && it->get<float>() > 0)
    sprite->pixelsPerUnit = it->get<float>();
  return sprite;
}

}  // namespace

void registerUiResources(Resources& resources, World& world) {
  // The loaders hold world and resources by reference, so both must outlive any load.
  resources.registerLoader<Texture>(
      [&world](const ResourceFile& file) { return decodeTexture(world, file); }, {".png", ".jpg"});
  resources.registerLoader<Sprite>(
      [&world, &resources](const ResourceFile& file) -> std::shared_ptr<Sprite> {
        if (file.extension == ".sprite") return spriteFromDescription(resources, file);
        auto texture = decodeTexture(world, file);
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>(Sprite::fromTexture(texture));
        sprite->name = file.name;
        return sprite;
      },
      {".sprite", ".png", ".jpg"});
}

}  // namespace engine
