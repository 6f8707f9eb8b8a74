/*
 * Simulates an ad network from a JSON config: `LocalAdConfig::load` reads delays, fill rates and
 * outcomes, and `LocalAdNetwork` plays them out as delayed jobs on its worker thread. A load may
 * set the format's loaded flag, and a full-screen show clears it again, so each show needs a fresh
 * load. Whether the ad is drawn by a screen or merely timed, its end goes through the worker to
 * `deliverOutcome`. The mutex guards the flags, volume and random generator shared by callers and
 * worker; the config is not changed after construction and is read without it.
 */
#include "engine/platform/ads/LocalAdNetwork.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Must stay in the order of AdFormat, because `load` uses the index of a key here as the index
// into `slots`.
constexpr std::array<const char*, 4> kSlotKeys{"banner", "interstitial", "rewarded",
                                               "rewardedInterstitial"};

// The file holds a few small sections; anything deeper is no config of ours.
constexpr JsonLimits kConfigLimits{.maxDepth = 8, .maxValues = 10'000};

// A missing or non-numeric value falls back silently, while an out-of-range number is also logged:
// "showSeconds": 400 exceeds 300, so the default 5 stays.
double seconds(const nlohmann::json& doc, const char* key, double fallback) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_number()) return fallback;
  const double value = it->get<double>();
  if (!(value >= 0 && value <= LocalAdConfig::kMaxSeconds)) {
    logWarning("Ad network config: \"{}\" of {} s is outside 0..{} s; using {} s", key, value,
               LocalAdConfig::kMaxSeconds, fallback);
    return fallback;
  }
  return value;
}

// Banner sizes are screen pixels: anything past a large screen is a mistake.
int pixels(const nlohmann::json& slot, const char* key, int fallback) {
  constexpr std::int64_t kMaxPixels = 8192;
  auto it = slot.find(key);
  // Only whole numbers count, so a width of 84.5 keeps the fallback.
  if (it == slot.end() || !it->is_number_integer()) return fallback;
  const auto value = it->get<std::int64_t>();
  // Checked as 64-bit before narrowing to int, so a huge number is rejected instead of being cut
  // down to a plausible size.
  if (value < 0 || value > kMaxPixels) return fallback;
  return static_cast<int>(value);
}

AdOutcome outcomeOf(const nlohmann::json& slot, const char* format) {
  auto it = slot.find("outcome");
  if (it == slot.end() || !it->is_string()) return AdOutcome::Completed;
  const auto text = it->get<std::string>();
  if (text == "completed") return AdOutcome::Completed;
  if (text == "skipped") return AdOutcome::Skipped;
  if (text == "failed") return AdOutcome::Failed;
  logWarning("Ad network config: unknown outcome '{}' for {}; using completed", text, format);
  return AdOutcome::Completed;
}

// "fillRate" wins over "fill" when it is a number, and is clamped: 1.5 becomes 1 and -0.2 becomes
// 0. With neither key usable the slot never fills.
double fillRateOf(const nlohmann::json& slot) {
  if (auto rate = slot.find("fillRate"); rate != slot.end() && rate->is_number()) {
    const double value = rate->get<double>();
    return value >= 0 && value <= 1 ? value : (value > 1 ? 1.0 : 0.0);  // NaN reads as 0
  }
  auto fill = slot.find("fill");
  return fill != slot.end() && fill->is_boolean() && fill->get<bool>() ? 1.0 : 0.0;
}

}  // namespace

LocalAdConfig LocalAdConfig::load(const std::filesystem::path& file, std::string_view section) {
  LocalAdConfig config;
  if (!Files::exists(file)) {
    logInfo("Ad network: no config at {}; no ads will fill", file.string());
    return config;
  }
  const auto text = Files::readText(file);
  nlohmann::json root;
  // This text is logged when the file could not be read, since the parser, which receives `error`,
  // is then not run.
  std::string error = "it cannot be read";
  if (!text || !parseJsonObject(*text, root, error, kConfigLimits)) {
    logError("Ad network: config {} is not a JSON object ({}); no ads will fill", file.string(),
             error);
    return config;
  }
  const nlohmann::json* chosen = &root;
  if (!section.empty()) {
    auto part = root.find(std::string(section));
    if (part == root.end() || !part->is_object()) {
      logInfo("Ad network: config {} has no \"{}\"; that network fills nothing", file.string(),
              section);
      return config;
    }
    chosen = &*part;
  }
  const nlohmann::json& doc = *chosen;
  // Each current value is passed as its own fallback, so the defaults stay in the struct alone.
  config.initSeconds = seconds(doc, "initSeconds", config.initSeconds);
  config.loadSeconds = seconds(doc, "loadSeconds", config.loadSeconds);
  config.showSeconds = seconds(doc, "showSeconds", config.showSeconds);
  for (size_t i = 0; i < kSlotKeys.size(); ++i) {
    auto it = doc.find(kSlotKeys[i]);
    // A format without an object keeps its default slot, whose fill rate of 0 means that its loads
    // fail.
    if (it == doc.end() || !it->is_object()) continue;
    config.slots[i].fillRate = fillRateOf(*it);
    config.slots[i].outcome = outcomeOf(*it, kSlotKeys[i]);
    if (i == static_cast<size_t>(AdFormat::Banner)) {
      config.bannerSize.width = pixels(*it, "width", config.bannerSize.width);
      config.bannerSize.height = pixels(*it, "height", config.bannerSize.height);
    }
  }
  return config;
}

