#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/menus/SongUI.h"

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

}  // namespace testsupport
