#include "app/ContentCheck.h"

#include <cstdio>
#include <filesystem>

#include "app/GameSetup.h"
#include "engine/runtime/Engine.h"
#include "src/devtools/ContentChecker.h"

namespace app {

int runContentCheck(const Options& options) {
  engine::EngineOptions engineOptions;
  engineOptions.headless = true;
  // Pictures need a renderer to load: an offscreen one.
  engineOptions.audioDevice = false;
  // Never the player's own data: the check must not change stored progress.
  std::error_code ec;
  const std::filesystem::path scratch =
      options.dataDir.empty() ? std::filesystem::temp_directory_path(ec) / "rhythm-content-check"
                              : std::filesystem::path(options.dataDir);
  engineOptions.dataDir = scratch.string();
  engine::Engine engine(engineOptions);
  setUpGame(engine);
  const std::filesystem::path content = RHYTHM_CONTENT_DIR;
  const auto problems =
      game::checkContent(engine.world(), content, {content / "packs", RHYTHM_PACK_DIR});
  for (const auto& problem : problems)
    std::printf("%s: %s\n", problem.file.c_str(), problem.message.c_str());
  std::printf("content check: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  engine.shutdown();
  return problems.empty() ? 0 : 1;
}

}  // namespace app
