/*
 * Shows the run's current week and moves it to the nearest neighbour that can be displayed.
 * LevelController holds the week, so Step writes it there first and RefreshWeek reads it back and
 * reports whether it could be drawn. A week with songs fills the tracks, title, score and lock
 * state, and one without may fall back to a banner. Step passes over weeks that offer neither.
 */
#include "src/menus/WeekSelect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/data/LevelController.h"
#include "src/data/PrefKeys.h"
#include "src/data/PrefsSystem.h"
#include "src/foundation/CaseMapping.h"
#include "src/menus/HighScore.h"
#include "src/online/BannerAds.h"
#include "src/online/BannerData.h"

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void WeekSelect::fields(engine::Fields& f) {
  f("highScore", highScore)("listTracks", listTracks)("currentWeek", currentWeek);
  f("gNextWeek", gNextWeek)("gPrevWeek", gPrevWeek)("gLockWeek", gLockWeek);
  f("gStartGame", gStartGame)("bannerAds", bannerAds);
}

void WeekSelect::onEnable() {
  // The run's week may be one that cannot be shown (the play scene moved it): step back.
  if (!RefreshWeek()) Step(-1);
}

// False as well when there is no LevelController.
bool WeekSelect::HasSongs(int week) {
  return LevelController::ins && !LevelController::ins->GetWeekSong(week).empty();
}

bool WeekSelect::RefreshWeek() {
  LevelController* run = LevelController::ins.get();
  if (run == nullptr) return false;
  const int week = run->currentWeek;
  // The default of 0 leaves the first week open when nothing has been stored.
  const int unlocked = Prefs::getInt(PrefKeys::currentWeekUnlock, 0);
  const std::vector<std::shared_ptr<Song>> songs = run->GetWeekSong(week);
  // The arrows are set before the song check, so they are also updated for a banner week.
  show(gNextWeek, week < run->GetMaxWeek());
  show(gPrevWeek, week > 0);
  if (songs.empty()) return RefreshBanner(week);

  if (bannerAds) bannerAds->gameObject().setActive(false);
  for (size_t k = 0; k < listTracks.size(); ++k) {
    engine::Text* slot = listTracks[k].get();
    if (slot == nullptr) continue;
    slot->gameObject().setActive(k < songs.size());
    if (k < songs.size()) slot->setText(songs[k]->songName);
  }
  // Week scores use a text id of their own, such as "week-3", in the place where song rows pass a
  // song id.
  if (highScore) highScore->RefreshInfo("week-" + std::to_string(week));
  if (currentWeek) currentWeek->setText(casemap::toUpper(songs.front()->singer));
  // Exactly one of the two groups is on: with 3 unlocked, week 3 offers the start button and week
  // 4 shows the lock.
  show(gLockWeek, unlocked < week);
  show(gStartGame, unlocked >= week);
  return true;
}

// Requires a live LevelController, which RefreshWeek has already checked. Returning false makes
// Step pass over the week.
bool WeekSelect::RefreshBanner(int week) {
  // Without a banner slot an empty week has nothing to show at all.
  if (!bannerAds) return false;
  const LevelController& run = *LevelController::ins;
  // Banners are only for weeks beyond the local ones; an empty week within the local range is
  // skipped.
  if (week <= run.GetMaxWeekLocal()) return false;
  const int k = run.GetWeekBannerIndex();
  // The index comes from the run and the list is held elsewhere, so both ends are checked before
  // the list is read.
  if (k < 0 || k >= static_cast<int>(BannerAds::listWeekBanner.size())) return false;
  const BannerData& entry = BannerAds::listWeekBanner[static_cast<size_t>(k)];
  engine::logInfo("Show banner {}", ToJson(entry));
  bannerAds->SetData(entry);
  bannerAds->gameObject().setActive(true);
  if (currentWeek) currentWeek->setText(casemap::toUpper(entry.week));
  return true;
}

void WeekSelect::NextWeek() { Step(1); }

void WeekSelect::PrevWeek() { Step(-1); }

// Expects 1 or -1. From week 3 with week 4 not showable and week 5 showable, the loop goes through
// 4 and stops at 5.
void WeekSelect::Step(int step) {
  LevelController* run = LevelController::ins.get();
  if (run == nullptr) return;
  const int shown = run->currentWeek;
  const int last = run->GetMaxWeek();
  while (step > 0 ? run->currentWeek < last : run->currentWeek > 0) {
    // Must be changed before the refresh, which takes the week from the run and not from an
    // argument.
    run->currentWeek += step;
    if (RefreshWeek()) return;
  }
  // Nothing further can be shown: the way on stays closed, the week shown stays the run's.
  run->currentWeek = shown;
  show(step > 0 ? gNextWeek : gPrevWeek, false);
}

}  // namespace game
