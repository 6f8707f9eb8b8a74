#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/audio/AudioManager2.h"
#include "src/menus/SongUI.h"
#include "tests/support/ToastCheck.h"

// What a walk through the real menus reads off them: a song row on screen, a toast shown, an
// effect sounding, the menu music playing.
namespace testsupport {

// The song list's row view on screen that shows `id`, or none.
inline game::SongUI* shownSongRow(engine::World& world, const std::string& id) {
  engine::GameObject* content = world.find("UI/SafeArea/Scroller/Content");
  if (content == nullptr) return nullptr;
  for (engine::Transform* child : content->transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* ui = child->gameObject().getComponent<game::SongUI>();
    if (ui != nullptr && ui->songID == id) return ui;
  }
  return nullptr;
}

// The effects the sound manager is still sounding, by clip name.
inline std::vector<std::string> soundingEffects() {
  std::vector<std::string> names;
  game::AudioManager2* audio = game::AudioManager2::Instance();
  if (audio == nullptr) return names;
  for (const auto& source : audio->audioSourcesSFX)
    if (source && source->isPlaying() && source->lastOneShot())
      names.push_back(source->lastOneShot()->name());
  return names;
}

// Whether one of them is `effect` (its file name without the extension).
inline bool effectSounding(const std::string& effect) {
  for (const std::string& name : soundingEffects())
    if (std::filesystem::path(name).stem() == effect) return true;
  return false;
}

// Whether the menus' background music is playing.
inline bool menuMusicPlays() {
  game::AudioManager2* audio = game::AudioManager2::Instance();
  return audio != nullptr && audio->bgmSource && audio->bgmSource->isPlaying() &&
         audio->GetBgmClip() && audio->GetBgmClip()->name() == "menuMusic";
}

}  // namespace testsupport
