#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether a link is one the game may open: "http://" or "https://" (any letter case), a host,
// and no spaces or control characters.
bool isWebUrl(std::string_view url);

// The platform's link opener (store pages, house banners).
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False (logged) for anything but an http or https link.
  virtual bool openUrl(std::string_view url) = 0;
};

// Hands a checked link to something that shows it; answers whether anything could.
using LinkLauncher = std::function<bool(const std::string& url)>;

// The desktop's browser, through SDL's URL opener (no shell is involved, so a link can never
// become a command).
bool openInDesktopBrowser(const std::string& url);

// Records and logs the links it is asked to open and hands each web link to its launcher, if it
// has one (headless runs have none: they open nothing).
class LocalUrlOpener : public UrlOpener {
 public:
  explicit LocalUrlOpener(LinkLauncher launcher = {}) : launcher_(std::move(launcher)) {}
  bool openUrl(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  LinkLauncher launcher_;
  std::vector<std::string> opened_;
};

}  // namespace engine
