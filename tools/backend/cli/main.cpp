// The local game backend for trying the client by hand:
//   backend --content tools/backend/sample --game-data ~/.local/share/rhythm [--port N]
//           [--static-port N] [--fault none|slow|500|garbage|silent|huge|truncated]
//           [--slow SECONDS] [--preview] [--force-update] [--packs DIR]
// It listens on 127.0.0.1 only, writes the game's "backend_settings.json" (and the certificate
// the game trusts) into the game's data folder, and runs until Ctrl-C. With --packs it serves
// the week packs of DIR too and points the game's pack loads at them ("asset_packs.json"). While it
// runs, GET http://127.0.0.1:<static port>/control/fault/<name> switches the fault and
// /control/force-update/on|off the forced-update entry.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/backend/lib/LocalBackend.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

int usage() {
  std::fprintf(stderr,
               "usage: backend --content DIR [--game-data DIR] [--port N] [--static-port N]\n"
               "               [--fault none|slow|500|garbage|silent|huge|truncated]"
               " [--slow SECONDS]\n"
               "               [--preview] [--force-update] [--packs DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  backend::BackendOptions options;
  std::string gameData;
  bool preview = false;
  bool forceUpdate = false;
  backend::Fault fault = backend::Fault::None;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--preview") {
      preview = true;
    } else if (arg == "--force-update") {
      forceUpdate = true;
    } else if (!hasValue) {
      return usage();
    } else if (arg == "--content") {
      options.contentDir = argv[++i];
    } else if (arg == "--packs") {
      options.packDir = argv[++i];
    } else if (arg == "--game-data") {
      gameData = argv[++i];
    } else if (arg == "--port") {
      options.port = std::atoi(argv[++i]);
    } else if (arg == "--static-port") {
      options.staticPort = std::atoi(argv[++i]);
    } else if (arg == "--slow") {
      options.slowSeconds = std::atof(argv[++i]);
    } else if (arg == "--fault") {
      const auto named = backend::faultFromName(argv[++i]);
      if (!named) return usage();
      fault = *named;
    } else {
      return usage();
    }
  }
  if (options.contentDir.empty()) return usage();

  backend::LocalBackend server(options);
  if (!server.start()) return 1;
  server.setFault(fault);
  server.setForceUpdate(forceUpdate);
  std::printf("backend: callback https://%s.%s.localhost:%d/callback/...\n", options.apiKey.c_str(),
              preview ? "PREVIEW" : "LIVE", server.port());
  std::printf("backend: static host %s\n", server.staticBase().c_str());
  if (!options.packDir.empty())
    std::printf("backend: week packs at %s/<name>.zip\n", server.packBase().c_str());
  std::printf("backend: fault %s; switch with GET http://127.0.0.1:%d/control/fault/<name>\n",
              std::string(backend::faultName(fault)).c_str(), server.staticPort());
  if (!gameData.empty()) {
    if (!server.writeGameSettings(gameData, preview)) {
      std::fprintf(stderr, "backend: cannot write the game's settings into %s\n", gameData.c_str());
      return 1;
    }
    std::printf("backend: wrote %s/backend_settings.json%s\n", gameData.c_str(),
                options.packDir.empty() ? "" : " and asset_packs.json");
  }
  std::fflush(stdout);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.stop();
  return 0;
}
