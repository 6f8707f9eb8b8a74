#pragma once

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

// Records and logs the links it is asked to open. It starts no program and runs no shell, so a
// link can never become a command.
class LocalUrlOpener : public UrlOpener {
 public:
  bool openUrl(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
