/*
 * Looks up an event's rewards and settings by week and records received rewards as integers in
 * Prefs. Receiving a reward writes two entries: the received mark that IsReceived reads, and the
 * unlock entry of the item itself.
 */
#include "src/data/EventData.h"

#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"

namespace game {

namespace {
std::string_view rewardPrefix(RewardType type) {
  switch (type) {
    case RewardType::GirlFriend:
      return PrefKeys::prefixGirlFriend;
    case RewardType::OpponentCharacter:
      return PrefKeys::prefixOpponent;
    case RewardType::ArrowTheme:
      return PrefKeys::prefixNote;
    // Other reward types get no prefix, so their key begins directly with
    // PrefKeys::unlockCharacter.
    default:
      return {};
  }
}
}  // namespace

// The key holds the event and the week but not the reward, so rewards of one week share a single
// mark.
bool EventReward::IsReceived(const std::string& eventId) const {
  return Prefs::getInt(PrefKeys::eventReward(eventId, weekIndex), 0) > 0;
}

void EventReward::fields(engine::Fields& f) {
  f("weekIndex", weekIndex)("rewardType", rewardType)("rewardId", rewardId);
  f("rewardName", rewardName)("rewardIcon", rewardIcon)("number", number);
}

void EventWeekSetting::fields(engine::Fields& f) {
  f("index", index)("weekName", weekName)("hardMode", hardMode);
}

std::vector<EventReward> EventData::GetWeekReward(int week) const {
  std::vector<EventReward> rewards;
  for (const auto& reward : listEventReward)
    if (reward.weekIndex == week) rewards.push_back(reward);
  return rewards;
}

std::optional<EventWeekSetting> EventData::GetWeekSetting(int week) const {
  // With duplicate indexes the first entry in the list wins.
  for (const auto& setting : listWeekSetting)
    if (setting.index == week) return setting;
  return std::nullopt;
}

void EventData::ReceiveWeekRewards(int week) const {
  for (const auto& reward : GetWeekReward(week)) ReceiveReward(reward);
}

// Repeating the call is harmless, as both entries are set to 1 and not counted up.
void EventData::ReceiveReward(const EventReward& reward) const {
  Prefs::setInt(PrefKeys::eventReward(eventId, reward.weekIndex), 1);
  std::string key(rewardPrefix(reward.rewardType));
  key += PrefKeys::unlockCharacter;
  key += reward.rewardId;
  Prefs::setInt(key, 1);
}

void EventData::fields(engine::Fields& f) {
  f("eventId", eventId)("eventName", eventName);
  f("listEventReward", listEventReward)("listWeekSetting", listWeekSetting);
}

}  // namespace game
