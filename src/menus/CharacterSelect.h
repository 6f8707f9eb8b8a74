#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiCall.h"
#include "src/ui/SceneController.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class CharacterSelectCell;
class TabHeader;

// One selection panel of a catalogue (player, girlfriend, opponent, note skin or stage), told
// apart by its key prefix `selectId` and its resource folder `templateFolder`. A clicked cell is
// previewed from its template; the player uses it, unlocks it with a rewarded video, or is sent
// to the event that gives it. The item in use is stored under selectId + "InUseCharacter", which
// the next song's stage loading reads.
// Files: CharacterSelect.cpp (state, use, unlock, open and close),
// select/CharacterSelectPreview.cpp (the preview).
class CharacterSelect : public SceneController {
 public:
  std::string selectId;
  std::string templateFolder = "chars";
  bool isResetPosition = true;
  bool isLoadAsync = true;
  float customScale = 1;
  // Unlocked from the start; the first is the default in-use item when a change is reported.
  std::vector<std::string> listSpriteDefault;
  engine::Ref<engine::Transform> tParentIcon;
  engine::Ref<engine::Transform> tCharacterShow;
  engine::Ref<engine::GameObject> gButtonUse;
  engine::Ref<engine::GameObject> gButtonUnlockAds;
  engine::Ref<engine::GameObject> gButtonUnlockCoin;
  engine::Ref<engine::Text> tCoinNumber;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::Text> tDescription;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<TabHeader> tabCharacter;
  std::vector<engine::Ref<engine::GameObject>> listDisable;
  engine::Ref<engine::Button> nextButton;
  // Raised when the item in use changes: handlers in code, and the operations bound in the
  // layout (field "onCharacterChange").
  engine::Event<> onCharacterChange;
  std::vector<engine::UiCall> onCharacterChangeCalls;

  engine::Ref<CharacterSelectCell> selectedCell;
  bool isInitialized = false;
  std::function<void()> onNext;
  engine::RoutineHandle previewRoutine;

  void fields(engine::Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  void Open();
  void Open(std::function<void()> next);
  void Close();
  void OnCellClick(CharacterSelectCell* cell);
  void OnPreviewUse();
  void OnPreviewUnlockWithAds();
  // Priced items show this button; buying with coins is not offered.
  void OnUnlockWithCoin() {}
  void Reset();
  void UpdateState();
  void UpdateStateCell(CharacterSelectCell* cell);

  std::string InUseKey() const;
  std::string UnlockKey(const std::string& id) const;
  bool IsUnlocked(const std::string& id) const;

 private:
  void InitDefaults();
  void UseCell(CharacterSelectCell* cell);
  void UnlockSelected();
  void OnUnlockAdRewarded();
  engine::Routine OnCellClickCor(engine::Ref<CharacterSelectCell> cell);
  void AddPreviewBeat(engine::GameObject& character);
  void ShowPreviewButtons(const CharacterSelectCell& cell);
  void OnNextClicked();
  bool hasChangeListeners() const;
  // The item in use: the stored one, else the first cell's.
  std::string inUseId() const;
  void UpdateStateCell(CharacterSelectCell* cell, const std::string& inUse);
};

}  // namespace game
