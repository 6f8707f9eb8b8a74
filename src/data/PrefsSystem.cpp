/*
 * Gives the game one preference store per world and static accessors to it. `Prefs` finds the
 * current world, asks its `PrefsSystem` for the store and passes the call on. The system uses the
 * store it opened itself, then the running engine's, then one in memory. Writes to its own store
 * are saved on pause, on quit and on closing.
 */
#include "src/data/PrefsSystem.h"

#include "engine/core/Log.h"
#include "engine/runtime/Services.h"

namespace game {

PrefsSystem::PrefsSystem(engine::World& world) : world_(world) {
  world_.applicationPaused.add(
      [this](bool paused) {
        if (paused) savePending();
      },
      this);
  world_.quitting.add([this] { savePending(); }, this);
}

// The handlers capture `this`, so they are removed before the object goes; `close` then saves what
// is still pending.
PrefsSystem::~PrefsSystem() {
  world_.applicationPaused.remove(this);
  world_.quitting.remove(this);
  close();
}

// Covers only the store held here, not one borrowed from the engine's services.
void PrefsSystem::savePending() {
  if (store_ && store_->hasUnsavedChanges()) store_->save();
}

void PrefsSystem::open(const std::filesystem::path& file) {
  // Saves and releases the previous store first. Values from a memory-only store are not carried
  // over to the file.
  close();
  store_ = std::make_unique<engine::Preferences>(file);
  inMemory_ = false;
}

void PrefsSystem::close() {
  savePending();
  store_.reset();
}

engine::Preferences& PrefsSystem::store() {
  // A running engine owns the one store of the data folder; a second handle on the same file
  // would keep its own copy of the values and lose writes.
  if (!store_) {
    auto* services = world_.findSystem<engine::Services>();
    if (services != nullptr && services->prefs) return *services->prefs;
  }
  if (!store_) {
    engine::logWarning("Preference store was not opened; progress is kept in memory only");
    // Kept in `store_`, so later calls return this same store and the warning is logged once,
    // until `open` or `close` replaces or drops it.
    store_ = std::make_unique<engine::Preferences>(":memory:");
    inMemory_ = true;
  }
  return *store_;
}

// Null without a current world: reads then give the caller's default, writes do nothing, and
// `hasKey` and `save` return false.
engine::Preferences* Prefs::store() {
  engine::World* world = engine::World::current();
  if (world == nullptr) {
    engine::logError("Preference access outside a running world");
    return nullptr;
  }
  return &world->system<PrefsSystem>().store();
}

int Prefs::getInt(std::string_view key, int defaultValue) {
  auto* s = store();
  return s ? s->getInt(key, defaultValue) : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) {
  auto* s = store();
  return s ? s->getFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
  auto* s = store();
  return s ? s->getString(key, defaultValue) : std::string(defaultValue);
}

// Changes the store without saving; call `save` when the value must reach the file at once.
void Prefs::setInt(std::string_view key, int value) {
  if (auto* s = store()) s->setInt(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
  if (auto* s = store()) s->setFloat(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
  if (auto* s = store()) s->setString(key, value);
}

bool Prefs::hasKey(std::string_view key) {
  auto* s = store();
  return s != nullptr && s->hasKey(key);
}

void Prefs::deleteKey(std::string_view key) {
  if (auto* s = store()) s->deleteKey(key);
}

bool Prefs::save() {
  auto* s = store();
  return s != nullptr && s->save();
}

}  // namespace game
