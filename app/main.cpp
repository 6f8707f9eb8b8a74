/*
 * Runs the game from the command line: parses and checks the options, builds and fills the engine,
 * enters a first scene, then steps frames until the world asks to quit or the --frames limit is
 * reached. The order matters: setUpGame registers the types before anything is built from them, a
 * run is prepared before its scene loads, and the console thread stops before the engine shuts
 * down. Exit code 2 means options that cannot be used; 1 covers a scene, screenshot or content
 * check that failed.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ConsoleReader.h"
#include "app/ContentCheck.h"
#include "app/FramePacer.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/RunSetup.h"
#include "app/SongEntry.h"
#include "app/StoreWarning.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "src/devtools/ConsoleOverlay.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  std::string error;
  if (!app::parseOptions(args, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s\n", app::usage().c_str());
    return 0;
  }
  if (!app::screenshotFolderExists(options, error) || !app::displayReachable(options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  if (options.checkContent) return app::runContentCheck(options);

  engine::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.dataDir = options.dataDir;
  engineOptions.audioDevice = !options.headless;
  engineOptions.screenWidth = options.screenWidth;
  engineOptions.screenHeight = options.screenHeight;
  engineOptions.safeArea = options.safeArea;
  engineOptions.headlessRenderInterval = options.renderEvery;
  engineOptions.remoteConfigUrl = options.remoteConfigUrl;
  engine::Engine engine(engineOptions);
  engine::World& world = engine.world();
  app::setUpGame(engine);
  app::warnWhenProgressIsNotKept(engine);

  // A player's start: the first loading screen, which goes on to "Main".
  const std::string scene = options.scene.empty() ? "Loading" : options.scene;
  if (!options.customSong.empty()) {
    app::Options run = options;
    // A custom song is free play whatever --mode says, and --scene is not used on this path.
    run.mode = "free";
    if (!app::startRun(world, run, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    if (!app::enterCustomSong(world, options.customSong)) return 1;
  } else {
    if (app::wantsRun(options, scene) && !app::startRun(world, options, error)) {
      engine::logError("{}", error);
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    // Reads the run's current song, so it must follow startRun. When it returns true, PackEntry
    // loads "Game" later and nothing is loaded here.
    const bool waitsForPack = scene == "Game" && app::enterThroughPack(world);
    if (!waitsForPack && !world.scenes().loadSceneNow(scene)) {
      engine::logError("Scene '{}' could not be started", scene);
      return 1;
    }
  }

  std::unique_ptr<app::ConsoleReader> console;
  if (options.console) {
    // A developer run: the play scene's developer keys work too.
    world.flags().developerBuild = true;
    console = std::make_unique<app::ConsoleReader>(world);
    game::installConsoleOverlay(world);
  }

  using Clock = app::FramePacer::Clock;
  // max keeps a target of 0 from dividing by zero: 0 gives a period of 1 second, 60 gives about
  // 0.0167.
  const auto framePeriod = [&world] { return 1.0 / std::max(1, world.time().targetFrameRate); };
  // Headless frames keep a fixed step and need no real time, so they run as fast as they can,
  // except while loads or requests are under way: those frames keep real time, so the work
  // finishes in the frames it would in a window. --realtime paces every frame.
  app::FramePacer pacer(framePeriod(), !options.headless && engine.presentsOnVsync(), Clock::now(),
                        [&engine] {
                          engine::logInfo(
                              "The display does not refresh at the frame rate; "
                              "frames are paced without vsync");
                          engine.setVsync(false);
                        });
  long frames = 0;
  while (!world.quitRequested() && (!options.frames || frames < *options.frames)) {
    // Read again each frame, so a change of the target frame rate takes effect on the next one.
    pacer.setPeriod(framePeriod());
    const bool paced = !options.headless || options.realtime || engine.backgroundWorkPending();
    // wakeAt is empty while vsync is being tried out or paces the frames, and then there is no
    // sleep here.
    if (const auto wake = pacer.wakeAt(); paced && wake) std::this_thread::sleep_until(*wake);
    const double real = pacer.frameStarted(Clock::now());
    // A window advances by measured time, so a 0.03 s frame moves the world 0.03 s; a headless
    // frame at 60 fps moves it 1/60 s however long it took.
    engine.step(options.headless ? framePeriod() : real);
    ++frames;
  }
  // Joins the reader thread while the world it posts to still exists.
  console.reset();
  // Taken before shutdown; the result is kept so that shutdown and the frame count still happen
  // when writing fails.
  const bool shot = options.screenshot.empty() || engine.saveScreenshot(options.screenshot);
  engine.shutdown();
  engine::logInfo("frames run: {}", frames);
  std::printf("frames run: %ld\n", frames);
  if (!shot) {
    std::fprintf(stderr, "The screenshot %s could not be written\n", options.screenshot.c_str());
    return 1;
  }
  return 0;
}
