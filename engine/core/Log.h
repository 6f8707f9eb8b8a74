#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The one logger of the game. Everything logs through it so tests can capture the text.
std::shared_ptr<spdlog::logger> logger();

template <typename... Args>
void logInfo(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger()->info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void logWarning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger()->warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void logError(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger()->error(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void logDebug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger()->debug(fmt, std::forward<Args>(args)...);
}

// Collects every line logged while it lives (at `minimum` or above); for tests that check a
// log text, or that nothing went wrong.
class LogCapture {
 public:
  explicit LogCapture(spdlog::level::level_enum minimum = spdlog::level::trace);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool contains(const std::string& text) const;
  size_t count(const std::string& text) const;
  void clear();

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine
