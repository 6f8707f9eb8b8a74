#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The formats of the first network. The video network serves two placements in the same
// shape: its default placement as an interstitial and "rewardedVideo" as a rewarded video.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

std::string_view toString(AdFormat format);

// How a shown full-screen ad ends, from the network's side.
enum class AdOutcome {
  Completed,  // watched to the end: rewarded formats earn, then close
  Skipped,    // closed early: no reward
  Failed,     // could not be shown
};

// What a shown full-screen ad reports, in this order. Any of these may run on a network thread.
struct AdShowEvents {
  std::function<void()> onPresented;
  std::function<void()> onPaid;    // impression revenue; says nothing about a reward
  std::function<void()> onEarned;  // rewarded formats watched to the end, before onClosed
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onFailed;  // instead of all the others
};

// Raises the events that end a shown ad with `outcome`.
void deliverOutcome(AdFormat format, AdOutcome outcome, const AdShowEvents& events);

struct AdBannerSize {
  int width = 0;
  int height = 0;
};

// What a network is started with: the maker's account id on it and the test-mode switch.
struct AdInitOptions {
  std::string appId;
  bool testMode = false;
};

// An ad network as an ad SDK offers it: load a format, ask whether it is loaded, show it once.
// Like real SDKs, networks may answer on threads of their own; callers post the answers to the
// main thread before acting on them.
class AdNetwork {
 public:
  using Done = std::function<void()>;
  using LoadDone = std::function<void(bool loaded, const std::string& error)>;

  virtual ~AdNetwork() = default;

  virtual std::string_view label() const = 0;
  virtual void initialize(const AdInitOptions& options, Done done) = 0;
  // True once `initialize` has finished.
  virtual bool isInitialized() const = 0;
  // Volume of the ads' own sound, 0 to 1.
  virtual void setVolume(float volume) = 0;
  // One ad of the format; a show uses it up.
  virtual void load(AdFormat format, LoadDone done) = 0;
  virtual bool isLoaded(AdFormat format) const = 0;
  // Without a loaded ad the show fails through `events.onFailed`.
  virtual void show(AdFormat format, AdShowEvents events) = 0;
  // The banner, once loaded, is shown or hidden in place.
  virtual void setBannerVisible(bool visible) = 0;
  virtual bool isBannerVisible() const = 0;
  virtual AdBannerSize bannerSize() const = 0;
};

}  // namespace engine
