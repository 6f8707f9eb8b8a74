#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ComponentRegistry;
class World;
}  // namespace engine

namespace game {

// Remote values over the tuning table: 38 keys served by the analytics service as strings,
// each converted to its type and written over its GameConfig field. Every value read is cached
// in the preference store under the key itself, so the last run's values apply at the next
// start before fresh ones arrive. Applied once at creation and once when the remote values are
// first ready (polled each frame); `onRemoteConfigLoad` follows each application.
// Files: RemoteConfig.cpp (life, getters), RemoteConfigKeys.cpp (the key table).
class RemoteConfig : public engine::Component {
 public:
  static constexpr size_t kMaxKeyLength = 12;

  static inline engine::Ref<RemoteConfig> ins;
  // Answered from here when running inside the development editor.
  static inline std::vector<std::string> editorOverrideKeys{"OBOXT"};
  static inline std::vector<std::string> editorOverrideValues{"2.5"};

  bool isRemoteApplied = false;
  engine::Event<> onRemoteConfigLoad;

  // Reads every key of the table in order and stores the result into its field; a value that
  // is missing, does not parse or would break play leaves the field as it is.
  static void LoadNewConfig();
  static std::string GetRemoteString(std::string_view key);
  static int GetRemoteInt(std::string_view key, int current);
  static float GetRemoteFloat(std::string_view key, float current);
  static engine::Color GetRemoteColor(std::string_view key, engine::Color current);

  void awake() override;
  void update() override;
  void onDestroy() override;
};

// Registers the component and lets the current run find its load event.
void registerRemoteConfig(engine::ComponentRegistry& registry, engine::World& world);

}  // namespace game
