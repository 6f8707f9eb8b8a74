#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::string scene;
  std::string dataDir;
  std::string screenshot;
  bool console = false;
  bool checkContent = false;  // check the content folder and exit
  int screenWidth = 540;
  int screenHeight = 960;
  std::optional<engine::Rect> safeArea;
  int renderEvery = 0;  // headless: draw every Nth frame; 0 only for the screenshot
  // Where the remote configuration is fetched from; empty: remote_config.json in the data
  // folder.
  std::string remoteConfigUrl;
  // The run a play scene starts with; empty fields keep the defaults (story, normal, first
  // song of the mode).
  std::string mode;                // "free", "story" or "event"
  std::string difficulty;          // "easy", "normal" or "hard"
  std::string song;                // a song id of the mode's catalogue
  std::string event;               // the event catalogue under "events/" for event runs
  std::string customSong;          // an audio file to analyse and play as a free-play song
  std::vector<std::string> extra;  // arguments no option above takes
};

// Parses the command line; false (with a message in `error`) on a malformed one.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

std::string usage();

}  // namespace app
