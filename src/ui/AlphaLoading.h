#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/ui/UiTemplates.h"

namespace engine {
class Image;
class Text;
class World;
}  // namespace engine

namespace game {

// The one full-screen loading overlay. It survives scene changes, fades in when a transition
// starts, shows a creeping percentage or a status text, and fades out and goes away when the
// next screen starts.
class AlphaLoading : public engine::Component {
 public:
  static constexpr const char* kTemplate = "AlphaLoadingCanvas";
  static constexpr float kFadeSeconds = 0.5f;

  int maxTimeDestroy = 999999;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Image> bg;
  int percent = 0;
  std::string percentSuffix = "%";
  ProgressSteps progressSteps = kProgressSteps;
  float elapsed = 0;
  bool isCustomText = false;

  // The live overlay; made from the template when none is live. Null only without a world.
  static AlphaLoading* Instance();
  // Whether an overlay is live, without making one.
  static bool HasInstance();

  void StartLoading();
  void EndLoading();
  void ShowCustomLoadingText(const std::string& text);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

 private:
  void RefreshView();
  void FinishLoading();
  void UpdateFakeProgress();
  void fadeBackground(float alpha, float seconds);
  void writeText(const std::string& text);
  void writePercent();
  engine::Routine DestroyAfterDelayCor();

  static inline engine::Ref<AlphaLoading> instance_;
  engine::RoutineHandle pendingDestroy_;  // set between an end and the destruction
  std::string shown_;  // last text written, so an unchanged percentage is not rewritten
};

// Registers the component and lets the data layer start and end the overlay.
void registerAlphaLoading(engine::World& world);

}  // namespace game
