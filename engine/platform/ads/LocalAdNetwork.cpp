#include "engine/platform/ads/LocalAdNetwork.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array<const char*, 4> kSlotKeys{"banner", "interstitial", "rewarded",
                                               "rewardedInterstitial"};

double seconds(const nlohmann::json& doc, const char* key, double fallback) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_number() || it->get<double>() < 0) return fallback;
  return it->get<double>();
}

int pixels(const nlohmann::json& slot, const char* key, int fallback) {
  auto it = slot.find(key);
  if (it == slot.end() || !it->is_number_integer() || it->get<int>() < 0) return fallback;
  return it->get<int>();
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

}  // namespace

LocalAdConfig LocalAdConfig::load(const std::filesystem::path& file) {
  LocalAdConfig config;
  if (!Files::exists(file)) {
    logInfo("Ad network: no config at {}; no ads will fill", file.string());
    return config;
  }
  const auto text = Files::readText(file);
  auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object()) {
    logError("Ad network: config {} is not a JSON object; no ads will fill", file.string());
    return config;
  }
  config.initSeconds = seconds(doc, "initSeconds", config.initSeconds);
  config.loadSeconds = seconds(doc, "loadSeconds", config.loadSeconds);
  config.showSeconds = seconds(doc, "showSeconds", config.showSeconds);
  for (size_t i = 0; i < kSlotKeys.size(); ++i) {
    auto it = doc.find(kSlotKeys[i]);
    if (it == doc.end() || !it->is_object()) continue;
    auto fill = it->find("fill");
    config.slots[i].fill = fill != it->end() && fill->is_boolean() && fill->get<bool>();
    config.slots[i].outcome = outcomeOf(*it, kSlotKeys[i]);
    if (i == static_cast<size_t>(AdFormat::Banner)) {
      config.bannerSize.width = pixels(*it, "width", config.bannerSize.width);
      config.bannerSize.height = pixels(*it, "height", config.bannerSize.height);
    }
  }
  return config;
}

LocalAdNetwork::LocalAdNetwork(LocalAdConfig config) : config_(config) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::initialize(Done done) {
  worker_.after(config_.initSeconds, [done = std::move(done)] {
    if (done) done();
  });
}

void LocalAdNetwork::load(AdFormat format, LoadDone done) {
  const bool fill = config_.slot(format).fill;
  worker_.after(config_.loadSeconds, [this, format, fill, done = std::move(done)] {
    if (fill) {
      std::lock_guard lock(mutex_);
      loaded_[static_cast<size_t>(format)] = true;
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
  if (format != AdFormat::Banner) {
    std::lock_guard lock(mutex_);
    had = std::exchange(loaded_[static_cast<size_t>(format)], false);
  }
  const AdOutcome outcome = had ? config_.slot(format).outcome : AdOutcome::Failed;
  logInfo("Ad network: showing {} ({})", toString(format), had ? "test ad" : "none loaded");
  worker_.after(had ? config_.showSeconds : 0.0, [format, outcome, events = std::move(events)] {
    deliverOutcome(format, outcome, events);
  });
}

void LocalAdNetwork::setBannerVisible(bool visible) {
  std::lock_guard lock(mutex_);
  bannerVisible_ = visible && loaded_[static_cast<size_t>(AdFormat::Banner)];
}

bool LocalAdNetwork::isBannerVisible() const {
  std::lock_guard lock(mutex_);
  return bannerVisible_;
}

AdBannerSize LocalAdNetwork::bannerSize() const {
  return isLoaded(AdFormat::Banner) ? config_.bannerSize : AdBannerSize{};
}

}  // namespace engine
