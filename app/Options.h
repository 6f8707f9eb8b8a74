#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace app {

struct Options {
  bool headless = false;
  bool realtime = false;  // headless: pace frames to the wall clock as a window does
  std::optional<long> frames;
  std::string scene;
  std::string dataDir;
  std::string screenshot;
  bool console = false;
  bool checkContent = false;  // check the content folder and exit
  bool help = false;          // print the usage and exit
  int screenWidth = 540;
  int screenHeight = 960;
  std::optional<engine::Rect> safeArea;
  int renderEvery = 0;  // headless: draw every Nth frame; 0 only for the screenshot
  // Where the remote configuration is fetched from; empty: remote_config.json in the data
  // folder.
  std::string remoteConfigUrl;
  // The run a play scene starts with; empty fields keep the defaults (story, normal, first
  // song of the mode).
  std::string mode;        // "free", "story" or "event"
  std::string difficulty;  // "easy", "normal" or "hard"
  std::string song;        // a song id of the mode's catalogue
  std::string event;       // the event catalogue under "events/" for event runs
  std::string customSong;  // an audio file to analyse and play as a free-play song
};

// Parses the command line; false (with the reason and the usage in `error`) on an unknown
// option or a bad value. "--help" stops the parse with `help` set.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

std::string usage();

// False, with the reason, when --screenshot names a file in a folder that does not exist.
bool screenshotFolderExists(const Options& options, std::string& error);
// False, with how to run instead, for a window run where no display can be reached (SDL would
// fall back to drawing offscreen, out of sight). An explicit SDL_VIDEODRIVER is taken as meant.
bool displayReachable(const Options& options, std::string& error);

}  // namespace app
