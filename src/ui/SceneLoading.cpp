/*
 * Keeps one overlay with a made-up percentage: update advances the number by the step table,
 * whatever is really loading. StartLoading shows the panels at 0, and EndLoading jumps to 100 and
 * hides them after a delay. A static Ref finds the overlay, and hiding_ holds the pending hide so
 * a new start can cancel it.
 */
#include "src/ui/SceneLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"

namespace game {

SceneLoading* SceneLoading::Instance() {
  if (SceneLoading* live = instance_.get()) return live;
  engine::World* world = engine::World::current();
  if (world == nullptr) return nullptr;
  engine::GameObject* root = InstantiateTemplate(*world, kTemplate);
  SceneLoading* made = root != nullptr ? root->getComponent<SceneLoading>() : nullptr;
  if (made == nullptr) {
    engine::logError("Template '{}' has no SceneLoading; using a bare one", kTemplate);
    if (root != nullptr) world->destroy(root);
    root = world->createObject(kTemplate);
    // The bare overlay has no text or panels bound, so its calls change its state but draw
    // nothing.
    made = root->addComponent<SceneLoading>();
  }
  world->dontDestroyOnLoad(root);
  instance_ = made;
  made->FinishLoading();
  return made;
}

void SceneLoading::fields(engine::Fields& f) {
  f("loadingText", loadingText)("bg", bg)("content", content)("percentSuffix", percentSuffix);
}

void SceneLoading::awake() {
  // A second one stays, but the first remains the stored one.
  if (!instance_) instance_ = this;
}

void SceneLoading::onDestroy() {
  // The test keeps a second overlay's end from clearing the first one's slot.
  if (instance_.get() == this) instance_.reset();
}

void SceneLoading::update() {
  percent = AdvanceFakePercent(percent, progressSteps, world().random());
  writePercent();
}

void SceneLoading::StartLoading() {
  // A hide left from an earlier end would otherwise take the panels away during the new load.
  if (hiding_) stopRoutine(hiding_);
  hiding_ = {};
  percent = 0;
  writePercent();
  setPanels(true);
}

void SceneLoading::EndLoading() { FinishLoading(); }

void SceneLoading::FinishLoading() {
  percent = 100;
  // A repeated end restarts the delay: ends at 0 s and 0.1 s hide the panels at 0.3 s.
  if (hiding_) stopRoutine(hiding_);
  hiding_ = startRoutine(HideAfterDelayCor());
}

engine::Routine SceneLoading::HideAfterDelayCor() {
  co_await engine::WaitForSeconds{kHideSeconds};
  hiding_ = {};
  setPanels(false);
}

void SceneLoading::setPanels(bool shown) {
  if (bg) bg->setActive(shown);
  if (content) content->setActive(shown);
}

void SceneLoading::writePercent() {
  if (engine::Text* text = loadingText.get())
    text->setText(std::to_string(percent) + percentSuffix);
}

}  // namespace game
