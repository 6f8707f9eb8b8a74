#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the analytics service's remote values come from: a document of strings by key that
// arrives once. Before it has arrived (and forever, when there is none) the values are not
// ready. Queries come from the main thread; a source may fill itself from another thread.
class RemoteValues {
 public:
  virtual ~RemoteValues() = default;

  // Starts fetching; called once by the analytics service's start-up.
  virtual void start() {}
  virtual bool ready() const = 0;
  // The served value; none for a key the document does not hold, or before it is ready.
  virtual std::optional<std::string> value(std::string_view key) const = 0;
};

// A document held in memory, and the base of the sources that fetch one: the values are
// replaced in one piece, and ready from then on.
class MemoryRemoteValues : public RemoteValues {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  MemoryRemoteValues() = default;
  explicit MemoryRemoteValues(Values values) { set(std::move(values)); }

  bool ready() const override { return ready_.load(std::memory_order_acquire); }
  std::optional<std::string> value(std::string_view key) const override;
  void set(Values values);

  // A JSON object of values: strings as they are, numbers and flags as their JSON text, nulls
  // left out, objects and lists left out with a log line naming their type. False (and `out`
  // untouched) when the text is not a JSON object or nests deeper than a flat document may;
  // `why`, when given, then gets the reason.
  static bool parseDocument(std::string_view text, Values& out, std::string* why = nullptr);

 private:
  mutable std::mutex mutex_;
  Values values_;
  std::atomic<bool> ready_{false};
};

// The document in a local file, read at `start`; never ready when the file is missing or
// broken (logged).
class FileRemoteValues : public MemoryRemoteValues {
 public:
  static constexpr const char* kFileName = "remote_config.json";

  explicit FileRemoteValues(std::filesystem::path file) : file_(std::move(file)) {}
  void start() override;

 private:
  std::filesystem::path file_;
};

}  // namespace engine
