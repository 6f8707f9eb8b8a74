/*
 * Builds the test ad and the test banner from ordinary UI objects, each under a canvas root of its
 * own. present() hands the ended callback to a TestAdPanel on the ad's root; the buttons and the
 * countdown both finish through TestAdPanel::end, which gives the callback up on its first call,
 * so one outcome is reported. The banner has no callback: banner_ tracks it and keeps a second one
 * from being built until hideBanner clears it.
 */
#include "engine/runtime/TestAdScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/screen/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

GameObject* rectChild(World& world, const char* name, Transform& parent, Vector2 anchorMin,
                      Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition = {}) {
  GameObject* object = world.createObject(name, &parent);
  Transform& t = object->transform();
  t.isRect = true;
  t.rect.anchorMin = anchorMin;
  t.rect.anchorMax = anchorMax;
  t.rect.sizeDelta = sizeDelta;
  t.rect.anchoredPosition = anchoredPosition;
  return object;
}

Text* label(World& world, Transform& parent, std::string text, int fontSize) {
  auto* t = rectChild(world, "Label", parent, {0, 0}, {1, 1}, {})->addComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color::white();
  // Text laid over a button must not catch the touch meant for the button under it.
  t->raycastTarget = false;
  return t;
}

// A canvas of its own over every scene, kept across scene loads, laid out at the given
// reference size.
GameObject* overlayRoot(World& world, const char* name, int sortingOrder, Vector2 reference,
                        float matchWidthOrHeight) {
  GameObject* root = world.createObject(name);
  world.dontDestroyOnLoad(root);
  root->transform().isRect = true;
  root->addComponent<Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = root->addComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = reference;
  scaler->matchWidthOrHeight = matchWidthOrHeight;
  return root;
}

std::string title(const AdScreen::Request& request) {
  const char* kind = request.format == AdFormat::Rewarded               ? "rewarded video"
                     : request.format == AdFormat::RewardedInterstitial ? "rewarded interstitial"
                                                                        : "interstitial";
  return "TEST AD\n" + request.network + "\n" + kind;
}

}  // namespace

