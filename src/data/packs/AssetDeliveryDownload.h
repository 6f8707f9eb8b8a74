#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/serialize/Template.h"
#include "src/foundation/Singleton.h"

namespace game {

struct Song;

// A week pack's stage templates by asset name (the song id).
class AssetBundle {
 public:
  explicit AssetBundle(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void Add(const std::string& assetName, std::shared_ptr<engine::Template> asset);
  // None (logged) when the pack has no asset of that name.
  std::shared_ptr<engine::Template> LoadAsset(const std::string& assetName) const;

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<engine::Template>> assets_;
};

// Keeps the one loaded week pack. Fetching packs from the store's delivery service is not
// part of this build: nothing loads a pack yet, so songs that are not built in cannot be played.
class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
 public:
  bool isDone = false;
  std::shared_ptr<AssetBundle> currentAsset;
  std::string weekId;
  std::string statusText;

  // The live instance without making one; none before first use.
  static AssetDeliveryDownload* Peek();
  // The loaded pack's week, "" when none is loaded (or no instance exists).
  static std::string LoadedWeekId();
  // The loaded pack, when it is the pack of `week`.
  static std::shared_ptr<AssetBundle> LoadedPackOf(const std::string& week);

  // Starts loading the week pack of `song`; both callbacks may be empty.
  void LoadPack(const Song& song, std::function<void()> successCallback,
                std::function<void()> failCallback);

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
