/*
 * Describes one event as serializable data: its rewards and week settings sit in flat lists, tied
 * together by week number and not by list position. What the player has received is kept in Prefs,
 * outside these structs.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/serialize/Fields.h"
#include "src/data/GameMode.h"

namespace game {

struct EventReward {
  int weekIndex = 0;
  RewardType rewardType = RewardType::MyCharacter;
  std::string rewardId;
  std::string rewardName;
  std::string rewardIcon;  // resource path
  int number = 1;

  // The reward does not know its event, so the caller passes the id of the EventData that holds
  // it.
  bool IsReceived(const std::string& eventId) const;
  void fields(engine::Fields& f);
};

struct EventWeekSetting {
  int index = 0;
  std::string weekName;
  DifficultMode hardMode = DifficultMode::easy;

  void fields(engine::Fields& f);
};

struct EventData {
  std::string eventId;
  std::string eventName;
  std::vector<EventReward> listEventReward;
  std::vector<EventWeekSetting> listWeekSetting;

  std::vector<EventReward> GetWeekReward(int week) const;
  std::optional<EventWeekSetting> GetWeekSetting(int week) const;
  // Not flushed; the event screen's next flushing write or the engine saves them.
  void ReceiveWeekRewards(int week) const;
  void ReceiveReward(const EventReward& reward) const;

  void fields(engine::Fields& f);
};

}  // namespace game