void TestAdScreen::present(const Request& request, Ended ended) {
  // A window wider than 9:16 scales with its height, so the panel and its buttons fit in it.
  const Vector2 screen = Screen::of(world_).size();
  // Compares the aspect ratios without dividing. A 1920x1080 window gives 1080 * 540 = 583200 <
  // 1920 * 960 = 1843200, so height decides (1); 1080x2400 gives 1296000 against 1036800, so width
  // decides (0).
  GameObject* root = overlayRoot(world_, "TestAd", kSortingOrder, {540, 960},
                                 screen.y * 540 < screen.x * 960 ? 1.0f : 0.0f);
  Transform& canvas = root->transform();

  // Opaque and touch-catching, so nothing under the ad can be pressed.
  rectChild(world_, "Background", canvas, {0, 0}, {1, 1}, {})->addComponent<Image>()->color =
      Color{0.02f, 0.02f, 0.05f, 0.97f};
  GameObject* panel = rectChild(world_, "Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {460, 520});
  panel->addComponent<Image>()->color = Color{0.16f, 0.18f, 0.3f, 1};
  Transform& box = panel->transform();
  Transform& heading =
      rectChild(world_, "Title", box, {0, 1}, {1, 1}, {-40, 150}, {0, -100})->transform();
  label(world_, heading, title(request), 34);

  // The panel component sits on the root, so destroying its own object in end() takes the whole ad
  // down with it.
  auto* view = root->addComponent<TestAdPanel>();
  view->secondsLeft = request.seconds;
  Transform& count =
      rectChild(world_, "Countdown", box, {0, 0.5f}, {1, 0.5f}, {-40, 60}, {0, 20})->transform();
  view->countdown = label(world_, count, "", 28);
  view->setEnded(std::move(ended));

  struct Choice {
    const char* name;
    AdOutcome outcome;
    Color color;
  };
  const Choice choices[] = {{"Close", AdOutcome::Skipped, {0.35f, 0.36f, 0.45f, 1}},
                            {"Finish", AdOutcome::Completed, {0.2f, 0.55f, 0.3f, 1}},
                            {"Fail", AdOutcome::Failed, {0.6f, 0.22f, 0.22f, 1}}};
  // Three buttons 130 wide at -145, 0 and 145 leave gaps of 15 and span -210 to 210, inside the
  // 460-wide panel.
  float x = -145;
  for (const Choice& choice : choices) {
    GameObject* button =
        rectChild(world_, choice.name, box, {0.5f, 0}, {0.5f, 0}, {130, 80}, {x, 80});
    button->addComponent<Image>()->color = choice.color;
    // The handler outlives this call, so it holds a Ref that it tests before use, and its own copy
    // of the outcome, since choices is a local.
    Ref<TestAdPanel> owner(view);
    button->addComponent<Button>()->onClick.add([owner, outcome = choice.outcome] {
      if (owner) owner->end(outcome);
    });
    label(world_, button->transform(), choice.name, 28);
    x += 145;
  }
}

void TestAdScreen::showBanner(const std::string& network, AdBannerSize size) {
  // A banner already up stays as it is, whatever the new network or size. Sizes of zero or less
  // stop here, before the division below.
  if (banner_ || size.width <= 0 || size.height <= 0) return;
  constexpr float kWidth = 540;  // canvas units across, whatever the window's width
  GameObject* root = overlayRoot(world_, "TestBanner", kBannerSortingOrder, {kWidth, 960}, 0);
  // A 320x50 banner becomes 540 * 50 / 320 = 84.375 units tall; raising the strip by half its
  // height rests its lower edge on the bottom of the screen.
  const float height = kWidth * static_cast<float>(size.height) / static_cast<float>(size.width);
  GameObject* strip =
      rectChild(world_, "Strip", root->transform(), {0, 0}, {1, 0}, {0, height}, {0, height / 2});
  // A real banner takes the touches that land on it.
  strip->addComponent<Image>()->color = Color{0.93f, 0.93f, 0.88f, 1};
  Text* caption = label(world_, strip->transform(), "TEST BANNER · " + network, 24);
  caption->color = Color{0.2f, 0.2f, 0.25f, 1};
  banner_ = root;
}

void TestAdScreen::hideBanner() {
  if (banner_) world_.destroy(banner_.get());
  // Clearing the reference lets the next showBanner build a new strip.
  banner_.reset();
}

void TestAdPanel::update() {
  // Unscaled time keeps the count running when the game's time scale is changed or zero.
  secondsLeft -= time().unscaledDeltaTime;
  if (secondsLeft <= 0) {
    end(AdOutcome::Completed);
    return;
  }
  showSecondsLeft();
}

void TestAdPanel::showSecondsLeft() {
  // Rounds up: 4.2 seconds left reads 5. A count of zero is not shown, because update() ends the
  // ad first. The text is rewritten when the whole second changes; shownSeconds_ starts at -1, so
  // the first count is written too.
  const int seconds = static_cast<int>(std::ceil(secondsLeft));
  if (seconds == shownSeconds_ || !countdown) return;
  shownSeconds_ = seconds;
  countdown->text = "Ends in " + std::to_string(seconds) + " s";
}

void TestAdPanel::end(AdOutcome outcome) {
  // Emptied before anything else happens, so a second call, such as a button pressed after the
  // count ran out, finds no callback and returns.
  AdScreen::Ended ended = std::exchange(ended_, {});
  if (!ended) return;
  logInfo("Test ad: ended ({})", outcome == AdOutcome::Completed ? "finished"
                                 : outcome == AdOutcome::Skipped ? "closed"
                                                                 : "failed");
  world().destroy(&gameObject());
  // Runs last and from the local variable, so it needs nothing from the panel being destroyed.
  ended(outcome);
}

}  // namespace engine
