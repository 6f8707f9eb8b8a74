#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/ui/SceneController.h"

namespace game {

class SelectMode;
class WeekSelect;

// The mode-select screen: story (the week picker), free play, an event, or back home; the
// difficulty stepper applies to story and free play.
class ModeSelectController : public SceneController {
 public:
  static constexpr const char* kFreePlayScene = "LevelSelect";

  engine::Ref<SelectMode> selectMode;
  engine::Ref<WeekSelect> weekSelect;
  engine::Ref<engine::GameObject> gCharacterButton;
  // A transition has begun; cleared only when it fails and the player stays on this screen.
  bool isBusy = false;

  void fields(engine::Fields& f) override;
  void start() override;

  void OnClickStoryMode();
  void OnClickFreePlay();
  // The event id is also the name of its scene.
  void OnClickEvent(const std::string& scene);
  void OnClickHome();
  void OnClickStartStoryMode();
  void OnClickTryWeekWithAds();
  void StartTryWeek();

 protected:
  void OnGameEntryFailed() override;

 private:
  engine::Routine EnterFreePlayCor();
  engine::Routine EnterSceneCor(std::string scene);
  void LoadFreePlayScene();
  void LoadSceneByName(const std::string& scene);
  // Confirm sound, overlay and the busy flag, as every transition from here begins.
  void beginTransition();
  DifficultMode difficulty() const;
  void enterWeek(bool isTryWeek);
};

}  // namespace game
