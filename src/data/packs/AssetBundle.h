#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/serialize/Template.h"

namespace engine {
struct AssetPackLocation;
}

namespace game {

// A week pack's assets. A retrieved pack is mounted as a resource root under its name, so its
// stage templates ("maps/" + song id), charts ("Level/") and audio load from it; a bundle made
// in code holds its templates itself.
class AssetBundle {
 public:
  explicit AssetBundle(std::string name) : name_(std::move(name)) {}
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // Mounts the pack in the running world's resources; none (logged) when it cannot be.
  static std::shared_ptr<AssetBundle> Mount(const engine::AssetPackLocation& location);

  const std::string& name() const { return name_; }
  bool isMounted() const { return mounted_; }
  void Add(const std::string& assetName, std::shared_ptr<engine::Template> asset);
  // The stage template of that name; none (logged) when the pack has no such asset.
  std::shared_ptr<engine::Template> LoadAsset(const std::string& assetName) const;
  // Unmounts the pack. With `unloadAllLoadedObjects` every resource loaded from it is dropped
  // from the cache too, so nothing of it stays but what the scene still holds.
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::string name_;
  bool mounted_ = false;
  std::map<std::string, std::shared_ptr<engine::Template>> assets_;
};

}  // namespace game
