#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/data/EventData.h"
#include "src/ui/SceneController.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class WeekEventItem;

// An event's screen, in the scene named by the event id: the weeks and their rewards as one
// list, play of the current week at its fixed difficulty, rewards handed out, and the way out.
class EventController : public SceneController {
 public:
  static constexpr float kReloadWait = 3.0f;
  static constexpr float kScrollSeconds = 2.0f;
  static constexpr float kRowGap = 30.0f;

  engine::Ref<engine::Transform> tListHolder;
  engine::Ref<engine::GameObject> gWeekItem;
  engine::Ref<engine::GameObject> gRewardItem;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnQuit;
  engine::Ref<WeekEventItem> gRewardReceive;
  engine::Ref<engine::ScrollRect> scrollbar;

  void fields(engine::Fields& f) override;
  void start() override;

  void PlayNextWeek();
  void QuitEvent();
  void ReceiveReward(const std::vector<EventReward>& rewards, int week);

  // Where the list scrolls to: the current week's share of the list, 0 for a one-week event,
  // never outside 0..1.
  static float ScrollTarget(int currentWeek, int maxWeek);

 private:
  // The event's data, or none after logging "Event data null error" and leaving.
  const EventData* eventData();
  void BuildWeekList();
  engine::GameObject* addRow(const engine::Ref<engine::GameObject>& row);
  engine::Routine ReloadAfterRewardCor();
  void designEvent(const std::string& name) const;
  // An entry into play or the reward reload is under way; the play button waits for it.
  bool isBusy_ = false;
  float listHeight_ = 0;
};

}  // namespace game
