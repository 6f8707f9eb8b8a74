/*
 * Finds resource files by normalised path and turns them into shared objects through the loader of
 * the requested type. A synchronous load does the search and the loading in one call. An
 * asynchronous one is split: the main thread queues a job, the worker reads the file, and update()
 * runs the loader and the completion callback. Both end in finishLoad, which alone fills the
 * cache. The cache and the loader table have no lock because the worker touches neither; the
 * mounts and the job queues have a mutex each.
 */
#include "engine/assets/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <system_error>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/SafePath.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string readableName(std::type_index type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string lastPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::filesystem::path Resources::defaultBuiltInFolder() {
  return std::filesystem::path(RHYTHM_CONTENT_DIR) / "resources";
}

// builtIn_ is made from the member because the parameter has been moved from by then; this relies
// on builtInFolder_ being declared before builtIn_.
Resources::Resources(std::filesystem::path builtInFolder)
    : builtInFolder_(std::move(builtInFolder)), builtIn_(makeFolderSource(builtInFolder_)) {
  registerLoader<TextAsset>(&TextAsset::load, {".txt", ".json", ".bytes", ".csv", ".xml", ".yaml"});
  registerLoader<JsonAsset>(&JsonAsset::load, {".json"});
}

Resources::~Resources() = default;

void Resources::registerErased(std::type_index type, ErasedLoader loader,
                               std::vector<std::string> extensions) {
  loaders_[type] = LoaderEntry{std::move(loader), std::move(extensions)};
}

std::vector<Resources::Mount> Resources::searchOrder() const {
  std::lock_guard lock(sourcesMutex_);
  // A copy is returned so that files are read without holding the lock, and its shared pointers
  // keep a pack alive when it is unmounted during a read.
  auto order = mounts_;
  order.push_back(Mount{"built-in", builtIn_});
  return order;
}

std::optional<ResourceFile> Resources::find(const std::vector<Mount>& sources,
                                            const std::string& path,
                                            const std::vector<std::string>& extensions) {
  // The source outranks the extension: if a pack holds "a.json" and the built-in folder "a.txt", a
  // text load of "a" takes the pack's file although ".txt" is listed first.
  for (const auto& mount : sources) {
    for (const auto& extension : extensions) {
      auto bytes = mount.source->read(path + extension);
      if (!bytes) continue;
      return ResourceFile{path, extension, lastPart(path), mount.source->describe(),
                          std::move(*bytes)};
    }
  }
  return std::nullopt;
}

std::shared_ptr<void> Resources::finishLoad(std::type_index type, const std::string& path,
                                            const std::optional<ResourceFile>& file, bool keep) {
  const auto key = std::make_pair(path, type);
  // A sync load of the same resource may have landed while this file was being read.
  if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  // Failures below are not remembered, so the next load of the same path searches and tries again.
  if (!file) {
    logWarning("Resource not found: \"{}\" ({})", path, readableName(type));
    return nullptr;
  }
  const auto loader = loaders_.find(type);
  if (loader == loaders_.end()) return nullptr;
  std::shared_ptr<void> value;
  try {
    // A loader's exception becomes an empty result, so one bad file does not stop the other jobs
    // that update() is delivering.
    value = loader->second.load(*file);
  } catch (const std::exception& error) {
    logError("Resource \"{}{}\" ({}) failed to load: {}", path, file->extension, readableName(type),
             error.what());
    return nullptr;
  }
  if (!value) {
    logWarning("Resource \"{}{}\" ({}) did not load", path, file->extension, readableName(type));
    return nullptr;
  }
  if (keep) cache_.emplace(key, value);
  return value;
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
  const auto normal = normaliseRelative(path);
  if (!normal) return nullptr;
  if (auto cached = cache_.find(std::make_pair(*normal, type)); cached != cache_.end()) {
    return cached->second;
  }
  const auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    logError("No resource loader for {} (asked for \"{}\")", readableName(type), *normal);
    return nullptr;
  }
  return finishLoad(type, *normal, find(searchOrder(), *normal, loader->second.extensions), true);
}

bool Resources::existsErased(std::type_index type, std::string_view path) const {
  const auto normal = normaliseRelative(path);
  const auto loader = loaders_.find(type);
  if (!normal || loader == loaders_.end()) return false;
  // A cached resource counts as existing without a search; otherwise the check reads the whole
  // file, as sources offer no cheaper test.
  if (cache_.contains(std::make_pair(*normal, type))) return true;
  return find(searchOrder(), *normal, loader->second.extensions).has_value();
}

