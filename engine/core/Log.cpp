/*
 * Builds the shared logger and lets a LogCapture listen in on it: the capture adds its own sink to
 * the logger's list when made and takes it out when destroyed, and its queries work on a copy of
 * the lines that sink has stored.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

std::shared_ptr<spdlog::logger> logger() {
  static std::shared_ptr<spdlog::logger> instance = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto made = std::make_shared<spdlog::logger>("rhythm", console);
    made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // Trace messages are dropped here, before they reach a sink, so a capture whose minimum is
    // trace still sees only debug and above.
    made->set_level(spdlog::level::debug);
    return made;
  }();
  return instance;
}

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit Sink(spdlog::level::level_enum minimum) : minimum_(minimum) {}
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  // base_sink calls this with mutex_ already held, so it must not be locked again here.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level < minimum_) return;
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  spdlog::level::level_enum minimum_;
  std::vector<std::string> lines_;
};

LogCapture::LogCapture(spdlog::level::level_enum minimum) : sink_(std::make_shared<Sink>(minimum)) {
  logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::lines() const { return sink_->lines(); }

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

// Counts lines, not occurrences: a line that holds the text twice adds 1.
size_t LogCapture::count(const std::string& text) const {
  auto all = sink_->lines();
  return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

void LogCapture::clear() { sink_->clear(); }

}  // namespace engine
