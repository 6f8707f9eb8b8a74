#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/Template.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class WeaponSelectCell;

// The weapon panel: weapons unlock with a rewarded video and one is marked as the one in use
// ("InUseWeapon"). Play does not read the choice. The preview of a clicked weapon is not built,
// so the buttons act on the weapon in use found when the panel first opens.
class WeaponSelect : public engine::Component {
 public:
  std::vector<std::string> listDefault;
  engine::Ref<engine::Transform> tParentIcon;
  engine::Ref<engine::Transform> tWeaponShow;
  engine::Ref<engine::GameObject> gButtonUse;
  engine::Ref<engine::GameObject> gButtonUnlockAds;
  engine::Ref<engine::GameObject> gButtonUnlockCoin;
  engine::Ref<engine::Text> tCoinNumber;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::ScrollRect> scrollRect;

  engine::Ref<WeaponSelectCell> selectedCell;
  bool isInitialized = false;

  void fields(engine::Fields& f) override;

  void Open();
  void Close();
  void OnCellClick(WeaponSelectCell* cell);
  void OnPreviewUse();
  void OnPreviewUnlockWithAds();
  // Priced weapons show this button; buying with coins is not offered.
  void OnUnlockWithCoin() {}
  void OnWeaponUse(WeaponSelectCell* cell);
  void OnCellUnlock(WeaponSelectCell* cell, bool use);
  void UpdateState();
  std::shared_ptr<engine::Template> GetWeapon() const;

 private:
  void InitDefaults();
  std::string inUseWeapon() const;
};

}  // namespace game
