/*
 * Serves remote settings by key, with the last served text kept in the prefs for when the service
 * is not ready. The load event is raised on waking and once more after the service becomes ready,
 * so listeners must cope with both calls. The typed getters read through the string getter and
 * return the caller's own value when the text does not parse.
 */
#include "src/online/RemoteConfig.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/analytics/Analytics.h"
#include "engine/serialize/ComponentRegistry.h"
#include "src/data/DataHooks.h"
#include "src/data/PlatformServices.h"
#include "src/data/PrefsSystem.h"
#include "src/online/RemoteValueParse.h"

namespace game {

namespace {

engine::Analytics* analytics() {
  PlatformServices* services = PlatformServices::get();
  return services != nullptr ? services->analytics() : nullptr;
}

bool remoteReady() {
  engine::Analytics* service = analytics();
  return service != nullptr && service->remoteValuesReady();
}

bool inEditor() {
  engine::World* world = engine::World::current();
  return world != nullptr && world->flags().isEditor;
}

}  // namespace

void RemoteConfig::awake() {
  // A second instance destroys its own object and leaves the first in charge. One already
  // destroyed does not count as live, so a new instance can take its place.
  if (RemoteConfig* live = ins.get(); live != nullptr && live != this && !live->isDestroyed()) {
    world().destroy(&gameObject());
    return;
  }
  ins = this;
  world().dontDestroyOnLoad(&gameObject());
  // Normally from the cache: the remote values are rarely ready this early.
  LoadNewConfig();
  onRemoteConfigLoad.raise();
}

void RemoteConfig::update() {
  // Polls until the service is ready, then acts once. The check of `ins` keeps a duplicate that is
  // still waiting to be destroyed from loading and raising the event.
  if (isRemoteApplied || ins.get() != this || !remoteReady()) return;
  isRemoteApplied = true;
  LoadNewConfig();
  onRemoteConfigLoad.raise();
}

void RemoteConfig::onDestroy() {
  // A duplicate that goes away must not clear the reference to the live instance.
  if (ins.get() == this) ins.reset();
}

std::string RemoteConfig::GetRemoteString(std::string_view key) {
  // A key that is too long is only logged; the lookup goes on with it.
  if (key.size() > kMaxKeyLength) engine::logError("ERROR : KEY IS NOT ALLOW THAN 12");
  if (inEditor()) {
    auto found = std::find(editorOverrideKeys.begin(), editorOverrideKeys.end(), key);
    // Keys and values are two lists matched by position. With three keys and two values, the third
    // key has no override and is looked up as usual.
    const auto at = static_cast<size_t>(found - editorOverrideKeys.begin());
    if (found != editorOverrideKeys.end() && at < editorOverrideValues.size())
      return editorOverrideValues[at];
  }
  std::string cached = Prefs::getString(key, "");
  if (!remoteReady()) return cached;
  // analytics() cannot be null here, as remoteReady() has just checked it.
  std::string served = analytics()->remoteValue(key, "");
  // Also when empty: a key the service stopped serving falls back to its default next start.
  Prefs::setString(key, served);
  return served;
}

int RemoteConfig::GetRemoteInt(std::string_view key, int current) {
  return parseRemoteInt(GetRemoteString(key)).value_or(current);
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float current) {
  const std::optional<float> parsed = parseRemoteFloat(GetRemoteString(key));
  if (!parsed) return current;
  engine::logInfo("{} = {}", key, *parsed);
  return *parsed;
}

engine::Color RemoteConfig::GetRemoteColor(std::string_view key, engine::Color current) {
  return parseHtmlColor(GetRemoteString(key)).value_or(current);
}

void registerRemoteConfig(engine::ComponentRegistry& registry, engine::World& world) {
  registry.add<RemoteConfig>("RemoteConfig");
  // Looks the instance up at each call instead of capturing it, so the hook gives null before one
  // has woken and after it is destroyed.
  world.system<DataHooks>().remoteConfigLoad = []() -> engine::Event<>* {
    RemoteConfig* live = RemoteConfig::ins.get();
    return live != nullptr ? &live->onRemoteConfigLoad : nullptr;
  };
}

}  // namespace game
