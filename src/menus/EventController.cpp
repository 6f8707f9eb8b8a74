/*
 * Shows an event's weeks and rewards as one list, starts play of the current week and hands out
 * rewards. Methods that need the event's data get it from eventData(), which on failure has
 * already begun loading another scene, so each caller returns at once on null. The start method
 * builds the list, and from then on the next button leads to PlayNextWeek, which hands out a
 * waiting reward of the week before, or else enters play. A handed-out reward ends in a reload of
 * the scene, so the list is built afresh instead of being patched.
 */
#include "src/menus/EventController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/foundation/CaseMapping.h"
#include "src/menus/HomeController.h"
#include "src/menus/WeekEventItem.h"
#include "src/ui/AlphaLoading.h"

namespace game {

namespace {

constexpr const char* kFallbackScene = "WeekSelect";
constexpr const char* kModeSelectScene = "ModeSelect";

void playConfirm() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu");
}

}  // namespace

void EventController::fields(engine::Fields& f) {
  f("tListHolder", tListHolder)("gWeekItem", gWeekItem)("gRewardItem", gRewardItem);
  f("txtName", txtName)("btnNext", btnNext)("btnQuit", btnQuit);
  f("gRewardReceive", gRewardReceive)("scrollbar", scrollbar);
}

// Week 1 with a last week of 4 gives 0.25. The current week can stand one past the last, as 5 of
// 4, and the clamp turns that 1.25 into 1.
float EventController::ScrollTarget(int currentWeek, int maxWeek) {
  if (maxWeek <= 0) return 0.0f;
  return std::clamp(static_cast<float>(currentWeek) / static_cast<float>(maxWeek), 0.0f, 1.0f);
}

// The pointer leads into data held by LevelController, so callers use it at once and don't keep
// it.
const EventData* EventController::eventData() {
  LevelController* run = LevelController::ins.get();
  if (run == nullptr || !run->eventSongData || !run->eventSongData->eventData) {
    engine::logError("Event data null error");
    LoadScene(kFallbackScene);
    return nullptr;
  }
  return &*run->eventSongData->eventData;
}

void EventController::start() {
  const EventData* data = eventData();
  if (data == nullptr) return;
  EndOverlay();
  // A non-null result from eventData() has already shown that LevelController::ins is set, so it
  // is used here without another test.
  LevelController::ins->EnterEventMode();
  if (txtName) txtName->setText(casemap::toUpper(data->eventName));
  BuildWeekList();
  // The listeners hold a Ref and test it, so a press that comes after the controller is gone does
  // nothing.
  engine::Ref<EventController> self = this;
  if (btnNext)
    btnNext->onClick.add(
        [self] {
          if (self) self->PlayNextWeek();
        },
        this);
  if (btnQuit)
    btnQuit->onClick.add(
        [self] {
          if (self) self->QuitEvent();
        },
        this);
}

// Rows with a height of 100 and the gap of 30 land at 0, -130 and -260, so the order of the calls
// is the order on screen.
engine::GameObject* EventController::addRow(const engine::Ref<engine::GameObject>& row) {
  if (!row || !tListHolder) return nullptr;
  engine::GameObject* made = engine::SceneLoader(world()).instantiate(*row, tListHolder.get());
  if (made == nullptr) return nullptr;
  // Rows stack down from the top of the list, and the list grows to hold them.
  engine::Transform& placed = made->transform();
  placed.setAnchoredPosition({placed.anchoredPosition().x, -listHeight_});
  listHeight_ += placed.sizeDelta().y + kRowGap;
  const engine::Vector2 size = tListHolder->sizeDelta();
  // The holder only grows: a height that is already larger than the rows need is kept.
  tListHolder->setSizeDelta({size.x, std::max(size.y, listHeight_)});
  made->setActive(true);
  return made;
}

