#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/online/backend/BackendTestWorld.h"
#include "tools/backend/lib/LocalBackend.h"

namespace game::testing {

// The game against the local backend on 127.0.0.1: the server runs from a content folder the
// test writes, and the game's data folder holds the settings that point at it.
class LocalBackendTest : public BackendTest {
 protected:
  LocalBackendTest() {
    content = dir.path() / "server";
    std::filesystem::create_directories(content / "charts");
    std::filesystem::create_directories(content / "static");
    backend::BackendOptions options;
    options.contentDir = content;
    options.slowSeconds = 0.5;
    server = std::make_unique<backend::LocalBackend>(options);
    EXPECT_TRUE(server->start());
    EXPECT_TRUE(server->writeGameSettings(dir.path()));
    GameConfig::isCallApi = 1;
  }
  void serve(const std::string& relative, const std::string& text) {
    std::ofstream(content / relative, std::ios::binary) << text;
  }

  std::filesystem::path content;
  std::unique_ptr<backend::LocalBackend> server;
};

}  // namespace game::testing
