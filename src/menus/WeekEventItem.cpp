/*
 * Draws one event row, either as a week with its tracks or as a set of rewards, depending on which
 * SetData overload is called. Both compare the row's week with the current week held by
 * LevelController to set the glow and finished marks. The reward form also decides whether the row
 * can be claimed, hooks up its button once and adds an icon per reward. A click hands the stored
 * rewards to the EventController found in the world.
 */
#include "src/menus/WeekEventItem.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/LevelController.h"
#include "src/foundation/CaseMapping.h"
#include "src/menus/EventController.h"

namespace game {

namespace {

// Without a LevelController the week counts as 0, so week 0 appears current and no reward of week
// 0 or later can be claimed.
int currentWeek() { return LevelController::ins ? LevelController::ins->currentWeek : 0; }
int maxWeekLocal() { return LevelController::ins ? LevelController::ins->GetMaxWeekLocal() : 0; }

}  // namespace

void WeekEventItem::fields(engine::Fields& f) {
  // The key for the type member is "itemType", so the keys do not all match the member names.
  f("itemType", type)("txtName", txtName)("txtHardMode", txtHardMode)("gGlow", gGlow);
  f("gFinished", gFinished)("gNext", gNext)("listTxtTrackName", listTxtTrackName);
  f("tRewardHolder", tRewardHolder)("gRewardItemTemplate", gRewardItemTemplate);
}

const char* WeekEventItem::RewardLabel(RewardType type) {
  switch (type) {
    case RewardType::GirlFriend:
      return "GIRLFRIEND";
    case RewardType::OpponentCharacter:
      return "OPPONENT";
    case RewardType::ArrowTheme:
      return "ARROW";
    // Reward types without a case of their own are labelled as a player.
    default:
      return "PLAYER";
  }
}

const char* WeekEventItem::DifficultyName(DifficultMode mode) {
  switch (mode) {
    case DifficultMode::easy:
      return "EASY";
    case DifficultMode::normal:
      return "NORMAL";
    case DifficultMode::hard:
      return "HARD";
  }
  // Reached only by a value outside the three modes, such as a bad number cast to the enum.
  return "NORMAL";
}

void WeekEventItem::show(const engine::Ref<engine::GameObject>& object, bool shown) const {
  if (object) object->setActive(shown);
}

void WeekEventItem::SetData(const EventWeekSetting& setting) {
  weekSetting = setting;
  if (txtName) txtName->setText(casemap::toUpper(setting.weekName));
  if (txtHardMode) txtHardMode->setText(DifficultyName(setting.hardMode));
  // With current week 2, the row of index 2 glows, index 1 is marked finished and index 3 gets
  // neither mark.
  show(gGlow, setting.index == currentWeek());
  show(gFinished, setting.index < currentWeek());
  show(gNext, type == WeekEventItemType::week || maxWeekLocal() == setting.index + 1);
  std::vector<std::shared_ptr<Song>> songs;
  if (LevelController::ins) songs = LevelController::ins->GetWeekSong(setting.index);
  // Surplus slots are hidden and surplus songs are not shown: with two songs and three slots, the
  // third slot is turned off. Without a LevelController the song list is empty and every slot is
  // hidden.
  for (size_t k = 0; k < listTxtTrackName.size(); ++k) {
    engine::Text* slot = listTxtTrackName[k].get();
    if (slot == nullptr) continue;
    slot->gameObject().setActive(k < songs.size());
    if (k < songs.size()) slot->setText(songs[k]->songName);
  }
}

void WeekEventItem::SetData(const std::vector<EventReward>& rewards) {
  weekRewards = rewards;
  // The code below reads the front element. An empty list still replaces weekRewards, which makes
  // claim a no-op.
  if (rewards.empty()) return;
  const EventReward& first = rewards.front();
  const std::string eventId = LevelController::ins ? LevelController::ins->eventId : "";
  const bool received = first.IsReceived(eventId);
  // The week has to be passed, not merely reached: a reward of week 2 is claimable from current
  // week 3 on, until it has been received.
  claimable_ = first.weekIndex < currentWeek() && !received;
  // The flag keeps repeated SetData calls from adding a second listener, which would claim twice
  // per click. A row that is not yet claimable gets its listener on a later call, once it is.
  if (claimable_ && !clickAttached_) {
    if (auto* button = getComponent<engine::Button>()) {
      clickAttached_ = true;
      engine::Ref<WeekEventItem> self = this;
      button->onClick.add(
          [self] {
            if (self) self->claim();
          },
          this);
    }
  }
  show(gGlow, claimable_);
  show(gFinished, received);
  show(gNext, type == WeekEventItemType::week || first.weekIndex != maxWeekLocal());
  for (const EventReward& reward : rewards) addRewardIcon(reward);
}

void WeekEventItem::claim() {
  // The listener stays attached after the row stops being claimable, so the state is checked again
  // on each click.
  if (!claimable_ || weekRewards.empty()) return;
  if (auto* screen = world().findObjectOfType<EventController>())
    screen->ReceiveReward(weekRewards, weekRewards.front().weekIndex);
}

void WeekEventItem::addRewardIcon(const EventReward& reward) {
  if (!gRewardItemTemplate || !tRewardHolder) return;
  // Counted before the new icon is added, so the first icon in an empty holder gets index 0 and
  // lands on the template's own position.
  const size_t index = tRewardHolder->childCount();
  engine::GameObject* icon =
      engine::SceneLoader(world()).instantiate(*gRewardItemTemplate, tRewardHolder.get());
  if (icon == nullptr) return;
  // Icons line up from the template's place, one icon width and a gap apart.
  const engine::Transform& from = gRewardItemTemplate->transform();
  const float step = from.sizeDelta().x + kIconGap;
  // With a template 100 wide the step is 116, which puts index 2 at 232 to the right of the
  // template.
  icon->transform().setAnchoredPosition(
      {from.anchoredPosition().x + step * static_cast<float>(index), from.anchoredPosition().y});
  icon->setActive(true);
  auto& resources = *engine::Services::of(world()).resources;
  // A reward with no icon path, or one whose sprite does not exist, keeps the picture copied from
  // the template.
  if (auto* image = icon->getComponentInChildren<engine::Image>(true))
    if (!reward.rewardIcon.empty() && resources.exists<engine::Sprite>(reward.rewardIcon))
      image->sprite = resources.load<engine::Sprite>(reward.rewardIcon);
  if (auto* label = icon->getComponentInChildren<engine::Text>(true))
    label->setText(RewardLabel(reward.rewardType));
}

}  // namespace game
