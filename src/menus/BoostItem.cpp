/*
 * Offers one boost in exchange for a rewarded video. The boost itself is a flag on the current
 * LevelController; this component finds that flag by boostType, sets it when the reward arrives
 * and makes the gInUse mark follow it. Since the flag lives on the run, a recreated button shows
 * the right state from start().
 */
#include "src/menus/BoostItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/gameplay/hud/HudFormat.h"
#include "src/online/AdsManager.h"

namespace game {

namespace {

const char* boostName(BoostType type) {
  switch (type) {
    case BoostType::Health:
      return "Health";
    case BoostType::SpeedDown:
      return "SpeedDown";
    case BoostType::SpeedUp:
      return "SpeedUp";
  }
  // Reached when the stored number matches no enumerator.
  return "";
}

const float* factorOf(BoostType type) {
  switch (type) {
    case BoostType::Health:
      return &GameConfig::boostHealthRate;
    case BoostType::SpeedDown:
      return &GameConfig::boostSpeedDownRate;
    case BoostType::SpeedUp:
      return &GameConfig::boostSpeedUpRate;
  }
  return nullptr;
}

}  // namespace

void BoostItem::fields(engine::Fields& f) {
  f("gInUse", gInUse)("txtInfo", txtInfo)("boostType", boostType);
}

// Points into the live run, so fetch it anew for each use and do not keep it across an ad.
bool* BoostItem::flag() const {
  LevelController* run = LevelController::ins.get();
  if (run == nullptr) return nullptr;
  switch (boostType) {
    case BoostType::Health:
      return &run->isBoostHealth;
    case BoostType::SpeedDown:
      return &run->isBoostSpeedDown;
    case BoostType::SpeedUp:
      return &run->isBoostSpeedUp;
  }
  return nullptr;
}

void BoostItem::start() {
  if (const float* factor = factorOf(boostType)) {
    if (txtInfo) txtInfo->setText("x" + DefaultNumber(*factor));
    const bool* on = flag();
    // Without a run there is no flag, and the mark is shown as off.
    if (gInUse) gInUse->setActive(on != nullptr && *on);
  }
  // The ad callbacks and the click handler can outlast this object; the reference lets them do
  // nothing then.
  engine::Ref<BoostItem> self = this;
  if (auto* button = getComponent<engine::Button>())
    button->onClick.add(
        [self] {
          if (self) self->OnBtnClick();
        },
        this);
}

void BoostItem::OnBtnClick() {
  AdsManager* ads = AdsManager::ins.get();
  // Without an ads manager no reward can be earned, so the click just refreshes the mark.
  if (ads == nullptr) {
    HideInUse();
    return;
  }
  engine::Ref<BoostItem> self = this;
  ads->ShowRewardedAd(
      [self] {
        if (self) self->ActivateBoost();
      },
      [self] {
        if (self) self->HideInUse();
      },
      [self] {
        if (self) self->HideInUse();
      },
      true);
}

void BoostItem::ActivateBoost() {
  // The run may have ended while the video played; then neither the mark nor the event follows.
  bool* on = flag();
  if (on == nullptr) return;
  if (gInUse) gInUse->setActive(true);
  *on = true;
  // The run is known to exist here, because flag() returned a pointer. A missing song leaves the
  // last part empty, as in "BoostItem:Health:".
  const std::shared_ptr<Song> song = LevelController::ins->GetCurrentSong();
  if (auto* analytics = engine::Services::of(world()).analytics.get())
    analytics->designEvent(std::string("BoostItem:") + boostName(boostType) + ":" +
                           (song ? song->id : std::string()));
}

void BoostItem::HideInUse() {
  // A boost already on stays on, and so does its mark.
  const bool* on = flag();
  if (gInUse) gInUse->setActive(on != nullptr && *on);
}

}  // namespace game