LocalAdNetwork::LocalAdNetwork(std::string name, LocalAdConfig config, AdScreen* screen,
                               uint32_t seed)
    : name_(std::move(name)), config_(config), screen_(screen), random_(seed) {}

// Jobs still waiting are dropped, so their `done` callbacks and ad events never come. Callbacks
// run on the worker thread, which is joined here; the network must therefore not be destroyed from
// inside one of them.
LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::initialize(const AdInitOptions& options, Done done) {
  logInfo("Ad network {}: starting{}{}", name_,
          options.appId.empty() ? std::string() : " for '" + options.appId + "'",
          options.testMode ? " in test mode" : "");
  // Capturing `this` relies on the worker being stopped before the other members are destroyed.
  worker_.after(config_.initSeconds, [this, done = std::move(done)] {
    {
      std::lock_guard lock(mutex_);
      initialized_ = true;
    }
    // Called after the lock is released, because the mutex is not recursive and the callback may
    // well ask `isInitialized` or start a load. `load` does the same.
    if (done) done();
  });
}

bool LocalAdNetwork::isInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void LocalAdNetwork::setVolume(float volume) {
  std::lock_guard lock(mutex_);
  volume_ = volume;
}

void LocalAdNetwork::load(AdFormat format, LoadDone done) {
  worker_.after(config_.loadSeconds, [this, format, done = std::move(done)] {
    bool fill = false;
    {
      std::lock_guard lock(mutex_);
      const double rate = config_.slot(format).fillRate;
      // A rate of 1 or more fills without a draw. Otherwise the draw lies in [0, 1): at a rate of
      // 0.5 a draw of 0.3 fills and 0.7 does not, and at 0 nothing can.
      fill = rate >= 1 || std::uniform_real_distribution<double>(0, 1)(random_) < rate;
      // A failed load leaves the flag alone, so an ad loaded earlier remains available.
      if (fill) loaded_[static_cast<size_t>(format)] = true;
    }
    if (done) done(fill, fill ? std::string() : std::string("No fill"));
  });
}

bool LocalAdNetwork::isLoaded(AdFormat format) const {
  std::lock_guard lock(mutex_);
  return loaded_[static_cast<size_t>(format)];
}

void LocalAdNetwork::show(AdFormat format, AdShowEvents events) {
  bool had = false;
  // Banners are not shown this way: `had` stays false for them, so the request fails and a loaded
  // banner is not used up.
  if (format != AdFormat::Banner) {
    std::lock_guard lock(mutex_);
    // Testing and clearing under one lock lets just one of two simultaneous shows take the ad.
    had = std::exchange(loaded_[static_cast<size_t>(format)], false);
  }
  if (!had) {
    logInfo("Ad network {}: no {} loaded to show", name_, toString(format));
    // Even an immediate failure is queued, so the events come from the worker thread and not from
    // within the caller's `show`.
    worker_.after(0, [format, events = std::move(events)] {
      deliverOutcome(format, AdOutcome::Failed, events);
    });
    return;
  }
  if (screen_ == nullptr) {
    logInfo("Ad network {}: showing a test {} ({} s)", name_, toString(format),
            config_.showSeconds);
    worker_.after(config_.showSeconds,
                  [format, outcome = config_.slot(format).outcome, events = std::move(events)] {
                    deliverOutcome(format, outcome, events);
                  });
    return;
  }
  logInfo("Ad network {}: drawing a test {}", name_, toString(format));
  // The screen may hold its callback longer than this network lives. The weak pointer lets the
  // callback notice that and drop the outcome without touching `this`.
  std::weak_ptr<LocalAdNetwork*> self = self_;
  screen_->present({name_, format, config_.showSeconds},
                   [self, format, events = std::move(events)](AdOutcome outcome) {
                     if (auto alive = self.lock())
                       (*alive)->worker_.after(0, [format, outcome, events] {
                         deliverOutcome(format, outcome, events);
                       });
                   });
}
void LocalAdNetwork::setBannerVisible(bool visible) {
  bool changed = false, shown = false;
  {
    std::lock_guard lock(mutex_);
    // Asking for a banner before it has loaded leaves it hidden, and the wish is not remembered:
    // call this again once the load has succeeded.
    shown = visible && loaded_[static_cast<size_t>(AdFormat::Banner)];
    changed = shown != bannerVisible_;
    bannerVisible_ = shown;
  }
  // The screen hears about changes only, so repeated calls with the same result do not redraw the
  // banner. It is called outside the lock.
  if (screen_ == nullptr || !changed) return;
  if (shown)
    screen_->showBanner(name_, config_.bannerSize);
  else
    screen_->hideBanner();
}

bool LocalAdNetwork::isBannerVisible() const {
  std::lock_guard lock(mutex_);
  return bannerVisible_;
}

AdBannerSize LocalAdNetwork::bannerSize() const {
  // The size is 0 by 0 until a banner has loaded, whether or not it is visible.
  return isLoaded(AdFormat::Banner) ? config_.bannerSize : AdBannerSize{};
}

}  // namespace engine
