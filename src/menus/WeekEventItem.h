#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/EventData.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

enum class WeekEventItemType : std::int32_t { week = 0, reward = 1 };

// One row of the event screen: a week with its tracks and difficulty, or the rewards of a week.
class WeekEventItem : public engine::Component {
 public:
  static constexpr float kIconGap = 16.0f;
  WeekEventItemType type = WeekEventItemType::week;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtHardMode;
  engine::Ref<engine::GameObject> gGlow;
  engine::Ref<engine::GameObject> gFinished;
  engine::Ref<engine::GameObject> gNext;
  std::vector<engine::Ref<engine::Text>> listTxtTrackName;
  engine::Ref<engine::Transform> tRewardHolder;
  // An icon: an image, with a text below it for the label.
  engine::Ref<engine::GameObject> gRewardItemTemplate;

  EventWeekSetting weekSetting;
  std::vector<EventReward> weekRewards;

  void fields(engine::Fields& f) override;

  void SetData(const EventWeekSetting& setting);
  // Not empty: the first reward stands for the whole list.
  void SetData(const std::vector<EventReward>& rewards);

  static const char* RewardLabel(RewardType type);
  // "EASY", "NORMAL" or "HARD".
  static const char* DifficultyName(DifficultMode mode);

  bool isClaimable() const { return claimable_; }

 private:
  void show(const engine::Ref<engine::GameObject>& object, bool shown) const;
  void claim();
  void addRewardIcon(const EventReward& reward);
  bool claimable_ = false;
  bool clickAttached_ = false;
};

}  // namespace game
