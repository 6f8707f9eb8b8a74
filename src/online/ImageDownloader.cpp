/*
 * Stores downloaded pictures and JSON as files in the data folder and turns picture bytes into
 * sprites. A picture goes from the web answer to a worker job, and a coroutine waits for that job
 * before it writes the file or builds the sprite; JSON is written straight from the answer. The
 * two kinds of result differ on failure: storing a refused picture answers false, while showing
 * one never calls back. Without a current world no download starts.
 */
#include "src/online/ImageDownloader.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "src/foundation/RoutineRunner.h"
#include "src/online/PictureCodec.h"
#include "src/online/PictureJob.h"

namespace game {

namespace {

// Banner pictures and charts are far below this; a larger answer is dropped unread.
constexpr size_t kMaxDownloadBytes = 8 << 20;

// None when no engine services are current; the cache calls then fail without touching the disk.
std::optional<std::filesystem::path> dataFile(std::string_view relative) {
  engine::Services* services = engine::Services::current();
  if (services == nullptr) return std::nullopt;
  return services->files.dataPath(relative);
}

// The cache path of a name; a refused name is logged.
std::optional<std::filesystem::path> cachePath(std::string_view name) {
  if (!ImageDownloader::isSafeName(name)) {
    // The log shows at most 80 characters, as a refused name can have any length.
    engine::logError("File cache: refused the name \"{}\"", name.substr(0, 80));
    return std::nullopt;
  }
  // "/12.json" and "12.json" must mean the same file. front() is valid here because isSafeName has
  // already refused the empty name.
  if (name.front() == '/') name.remove_prefix(1);
  return dataFile(name);
}

// Runs on the main thread, after any worker has finished, because SDL textures may only be made on
// the thread that owns the renderer.
std::shared_ptr<engine::Sprite> spriteOf(SDL_Surface* surface, const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  engine::World* world = engine::World::current();
  engine::Renderer* renderer =
      world != nullptr ? engine::RenderSystem::of(*world).renderer() : nullptr;
  if (renderer != nullptr) {
    *sprite = engine::Sprite::fromTexture(renderer->textures().fromSurface(surface, name));
  } else {
    // Without a renderer, layout code still gets the picture's size: a 256 x 128 surface gives the
    // rect {0, 0, 256, 128}.
    sprite->rect = {0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    sprite->pivot = {0.5f, 0.5f};
  }
  // Set last, since the assignment from the texture above replaces the whole sprite, its name
  // included.
  sprite->name = name;
  return sprite;
}

// Reads and decodes on the calling thread, so a large picture holds up the frame; loadSpriteAsync
// moves the decoding away.
std::shared_ptr<engine::Sprite> spriteFromFile(const std::filesystem::path& file,
                                               const std::string& name) {
  const auto bytes = engine::Files::readBytes(file);  // a failed read is logged there
  if (!bytes || bytes->empty()) return nullptr;
  auto surface = DecodePicture(*bytes, name.c_str());
  return surface ? spriteOf(surface.get(), name) : nullptr;
}

// Ends a download: logs and answers `done` with whether it was stored.
void reportStored(const std::filesystem::path& path, bool stored,
                  const ImageDownloader::Done& done) {
  if (!stored) {
    engine::logError("Download not stored: {}", path.string());
    if (done) done(false);
    return;
  }
  if (done) done(true);
  engine::logInfo("Downloaded finish{}", path.string());
}

// A picture is decoded and encoded off the main thread, then written and reported here.
engine::Routine storePicture(std::shared_ptr<PictureJob> job, std::filesystem::path path,
                             ImageDownloader::Done done) {
  // The job, path and callback are parameters by value because the coroutine goes on after its
  // caller has returned; references would dangle by the time it resumes.
  co_await *job;
  // An empty `png` means the picture was refused or could not be encoded. The write is then
  // skipped, so a file already cached under this name stays as it was and `done` gets false.
  reportStored(path, !job->png.empty() && engine::Files::writeAtomic(path, job->png), done);
}

engine::Routine showPicture(std::shared_ptr<PictureJob> job, std::string url,
                            std::function<void(std::shared_ptr<engine::Sprite>)> done) {
  co_await *job;
  // The sprite is named after the URL or cache name it came from. A picture that did not decode
  // ends here without a call, so a caller cannot wait for `done` to learn of a failure.
  if (job->surface && done) done(spriteOf(job->surface.get(), url));
}

}  // namespace

bool ImageDownloader::isSafeName(std::string_view name) {
  // Strips one leading slash only: "/12.json" passes as "12.json", while "//12.json" still holds a
  // separator and is refused. ".." is refused wherever it stands, so "a..b" fails too.
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    // Where char is signed, the bytes of a UTF-8 name from 0x80 up are negative and would count as
    // below 0x20; the cast keeps such names allowed.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool ImageDownloader::isFileExist(const std::string& name) {
  const auto path = cachePath(name);
  return path && engine::Files::exists(*path);
}

std::string ImageDownloader::loadText(const std::string& name) {
  const auto path = cachePath(name);
  if (!path) return {};
  auto text = engine::Files::readText(*path);  // a failed read is logged there
  // A refused name, a failed read and an empty file all give "", so the result alone does not tell
  // them apart.
  return text ? std::move(*text) : std::string();
}

bool ImageDownloader::writeText(const std::string& name, const std::string& text) {
  const auto path = cachePath(name);
  if (!path || !engine::Files::writeAtomic(*path, std::string_view(text))) {
    engine::logError("File cache: cannot write \"{}\"", name);
    return false;
  }
  return true;
}

std::shared_ptr<engine::Sprite> ImageDownloader::loadSprite(const std::string& name) {
  const auto path = cachePath(name);
  return path ? spriteFromFile(*path, name) : nullptr;
}

void ImageDownloader::loadSpriteAsync(const std::string& name,
                                      std::function<void(std::shared_ptr<engine::Sprite>)> done) {
  const auto path = cachePath(name);
  // The file is still read on the calling thread; only the decoding moves to the worker. The bytes
  // are then copied into the job, which must own them while its thread runs.
  const auto bytes = path ? engine::Files::readBytes(*path) : std::nullopt;  // logged there
  if (!bytes || bytes->empty()) return;
  auto job = std::make_shared<PictureJob>(std::string(bytes->begin(), bytes->end()),
                                          PictureJob::Purpose::Show);
  RoutineRunner::RunRoutine(showPicture(std::move(job), name, std::move(done)));
}

bool ImageDownloader::loadImage(engine::Image* element, const std::string& name) {
  const auto path = dataFile(name);  // joined as given: this call adds no separator
  if (!path || element == nullptr) return false;
  auto sprite = spriteFromFile(*path, name);
  // On failure the element keeps the sprite it has.
  if (!sprite) return false;
  element->sprite = std::move(sprite);
  return true;
}

engine::WebHandle ImageDownloader::download(const std::string& url, const std::string& fileName,
                                            const std::string& type, Done done, bool) {
  engine::logInfo("Downloading...");
  engine::logInfo("URL :: {}", url);
  // False for keepExisting: this overload replaces a file already stored under the name.
  return startDownload(url, fileName, type, std::move(done), false);
}

engine::WebHandle ImageDownloader::download(const std::string& url, const std::string& fileName,
                                            const std::string& type) {
  engine::logInfo("Downloading...");
  return startDownload(url, fileName, type, {}, true);
}

engine::WebHandle ImageDownloader::startDownload(const std::string& url,
                                                 const std::string& fileName,
                                                 const std::string& type, Done done,
                                                 bool keepExisting) {
  engine::World* world = engine::World::current();
  const auto path = cachePath(fileName);
  // The name is checked before anything is sent. The caller gets an empty handle, and `done` is
  // not called.
  if (world == nullptr || !path) return {};
  engine::WebRequest request;
  request.url = url;
  request.maxBodyBytes = kMaxDownloadBytes;
  // No owner: a download goes on across scene changes, as the cache outlives every screen.
  return engine::Web::of(*world).send(
      std::move(request),
      [path = *path, type, done = std::move(done), keepExisting](const engine::WebResponse& r) {
        // A failed request is only logged: `done` is not called at all, unlike after a failed
        // write, which answers false.
        if (!r.ok()) {
          engine::logError("{}", r.answered() ? "HTTP " + std::to_string(r.status) : r.errorText);
          return;
        }
        const std::string shown = path.string();
        // Checked when the answer arrives, so a file that another download stored in the meantime
        // is kept as well.
        if (keepExisting && engine::Files::exists(path)) {
          engine::logInfo("File exists :: {}", shown);
          return;
        }
        engine::logInfo("Download 100%, save image to disc ...");
        // The body is copied into the job because the response belongs to the web call, while the
        // worker goes on after this callback returns. `done` is called later, from the coroutine.
        if (type == "image") {
          RoutineRunner::RunRoutine(storePicture(
              std::make_shared<PictureJob>(r.body, PictureJob::Purpose::Store), path, done));
          return;
        }
        // Any other type has nothing to store.
        reportStored(path,
                     type != "json" || engine::Files::writeAtomic(path, std::string_view(r.body)),
                     done);
      });
}

void ImageDownloader::LoadImgFromURL(const std::string& url,
                                     std::function<void(std::shared_ptr<engine::Sprite>)> done) {
  engine::World* world = engine::World::current();
  if (world == nullptr) return;
  engine::WebRequest request;
  request.url = url;
  request.maxBodyBytes = kMaxDownloadBytes;
  // No owner is passed, so the request can outlast the screen that asked for it; whatever `done`
  // captures must still be valid then.
  engine::Web::of(*world).send(
      std::move(request), [url, done = std::move(done)](const engine::WebResponse& r) {
        if (!r.ok()) {
          engine::logError("{}", r.answered() ? "HTTP " + std::to_string(r.status) : r.errorText);
          return;
        }
        RoutineRunner::RunRoutine(showPicture(
            std::make_shared<PictureJob>(r.body, PictureJob::Purpose::Show), url, done));
      });
}

}  // namespace game
