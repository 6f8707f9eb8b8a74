#pragma once

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, Editor };

// Build and platform flags the game reads (developer-only commands, platform branches).
struct PlatformFlags {
  bool developerBuild = false;
  bool isEditor = false;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool headless = false;
};

}  // namespace engine
