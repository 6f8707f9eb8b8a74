#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/data/LevelController.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/flow/StageChoice.h"
#include "src/gameplay/session/GameController.h"
#include "src/gameplay/tutorial/TutorialController.h"

namespace game {

void GameController::AddTutorialForFirstStorySong() {
  const LevelController* run = LevelController::ins.get();
  if (run == nullptr || run->currentSongId != 0 || run->gameMode != GameMode::StoryMode) return;
  if (getComponent<TutorialController>() == nullptr)
    gameObject().addComponent<TutorialController>();
}

engine::GameObject* GameController::BeginStageDialog(engine::GameObject* object) {
  // An animator comes first: such an object is played as an animation.
  if (object == nullptr || object->getComponent<engine::Animator>() != nullptr) return nullptr;
  Dialog* dialog = object->getComponent<Dialog>();
  if (dialog == nullptr) return nullptr;
  // A song id from a downloaded catalogue must not reach outside the stage folder.
  if (!isSafeResourceId(songID)) {
    engine::logWarning("Stage dialogue: song id '{}' is not a resource name; skipped", songID);
    return nullptr;
  }
  dialog->Load("maps/" + songID + "Dialogue", nullptr);
  return &dialog->gameObject();
}

}  // namespace game
