#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/ResourceFile.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/ResourceSource.h"

namespace engine {

// Typed resources by path, as "Level/song1-hard": the path has no extension; the loader of the
// requested type lists the extensions tried, in order. Mounted packs are searched before the
// built-in folder, the latest mount first.
//
// Cache: a loaded resource is kept (strongly) per path and type, so repeated loads share one
// object; `unloadUnused` drops those nobody else holds, and mounting or unmounting a pack
// clears the cache so that a pack's files take over at the next load.
//
// Main thread, except that async loads read their files on one worker thread; `update` (called
// once a frame) runs the loaders of finished reads, so a loader never runs off the main thread.
class Resources {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const ResourceFile&)>;

  // content/resources of the source tree.
  static std::filesystem::path defaultBuiltInFolder();

  // Registers `TextAsset` and `JsonAsset`.
  explicit Resources(std::filesystem::path builtInFolder = defaultBuiltInFolder());
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // A later registration for the same type replaces the earlier one.
  template <class T>
  void registerLoader(Loader<T> loader, std::vector<std::string> extensions) {
    registerErased(typeid(T), eraseLoader<T>(std::move(loader)), std::move(extensions));
  }

  // Empty (logged) when the path leaves its root, no file matches or the loader fails.
  template <class T>
  std::shared_ptr<T> load(std::string_view path) {
    return std::static_pointer_cast<T>(loadErased(typeid(T), path));
  }

  template <class T>
  std::shared_ptr<ResourceRequest<T>> loadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    startAsync(
        typeid(T), path,
        [request](std::shared_ptr<void> value) {
          request->complete(std::static_pointer_cast<T>(std::move(value)));
        },
        [request](float progress) { request->report(progress); });
    return request;
  }

  // Whether a file for the type exists at the path (no load, no log for a miss).
  template <class T>
  bool exists(std::string_view path) const {
    return existsErased(typeid(T), path);
  }

  // Finishes the async loads whose files have been read. Returns how many finished.
  // Typed load by runtime type; what scene files use for their "res:" references.
  std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);

  size_t update();
  size_t pendingLoads() const;

  // Packs: a folder or a zip archive of resource files, known by a name.
  bool mountFolder(const std::string& name, const std::filesystem::path& folder);
  bool mountZip(const std::string& name, const std::filesystem::path& archive);
  bool unmount(const std::string& name);
  std::vector<std::string> mounted() const;

  size_t unloadUnused();
  void clearCache();
  const std::filesystem::path& builtInFolder() const { return builtInFolder_; }

 private:
  using ErasedLoader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
  struct LoaderEntry {
    ErasedLoader load;
    std::vector<std::string> extensions;
  };
  struct Mount {
    std::string name;
    std::shared_ptr<ResourceSource> source;
  };
  struct Job {
    std::type_index type;
    std::string path;
    std::vector<std::string> extensions;
    std::vector<Mount> sources;
    std::function<void(std::shared_ptr<void>)> complete;
    std::function<void(float)> progress;
    unsigned generation;               // the mounts it was searched with
    std::optional<ResourceFile> file;  // filled by the worker
  };

  template <class T>
  static ErasedLoader eraseLoader(Loader<T> loader) {
    return [loader = std::move(loader)](const ResourceFile& file) -> std::shared_ptr<void> {
      return loader(file);
    };
  }

  void registerErased(std::type_index type, ErasedLoader loader,
                      std::vector<std::string> extensions);
  void startAsync(std::type_index type, std::string_view path,
                  std::function<void(std::shared_ptr<void>)> complete,
                  std::function<void(float)> progress);
  bool existsErased(std::type_index type, std::string_view path) const;

  std::vector<Mount> searchOrder() const;
  static std::optional<ResourceFile> find(const std::vector<Mount>& sources,
                                          const std::string& path,
                                          const std::vector<std::string>& extensions);
  std::shared_ptr<void> finishLoad(std::type_index type, const std::string& path,
                                   const std::optional<ResourceFile>& file, bool keep);
  bool addMount(const std::string& name, std::shared_ptr<ResourceSource> source);
  void workerLoop(std::stop_token stop);

  std::filesystem::path builtInFolder_;
  std::unordered_map<std::type_index, LoaderEntry> loaders_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache_;

  mutable std::mutex sourcesMutex_;
  std::vector<Mount> mounts_;  // latest first
  std::shared_ptr<ResourceSource> builtIn_;
  unsigned generation_ = 0;  // counts mount changes (main thread)

  mutable std::mutex jobsMutex_;
  std::condition_variable_any jobsChanged_;
  std::deque<std::unique_ptr<Job>> queued_;
  std::vector<std::unique_ptr<Job>> read_;
  size_t pending_ = 0;
  std::jthread worker_;  // started at the first async load; last member, so it stops first
};

}  // namespace engine
