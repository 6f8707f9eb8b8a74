#include "src/ui/AlphaLoading.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/DataHooks.h"
#include "src/ui/UiTemplates.h"

namespace game {

namespace {

// The template, or a bare overlay object when the content lacks it, so callers never crash.
AlphaLoading* makeOverlay(engine::World& world) {
  engine::GameObject* root = InstantiateTemplate(world, AlphaLoading::kTemplate);
  AlphaLoading* loading = root != nullptr ? root->getComponent<AlphaLoading>() : nullptr;
  if (loading == nullptr) {
    engine::logError(
        "Loading overlay template '{}' is missing or has no AlphaLoading; "
        "using a bare overlay",
        AlphaLoading::kTemplate);
    if (root != nullptr) world.destroy(root);
    root = world.createObject(AlphaLoading::kTemplate);
    loading = root->addComponent<AlphaLoading>();
  }
  world.dontDestroyOnLoad(root);
  return loading;
}

}  // namespace

AlphaLoading* AlphaLoading::Instance() {
  if (AlphaLoading* live = instance_.get(); live != nullptr && !live->isDestroyed()) return live;
  engine::World* world = engine::World::current();
  if (world == nullptr) return nullptr;
  AlphaLoading* made = makeOverlay(*world);
  instance_ = made;
  return made;
}

bool AlphaLoading::HasInstance() {
  const AlphaLoading* live = instance_.get();
  return live != nullptr && !live->isDestroyed();
}

void AlphaLoading::awake() {
  // A second overlay (one placed in a scene, say) gives way to the live one.
  if (HasInstance() && instance_.get() != this) {
    world().destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void AlphaLoading::start() { RefreshView(); }

void AlphaLoading::update() { UpdateFakeProgress(); }

void AlphaLoading::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void AlphaLoading::fields(engine::Fields& f) {
  f("maxTimeDestroy", maxTimeDestroy)("loadingText", loadingText)("bg", bg)("percentSuffix",
                                                                            percentSuffix);
}

void AlphaLoading::StartLoading() {
  // A transition that starts while the last one fades out keeps this overlay: destroying it
  // mid-fade would leave the new transition without one.
  if (pendingDestroy_) {
    stopRoutine(pendingDestroy_);
    pendingDestroy_ = {};
  }
  RefreshView();
  fadeBackground(1.0f, kFadeSeconds);
}

void AlphaLoading::EndLoading() { FinishLoading(); }

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
  // A load of the screen before that reports after the end: the next screen is showing.
  if (pendingDestroy_) return;
  isCustomText = true;
  writeText(text);
}

void AlphaLoading::RefreshView() {
  // A status text stays until the overlay goes, also across a restart.
  if (!isCustomText) writePercent();
  elapsed = 0;
  fadeBackground(0.0f, 0.0f);
}

void AlphaLoading::FinishLoading() {
  percent = 100;
  // Ended already (or past its time limit, which ends it every frame): the fade and the
  // destruction under way stand.
  if (pendingDestroy_) return;
  // The next screen is shown now: only the background fades, no text of the load stays on it.
  isCustomText = false;
  writeText("");
  fadeBackground(0.0f, kFadeSeconds);
  pendingDestroy_ = startRoutine(DestroyAfterDelayCor());
}

void AlphaLoading::UpdateFakeProgress() {
  percent = AdvanceFakePercent(percent, progressSteps, world().random());
  if (!isCustomText && !pendingDestroy_) writePercent();
  elapsed += time().deltaTime;
  if (elapsed > static_cast<float>(maxTimeDestroy)) FinishLoading();
}

engine::Routine AlphaLoading::DestroyAfterDelayCor() {
  co_await engine::WaitForSeconds{kFadeSeconds};
  world().destroy(&gameObject());
}

void AlphaLoading::fadeBackground(float alpha, float seconds) {
  engine::Image* image = bg.get();
  if (image == nullptr) return;
  auto& tweens = world().system<engine::TweenSystem>();
  // A new fade replaces a running one; a jump (the first frame's reset) leaves a fade that
  // is under way to carry on from there.
  if (seconds > 0) tweens.killTweensOf(*image);
  engine::Ref<engine::Image> target = image;
  tweens.tweenFade(
      *image, [target] { return target ? target->color : engine::Color::white(); },
      [target](engine::Color c) {
        if (target) target->color = c;
      },
      alpha, seconds);
}

void AlphaLoading::writeText(const std::string& text) {
  shown_ = text;
  if (engine::Text* label = loadingText.get()) label->setText(text);
}

void AlphaLoading::writePercent() {
  // "99%" fits the small-string buffer: no allocation per frame.
  char buffer[16];
  const int length = std::snprintf(buffer, sizeof buffer, "%d", percent);
  std::string text(buffer, static_cast<size_t>(length));
  text += percentSuffix;
  if (text == shown_) return;
  writeText(text);
}

void registerAlphaLoading(engine::World& world) {
  world.system<engine::ComponentRegistry>().add<AlphaLoading>("AlphaLoading");
  auto& hooks = world.system<DataHooks>();
  hooks.startLoadingOverlay = [] {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  };
  hooks.endLoadingOverlay = [] {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading();
  };
}

}  // namespace game
