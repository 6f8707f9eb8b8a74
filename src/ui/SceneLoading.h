#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/ui/UiTemplates.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A second loading overlay that shows and hides its panels instead of fading; it is never
// destroyed. Nothing in the game starts it; it is there for screens that bind it.
class SceneLoading : public engine::Component {
 public:
  static constexpr const char* kTemplate = "SceneLoadingCanvas";
  static constexpr float kHideSeconds = 0.2f;

  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> content;
  int percent = 0;
  std::string percentSuffix = "%";
  ProgressSteps progressSteps = kProgressSteps;

  // The stored overlay; a new one, made from the template, is ended at once.
  static SceneLoading* Instance();

  void StartLoading();
  void EndLoading();

  void awake() override;
  void update() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

 private:
  void FinishLoading();
  void setPanels(bool shown);
  void writePercent();
  engine::Routine HideAfterDelayCor();

  static inline engine::Ref<SceneLoading> instance_;
  engine::RoutineHandle hiding_;
};

}  // namespace game
