/*
 * Gives access to a pack's stage templates, whether they were added in code or come from a
 * resource root that `Mount` registers under the pack's name. `LoadAsset` looks among the added
 * templates first and then in the resources, and `Unload` or the destructor takes the root away
 * again. The resources are looked up afresh for each use, because the services may be gone by
 * then.
 */
#include "src/data/packs/AssetBundle.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/delivery/AssetDelivery.h"
#include "engine/runtime/Services.h"

namespace game {

namespace {

engine::Resources* resources() {
  engine::Services* services = engine::Services::current();
  return services != nullptr ? services->resources.get() : nullptr;
}

}  // namespace

AssetBundle::~AssetBundle() {
  // A bundle nobody holds any more must not leave its files searched first.
  if (mounted_) Unload(true);
}

std::shared_ptr<AssetBundle> AssetBundle::Mount(const engine::AssetPackLocation& location) {
  engine::Resources* into = resources();
  if (into == nullptr) {
    engine::logError("No resources to mount pack {} in", location.name);
    return nullptr;
  }
  const bool mounted = location.isArchive ? into->mountZip(location.name, location.path)
                                          : into->mountFolder(location.name, location.path);
  if (!mounted) return nullptr;
  auto bundle = std::make_shared<AssetBundle>(location.name);
  // Set only once the mount has succeeded, since the destructor unmounts whatever carries this
  // flag.
  bundle->mounted_ = true;
  return bundle;
}

void AssetBundle::Add(const std::string& assetName, std::shared_ptr<engine::Template> asset) {
  assets_[assetName] = std::move(asset);
}

std::shared_ptr<engine::Template> AssetBundle::LoadAsset(const std::string& assetName) const {
  if (auto it = assets_.find(assetName); it != assets_.end()) return it->second;
  engine::Resources* from = mounted_ ? resources() : nullptr;
  if (from != nullptr) {
    if (auto stage = from->load<engine::Template>("maps/" + assetName)) return stage;
  }
  engine::logWarning("Asset pack {} has no asset {}", name_, assetName);
  return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (mounted_) {
    // Cleared first, so that a second call, such as the one from the destructor, does not unmount
    // again.
    mounted_ = false;
    // Unmounting clears the resource cache, which is what drops the pack's loaded objects.
    if (engine::Resources* from = resources()) from->unmount(name_);
  }
  // Templates added in code stay when the flag is false; the unmounting above happens either way.
  if (unloadAllLoadedObjects) assets_.clear();
}

}  // namespace game
