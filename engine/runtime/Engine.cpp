/*
 * Assembles a running engine around one World: the constructor creates the services, registers
 * resource and component types, starts rendering if asked, and hooks resources and audio into the
 * frame phases. Later steps read what earlier ones stored in Services and Screen, so the order
 * matters. Rendering is optional, and the methods that use the renderer accept that there is none.
 * Shutdown stops the world first and then saves the preferences.
 */
#include "engine/runtime/Engine.h"

#include "engine/anim/AnimationRegistration.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/Registration.h"
#include "engine/core/Log.h"
#include "engine/input/SdlEventPump.h"
#include "engine/net/Web.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/platform/ads/LocalAdNetwork.h"
#include "engine/platform/analytics/HttpRemoteValues.h"
#include "engine/platform/analytics/LocalAnalytics.h"
#include "engine/platform/delivery/LocalAssetDelivery.h"
#include "engine/platform/screen/Screen.h"
#include "engine/runtime/PackEntryCheck.h"
#include "engine/runtime/TemplateRegistration.h"
#include "engine/runtime/TestAdScreen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RenderSystem.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiResources.h"
#include "engine/video/VideoRegistration.h"

namespace engine {

Engine::Engine(const EngineOptions& options) : world_(std::make_unique<World>()) {
  World& world = *world_;
  world.flags().headless = options.headless;
  Services& s = Services::of(world);
  // Folder overrides come first, because the paths of the services below are built from the data
  // and content folders.
  if (!options.dataDir.empty()) s.files.setDataFolder(options.dataDir);
  if (!options.contentDir.empty()) s.files.setAssetsFolder(options.contentDir);
  s.files.ensureDataFolder();
  const auto data = s.files.dataFolder();
  const auto content = s.files.assetsFolder();

  s.prefs = std::make_unique<Preferences>(data / Preferences::kDefaultFileName);
  s.resources = std::make_unique<Resources>(content / "resources");
  s.audio = std::make_unique<AudioSystem>(!options.audioDevice);
  std::unique_ptr<RemoteValues> remote;
  // Without a URL the remote values come from a file in the data folder, so that setup needs no
  // server.
  if (options.remoteConfigUrl.empty())
    remote = std::make_unique<FileRemoteValues>(data / FileRemoteValues::kFileName);
  else
    remote = std::make_unique<HttpRemoteValues>(world, options.remoteConfigUrl);
  s.analytics =
      std::make_unique<LocalAnalytics>(data / LocalAnalytics::kEventsFileName, std::move(remote));
  s.analytics->initialize();
  s.games = std::make_unique<LocalGamesService>();
  // A person in the window ends each test ad by hand; headless runs take the configured outcome.
  if (!options.headless && options.render) s.adScreen = std::make_unique<TestAdScreen>(world);
  const auto adConfig = data / LocalAdNetwork::kConfigFileName;
  // Both networks receive a plain pointer to the ad screen, so it has to be created before them.
  // It is null in headless runs and when rendering is off. They read the same config file, the
  // second one from its own section.
  s.ads = std::make_unique<LocalAdNetwork>("first network", LocalAdConfig::load(adConfig),
                                           s.adScreen.get());
  s.videoAds = std::make_unique<LocalAdNetwork>(
      "video network", LocalAdConfig::load(adConfig, LocalAdConfig::kVideoNetworkSection),
      s.adScreen.get());
  // Only a person at the window gets a browser opened.
  s.links = std::make_unique<LocalUrlOpener>(options.headless ? LinkLauncher{}
                                                              : LinkLauncher{openInDesktopBrowser});
  LocalAssetDeliverySettings packs;
  // A pack folder given in the options replaces the built-in one; the content folder's packs are a
  // root in both cases.
  packs.packRoots = {content / "packs", options.packDir.empty()
                                            ? std::filesystem::path(RHYTHM_PACK_DIR)
                                            : options.packDir};
  packs.downloadFolder = data / "packs";
  packs.readFile(data / LocalAssetDeliverySettings::kFileName);
  packs.entryCheck = checkPackEntry;
  s.delivery = std::make_unique<LocalAssetDelivery>(std::move(packs));

  // The hub receives a plain pointer, while Services keeps ownership of the audio system.
  world.system<AudioHub>().audio = s.audio.get();
  registerAudioResources(*s.resources);
  registerAnimationResources(*s.resources);
  registerVideoResources(*s.resources);
  registerTemplateResources(*s.resources);

  auto& registry = world.system<ComponentRegistry>();
  registerAudioComponents(registry);
  registerAnimationComponents(registry);
  registerVideoComponents(registry);
  registerPhysicsComponents(registry);
  world.system<PhysicsSystem>();
  world.system<TweenSystem>();
  // The resolver looks the resources up at each call instead of keeping a pointer to them. It does
  // hold a reference to the world, so it must not be called after the world is gone.
  registry.setResourceResolver([&world](std::type_index type, const std::string& path) {
    return Services::of(world).resources->loadErased(type, path);
  });

  registerUiComponents(registry, world);
  registerUiResources(*s.resources, world);
  Screen& screen = Screen::of(world);
  // The size has to be set before startRendering, which takes the window or offscreen size from
  // the Screen.
  screen.setSize(options.screenWidth, options.screenHeight);
  if (options.safeArea) screen.setSafeArea(*options.safeArea);
  EventSystem::of(world);  // routes this frame's input to the UI
  if (options.render) startRendering(options);

  std::error_code ec;
  // With the error code, a missing scenes folder gives an empty range instead of an exception. A
  // scene is named after its file, so menu.json registers as "menu".
  for (const auto& entry : std::filesystem::directory_iterator(content / "scenes", ec))
    if (entry.path().extension() == ".json")
      world.scenes().registerScene(entry.path().stem().string(), entry.path().string());
  world.scenes().setBuilder([](World& w, const std::string& name, const std::string& file) {
    logInfo("Loading scene {}", name);
    return SceneLoader(w).buildFile(file);
  });

  // The frame's time passes on the audio clock before anything reads it; what the frame asks
  // of the audio is published after its updates.
  world.addPhaseHook(Phase::PlatformEvents, [&world] {
    Services::of(world).resources->update();
    Services::of(world).audio->advance(world.time().unscaledDeltaTime);
  });
  world.addPhaseHook(Phase::Render, [&world] { Services::of(world).audio->commit(); });
  world.applicationPaused.add([&world](bool paused) {
    // Saved when pausing, not when resuming, so the values are on disk even if the paused
    // application is never resumed.
    if (paused) Services::of(world).prefs->save();
  });
}

namespace {

// A window opened smaller than asked (it did not fit the desktop) is the screen the game lays
// out for; a safe area given for the size asked shrinks with it.
void fitScreenToWindow(Screen& screen, const Renderer& renderer, std::optional<Rect> safeArea) {
  if (renderer.width() < 1 || renderer.height() < 1) return;
  if (renderer.width() == screen.width() && renderer.height() == screen.height()) return;
  // The factors must be taken before setSize overwrites the old size. If 1000x2000 opened as
  // 500x1000, both are 0.5, and a safe area of {0, 100, 1000, 1800} becomes {0, 50, 500, 900}.
  const float sx = static_cast<float>(renderer.width()) / static_cast<float>(screen.width());
  const float sy = static_cast<float>(renderer.height()) / static_cast<float>(screen.height());
  screen.setSize(renderer.width(), renderer.height());
  if (safeArea)
    screen.setSafeArea(
        {safeArea->x * sx, safeArea->y * sy, safeArea->width * sx, safeArea->height * sy});
}

}  // namespace

// Tries a window first unless headless, then an offscreen renderer, and otherwise leaves the
// engine without one. Only a real window gets an event pump.
void Engine::startRendering(const EngineOptions& options) {
  World& world = *world_;
  Screen& screen = Screen::of(world);
  std::unique_ptr<Renderer> renderer;
  if (!options.headless) {
    WindowSettings settings;
    settings.width = screen.width();
    settings.height = screen.height();
    renderer = Renderer::createWindow(settings);
    if (!renderer) logWarning("No window; drawing offscreen instead");
  }
  // Recorded before the fallback below, after which a non-null renderer no longer implies a
  // window.
  const bool window = renderer != nullptr;
  if (!renderer) renderer = Renderer::createOffscreen(screen.width(), screen.height());
  if (!renderer) {
    logError("No renderer could be made; running without drawing");
    return;
  }
  // Has to happen before the renderer is moved into the RenderSystem.
  if (window) fitScreenToWindow(screen, *renderer, options.safeArea);
  auto& render = RenderSystem::of(world);
  render.setRenderer(std::move(renderer));
  render.setFrameInterval(window ? 1 : options.headlessRenderInterval);
  if (!window) return;
  // A resize updates both the Screen, which the UI lays out for, and the pump's own copy of the
  // size. The callback uses pump_, so it may only run once this assignment is complete.
  pump_ = std::make_unique<SdlEventPump>(world, [this, &world](int width, int height) {
    Screen::of(world).setSize(width, height);
    pump_->setScreenSize(width, height);
  });
  // Read from the Screen again, since fitting to the window may have changed the size.
  pump_->setScreenSize(screen.width(), screen.height());
}

bool Engine::presentsOnVsync() {
  const Renderer* renderer = RenderSystem::of(*world_).renderer();
  return renderer != nullptr && renderer->presentsOnVsync();
}

bool Engine::backgroundWorkPending() {
  // True while the world reports unfinished work outside its frames or a web request is still
  // pending.
  return world_->unfinishedBesideFrames() > 0 || Web::of(*world_).pendingCount() > 0;
}

void Engine::setVsync(bool on) {
  if (Renderer* renderer = RenderSystem::of(*world_).renderer()) renderer->setVsync(on);
}

bool Engine::saveScreenshot(const std::string& path) {
  auto& render = RenderSystem::of(*world_);
  Renderer* renderer = render.renderer();
  if (renderer == nullptr) {
    logError("No renderer; screenshot '{}' not written", path);
    return false;
  }
  // Offscreen frames may be drawn only at intervals, so a fresh one is rendered for the picture. A
  // window needs this only before its first frame.
  if (renderer->isOffscreen() || render.framesRendered() == 0) render.renderNow();
  return renderer->saveScreenshotPng(path);
}

Engine::~Engine() { shutdown(); }

void Engine::shutdown() {
  if (shutDown_) return;
  // Set before the work starts, so a nested call returns at once, as does the destructor's call
  // after an explicit shutdown.
  shutDown_ = true;
  world_->shutdown();
  // Saving comes last, so that preferences changed while the world shuts down are written too.
  Services::of(*world_).prefs->save();
}

}  // namespace engine
