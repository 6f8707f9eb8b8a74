#include "app/Options.h"

#include <charconv>

#include "engine/platform/screen/Screen.h"

namespace app {

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
    } else if (a == "--console") {
      out.console = true;
    } else if (a == "--check-content") {
      out.checkContent = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      long n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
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
      error = usage();
      return false;
    } else {
      out.extra.push_back(a);
    }
  }
  return true;
}

std::string usage() {
  return "usage: rhythm [--headless] [--frames N] [--scene NAME] [--data-dir DIR] "
         "[--screenshot FILE] [--console] [--screen WxH] [--safe-area x,y,w,h] "
         "[--render-every N] [--mode free|story|event] [--difficulty easy|normal|hard] "
         "[--song ID] [--event ID] [--check-content] [--remote-config URL]"
         " [--custom-song AUDIO_FILE]";
}

}  // namespace app
