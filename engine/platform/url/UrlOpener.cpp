/*
 * Checks a link's form, records it, then passes it to the launcher if there is one. Refused links
 * are logged in cleaned, shortened form and are not recorded.
 */
#include "engine/platform/url/UrlOpener.h"

#include <SDL_misc.h>

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// A refused link may hold anything; keep the log line on one printable line.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 200)) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte < 0x20 || byte == 0x7f) ? '?' : c;
  }
  if (text.size() > 200) out += "...";
  return out;
}

}  // namespace

bool isWebUrl(std::string_view url) {
  size_t rest = 0;
  if (startsWithNoCase(url, "https://"))
    rest = 8;
  else if (startsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  const std::string_view host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool LocalUrlOpener::openUrl(std::string_view url) {
  if (!isWebUrl(url)) {
    logWarning("URL opener: refused '{}': only http and https links open", printable(url));
    return false;
  }
  // Recorded before the launch, so opened() also lists links that no browser could show.
  opened_.emplace_back(url);
  logInfo("URL opener: open {}", url);
  if (launcher_ && !launcher_(opened_.back())) {
    logWarning("URL opener: no browser could open {}", url);
    return false;
  }
  return true;
}

// SDL_OpenURL returns 0 on success.
bool openInDesktopBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