void EventController::BuildWeekList() {
  const EventData* data = eventData();
  if (data == nullptr) return;
  const LevelController& run = *LevelController::ins;
  const int last = run.GetMaxWeekLocal();
  for (int week = 0; week <= last; ++week) {
    // A week without a setting loses its own row, but its rewards still get theirs below.
    const std::optional<EventWeekSetting> setting = data->GetWeekSetting(week);
    if (!setting) {
      engine::logWarning("Event {} has no setting for week {}; the row is left out", data->eventId,
                         week);
    } else if (engine::GameObject* row = addRow(gWeekItem)) {
      if (auto* item = row->getComponent<WeekEventItem>()) item->SetData(*setting);
    }
    const std::vector<EventReward> rewards = data->GetWeekReward(week);
    if (rewards.empty()) continue;
    if (engine::GameObject* row = addRow(gRewardItem))
      if (auto* item = row->getComponent<WeekEventItem>()) item->SetData(rewards);
  }
  if (!scrollbar) return;
  engine::Ref<engine::ScrollRect> list = scrollbar;
  // The list runs from week 0 at the top; the engine's vertical position 1 is the top.
  const float target = 1.0f - ScrollTarget(run.currentWeek, last);
  // The tween outlasts this call by two seconds, so its closures hold a Ref and check that the
  // list still exists.
  world().system<engine::TweenSystem>().tweenFloat(
      *scrollbar, [list] { return list ? list->verticalNormalizedPosition() : 0.0f; },
      [list](float v) {
        if (list) list->setVerticalNormalizedPosition(v);
      },
      target, kScrollSeconds);
}

void EventController::PlayNextWeek() {
  if (isBusy_) return;
  const EventData* data = eventData();
  if (data == nullptr) return;
  LevelController& run = *LevelController::ins;
  int week = run.currentWeek;
  playConfirm();
  // In week 3 this looks up the rewards of week 2. The first reward's received state stands for
  // the whole set.
  const std::vector<EventReward> due = data->GetWeekReward(week - 1);
  if (!due.empty() && !due.front().IsReceived(run.eventId)) {
    // ReceiveReward returns at once when isBusy_ is set, so the flag must still be false here.
    ReceiveReward(due, week - 1);
    return;
  }
  // Past the last week the event starts over. The run, the stored value and the local week are all
  // reset, so the lookups below agree on week 0.
  if (week > run.GetMaxWeekLocal()) {
    run.currentWeek = 0;
    Prefs::setInt(run.eventId + std::string(PrefKeys::currentWeekUnlock), 0);
    week = 0;
  }
  const std::optional<EventWeekSetting> setting = data->GetWeekSetting(week);
  const std::vector<std::shared_ptr<Song>> songs = run.GetWeekSong(run.currentWeek);
  // This test comes before isBusy_ and the overlay, so a week that can't be played leaves the
  // button working and no overlay up.
  if (!setting || songs.empty()) {
    engine::logError("Event {} week {} has no songs or no setting; nothing to play", data->eventId,
                     week);
    return;
  }
  isBusy_ = true;
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  run.gameDifficultMode = setting->hardMode;
  startRoutine(EnterGameRoutine(songs.front(), GameMode::EventMode, setting->hardMode, false));
  designEvent("Event:" + run.eventId + ":play_week_" + std::to_string(week));
}

void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int week) {
  if (isBusy_ || rewards.empty()) return;
  const EventData* data = eventData();
  if (data == nullptr) return;
  isBusy_ = true;
  playConfirm();
  if (gRewardReceive) {
    gRewardReceive->SetData(rewards);
    // The panel goes away by itself after the wait in ReloadAfterRewardCor, without a press on its
    // own next button.
    if (gRewardReceive->gNext) gRewardReceive->gNext->setActive(false);
    gRewardReceive->gameObject().setActive(true);
  }
  data->ReceiveWeekRewards(week);
  Prefs::save();  // the items just unlocked survive a crash during the reload
  startRoutine(ReloadAfterRewardCor());
  designEvent("Event:" + LevelController::ins->eventId + ":receive_reward_week_" +
              std::to_string(week));
}

// The event id is also the scene's name, so loading it runs start again and rebuilds the list with
// the rewards already received.
engine::Routine EventController::ReloadAfterRewardCor() {
  co_await engine::WaitForSeconds{kReloadWait};
  if (gRewardReceive) gRewardReceive->gameObject().setActive(false);
  LoadScene(LevelController::ins ? LevelController::ins->eventId : std::string(kFallbackScene));
}

void EventController::QuitEvent() {
  if (LevelController::ins) LevelController::ins->QuitEventMode();
  LoadScene(kModeSelectScene);
}

void EventController::designEvent(const std::string& name) const {
  // Without an analytics service the event is dropped silently.
  if (auto* analytics = engine::Services::of(world()).analytics.get()) analytics->designEvent(name);
}

}  // namespace game