void Resources::startAsync(std::type_index type, std::string_view path,
                           std::function<void(std::shared_ptr<void>)> complete,
                           std::function<void(float)> progress) {
  const auto normal = normaliseRelative(path);
  // A refused path, a cached resource or a missing loader completes inside this call, so the
  // caller may get a request that is already done.
  if (!normal) {
    complete(nullptr);
    return;
  }
  if (auto cached = cache_.find(std::make_pair(*normal, type)); cached != cache_.end()) {
    complete(cached->second);
    return;
  }
  const auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    logError("No resource loader for {} (asked for \"{}\")", readableName(type), *normal);
    complete(nullptr);
    return;
  }
  // The job carries its own extensions and mounts, so the worker needs neither loaders_ nor
  // sourcesMutex_, and a later mount change does not affect its search.
  auto job = std::make_unique<Job>(Job{type, *normal, loader->second.extensions, searchOrder(),
                                       std::move(complete), std::move(progress), generation_,
                                       std::nullopt});
  {
    std::lock_guard lock(jobsMutex_);
    queued_.push_back(std::move(job));
    // Counts the job until update() takes it, so pendingLoads() covers queued jobs, the one being
    // read and those waiting for the main thread.
    ++pending_;
  }
  if (!worker_.joinable()) {
    worker_ = std::jthread([this](std::stop_token stop) { workerLoop(stop); });
  }
  jobsChanged_.notify_one();
}

void Resources::workerLoop(std::stop_token stop) {
  while (true) {
    std::unique_ptr<Job> job;
    {
      std::unique_lock lock(jobsMutex_);
      // On a stop request the wait returns the predicate's value, so the loop ends only once the
      // queue is empty; jobs still queued are read first.
      if (!jobsChanged_.wait(lock, stop, [this] { return !queued_.empty(); })) return;
      job = std::move(queued_.front());
      queued_.pop_front();
    }
    // Reads without the lock, so the main thread can queue jobs and run update() meanwhile.
    job->file = find(job->sources, job->path, job->extensions);
    job->progress(0.9f);  // read; the load itself waits for the main thread
    std::lock_guard lock(jobsMutex_);
    read_.push_back(std::move(job));
  }
}

size_t Resources::update() {
  std::vector<std::unique_ptr<Job>> ready;
  {
    std::lock_guard lock(jobsMutex_);
    // Taking the whole batch lets the callbacks run unlocked; one that starts another load would
    // otherwise deadlock on jobsMutex_.
    ready.swap(read_);
    pending_ -= ready.size();
  }
  // A read that started before a mount change is delivered but not cached: the pack it was
  // searched with may be gone.
  for (auto& job : ready) {
    job->complete(finishLoad(job->type, job->path, job->file, job->generation == generation_));
  }
  return ready.size();
}

size_t Resources::pendingLoads() const {
  std::lock_guard lock(jobsMutex_);
  return pending_;
}

bool Resources::addMount(const std::string& name, std::shared_ptr<ResourceSource> source) {
  if (!source) return false;
  {
    std::lock_guard lock(sourcesMutex_);
    // Mounting a name again replaces the old pack and moves it to the front: with b, a mounted,
    // adding a gives a, b.
    std::erase_if(mounts_, [&](const Mount& mount) { return mount.name == name; });
    mounts_.insert(mounts_.begin(), Mount{name, std::move(source)});
  }
  ++generation_;
  // This drops only the cache's references; objects held elsewhere live on, and the next load
  // makes a new one.
  clearCache();
  logInfo("Mounted resource pack \"{}\"", name);
  return true;
}

bool Resources::mountFolder(const std::string& name, const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    logError("Cannot mount pack \"{}\": {} is not a folder", name, folder.string());
    return false;
  }
  return addMount(name, makeFolderSource(folder));
}

bool Resources::mountZip(const std::string& name, const std::filesystem::path& archive) {
  // An archive that does not open gives a null source, which addMount refuses before it touches a
  // pack already mounted under that name.
  return addMount(name, makeZipSource(archive));
}

bool Resources::unmount(const std::string& name) {
  size_t removed = 0;
  {
    std::lock_guard lock(sourcesMutex_);
    removed = std::erase_if(mounts_, [&](const Mount& mount) { return mount.name == name; });
  }
  if (removed == 0) {
    logWarning("Cannot unmount pack \"{}\": it is not mounted", name);
    return false;
  }
  ++generation_;
  clearCache();
  logInfo("Unmounted resource pack \"{}\"", name);
  return true;
}

std::vector<std::string> Resources::mounted() const {
  std::lock_guard lock(sourcesMutex_);
  std::vector<std::string> names;
  for (const auto& mount : mounts_) names.push_back(mount.name);
  return names;
}

size_t Resources::unloadUnused() {
  // A count of 1 means only the cache holds it. A resource freed by another entry's removal may
  // have been passed already and then stays until the next call.
  return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::clearCache() { cache_.clear(); }

}  // namespace engine
