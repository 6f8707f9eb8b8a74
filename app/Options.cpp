/*
 * Turns command-line arguments into an Options value and checks, before main builds an engine,
 * that the run they ask for can go ahead. parseOptions walks the arguments once and stops at the
 * first bad one; screenshotFolderExists and displayReachable then look at the file system and the
 * environment. Each of the three returns false with a message in error, which main prints before
 * it exits with code 2. The text in usage() is written by hand, so a new option needs its line
 * there too.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/screen/Screen.h"

namespace app {

// Options read before a bad argument stay in out, so use out only when this returns true. A
// repeated option overwrites the earlier value: "--frames 5 --frames 9" leaves 9.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it as an
    // option. It is taken as it stands, even with leading dashes: "--scene --headless" sets the
    // scene to "--headless".
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--realtime") {
      out.realtime = true;
    } else if (a == "--console") {
      out.console = true;
    } else if (a == "--check-content") {
      out.checkContent = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      long n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // from_chars stops at the first character it cannot use, so p must have reached the end:
      // "12x" yields 12 but is refused. Empty text and numbers too large for long set ec, and "-1"
      // parses but fails the range check.
      if (ec != std::errc{} || p != v.data() + v.size() || n < 0) {
        error = "--frames needs a whole number, not '" + v + "'";
        return false;
      }
      out.frames = n;
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--screen") {
      if (!value(v)) return false;
      if (!engine::parseScreenSize(v, out.screenWidth, out.screenHeight)) {
        error = "--screen needs WIDTHxHEIGHT in pixels, not '" + v + "'";
        return false;
      }
    } else if (a == "--safe-area") {
      if (!value(v)) return false;
      // Parsed into a local first, so out.safeArea stays unset unless the text is valid.
      engine::Rect area;
      if (!engine::parseSafeArea(v, area)) {
        error = "--safe-area needs x,y,width,height in pixels, not '" + v + "'";
        return false;
      }
      out.safeArea = area;
    } else if (a == "--render-every") {
      if (!value(v)) return false;
      int n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc{} || p != v.data() + v.size() || n < 0) {
        error = "--render-every needs a whole number, not '" + v + "'";
        return false;
      }
      out.renderEvery = n;
    } else if (a == "--mode") {
      if (!value(out.mode)) return false;
      if (out.mode != "free" && out.mode != "story" && out.mode != "event") {
        error = "--mode needs free, story or event, not '" + out.mode + "'";
        return false;
      }
    } else if (a == "--difficulty") {
      if (!value(out.difficulty)) return false;
      if (out.difficulty != "easy" && out.difficulty != "normal" && out.difficulty != "hard") {
        error = "--difficulty needs easy, normal or hard, not '" + out.difficulty + "'";
        return false;
      }
    } else if (a == "--song") {
      if (!value(out.song)) return false;
    } else if (a == "--event") {
      if (!value(out.event)) return false;
    } else if (a == "--remote-config") {
      if (!value(out.remoteConfigUrl)) return false;
    } else if (a == "--custom-song") {
      if (!value(out.customSong)) return false;
    } else if (a == "--help" || a == "-h") {
      // Returns at once, so arguments after it are not checked: "--help --bogus" succeeds,
      // "--bogus --help" fails.
      out.help = true;
      return true;
    } else {
      error = "unknown option '" + a + "'\n" + usage();
      return false;
    }
  }
  return true;
}

bool screenshotFolderExists(const Options& options, std::string& error) {
  if (options.screenshot.empty()) return true;
  // A bare name such as "shot.png" has an empty parent and means the current folder, which passes.
  const std::filesystem::path folder = std::filesystem::path(options.screenshot).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
  error = "--screenshot: the folder '" + folder.string() + "' does not exist";
  return false;
}

// Looks only at environment variables and opens no connection, so a DISPLAY that names a dead
// server still passes. Headless runs and the content check need no window and pass at once.
bool displayReachable(const Options& options, std::string& error) {
  if (options.headless || options.checkContent) return true;
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset.
    return value != nullptr && *value != '\0';
  };
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return true;
  error =
      "No display to open a window on. Run without a window with --headless (add --screenshot "
      "FILE to see a frame), or in a virtual display: xvfb-run -a rhythm ...";
  return false;
}

std::string usage() {
  return "usage: rhythm [options]\n"
         "  --headless              run without a window (offscreen, fixed 60 Hz steps)\n"
         "  --realtime              headless: pace frames to real time (else as fast as\n"
         "                          they run)\n"
         "  --frames N              stop after N frames\n"
         "  --scene NAME            start at this scene instead of the loading screen\n"
         "  --data-dir DIR          keep progress and settings in DIR\n"
         "  --screenshot FILE       write the last frame to FILE as PNG\n"
         "  --console               read debug-console commands from standard input\n"
         "  --check-content         check the content folder and exit\n"
         "  --screen WxH            screen size in pixels (default 540x960)\n"
         "  --safe-area x,y,w,h     safe area in pixels\n"
         "  --render-every N        headless: draw every Nth frame\n"
         "  --mode free|story|event the run the play scene starts\n"
         "  --difficulty easy|normal|hard\n"
         "  --song ID               a song of the mode's list\n"
         "  --event ID              the event for --mode event\n"
         "  --remote-config URL     fetch the remote configuration from URL\n"
         "  --custom-song FILE      analyse an audio file and play it\n"
         "  --help                  print this and exit";
}

}  // namespace app
