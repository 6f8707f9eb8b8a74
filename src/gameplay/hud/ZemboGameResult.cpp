/*
 * Fills the result screen once, in start: the text block first, then the running score, the banner
 * and the review request. Score and accuracy come from the play session, the song from
 * LevelController, and a part whose source or widget is absent is skipped without stopping the
 * others.
 */
#include "src/gameplay/hud/ZemboGameResult.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Text.h"
#include "src/data/GameStatic.h"
#include "src/data/LevelController.h"
#include "src/foundation/StringUtils.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/hud/HudFormat.h"
#include "src/gameplay/hud/StoreReview.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/motion/NumberRunning.h"

namespace game {

void ZemboGameResult::fields(engine::Fields& f) {
  f("txtResult", txtResult)("banner", banner)("scoreRunning", scoreRunning);
}

void ZemboGameResult::start() {
  UpdateInfo();
  if (const GameController* controller = SessionController(); controller && scoreRunning)
    scoreRunning->startRun(0, controller->score, kScoreRunSeconds);
  const LevelController* run = LevelController::ins.get();
  if (const std::shared_ptr<Song> song = run != nullptr ? run->GetCurrentSong() : nullptr)
    SetUpBanner(*song);
  if (StoreReview* review = StoreReview::get()) review->RequestReview();
}

void ZemboGameResult::SetUpBanner(const Song& song) {
  if (!banner) return;
  // LevelController::ins is used without a test because start calls this after getting a song from
  // it.
  const std::vector<std::shared_ptr<Song>> week = LevelController::ins->GetWeekSong(song.week);
  if (week.empty() || !week.front()) {
    // Only a run whose list lost the song's own week gets here; the banner stays hidden.
    engine::logWarning("Result screen: week {} of song {} has no songs; no result banner",
                       song.week, song.id);
    return;
  }
  // The week's first song, not the one just played, gives the singer in the banner id, so all
  // songs of a week share it. The id is set before the object becomes active.
  banner->id = "result-" + week.front()->singer;
  banner->gameObject().setActive(true);
}

int ZemboGameResult::TopPercent(float accuracy, float perfectPercent) {
  if (!std::isfinite(accuracy) || !std::isfinite(perfectPercent)) return 99;
  // Both shares carry two decimals; float subtraction could land just below a whole number
  // (200 - 51.04 - 50.96 gives 97.99999), so the cut is made on whole hundredths.
  const auto hundredths = [](float share) {
    // The clamp bounds the value before rounding, so a huge share still fits a long: at most
    // 100000 hundredths.
    return std::lround(std::clamp(share, -1000.0f, 1000.0f) * 100.0f);
  };
  // For 51.04 and 50.96 this is 20000 - 5104 - 5096 = 9800, which gives 98. Two shares of 100
  // leave 0, which the clamp raises to 1.
  const long raw = 20000L - hundredths(accuracy) - hundredths(perfectPercent);
  return static_cast<int>(std::clamp(raw / 100L, 1L, 99L));
}

void ZemboGameResult::UpdateInfo() {
  const GameController* controller = SessionController();
  const LevelController* run = LevelController::ins.get();
  const std::shared_ptr<Song> song = run != nullptr ? run->GetCurrentSong() : nullptr;
  // Without any one of the three, the text keeps what it had.
  if (controller == nullptr || !song || !txtResult) {
    engine::logWarning("Result screen: no play session or current song to show");
    return;
  }
  const int score = controller->score;
  // A custom song keeps no high score: its own score is the highest it has.
  const int high =
      run->customSongData ? score : std::max(GameStatic::getHighScore(song->id), score);
  const float accuracy = controller->GetAccuracy();
  const float perfect = controller->GetPerfectPercent();
  std::string text = song->singer;
  text += " - ";
  text += song->songName;
  text += "\nScore:";
  text += StringUtils::getNumberDot(score);
  text += " - <color=#FBEF73>High score: ";
  text += StringUtils::getNumberDot(high);
  text += "</color>\n<color=#FF5F5F>Misses:";
  text += std::to_string(controller->missCount);
  text += "</color> - Accuracy:";
  text += DefaultNumber(accuracy);
  text += "%\n<color=#4BCEFF>Top ";
  text += std::to_string(TopPercent(accuracy, perfect));
  text += "% player</color>";
  txtResult->setText(std::move(text));
}

}  // namespace game
