#include "src/gameplay/hud/ReplayGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/session/GameController.h"
#include "src/online/AdsManager.h"
#include "src/ui/AlphaLoading.h"

namespace game {

namespace {

// Only a live overlay is ended: making one just to end it would flash its percentage over the
// game-over screen.
void endLoading() {
  if (AlphaLoading::HasInstance()) AlphaLoading::Instance()->EndLoading();
}

void endInGameOver(const engine::Ref<GameController>& controller) {
  if (controller) controller->gameOver();
  endLoading();
}

}  // namespace

void ReplayGame::fields(engine::Fields& f) { f("txtCountDown", txtCountDown); }

void ReplayGame::onEnable() {
  if (txtCountDown) {
    engine::Ref<ReplayGame> self = this;
    txtCountDown->StartRun(
        kCountDownSeconds,
        [self](bool ended) {
          if (self) self->OnCountDownEnd(ended);
        },
        [](int) {});
  }
  if (!AdsManager::ins || !AdsManager::ins->IsRewardedInterstitialAdReady()) Skip();
}

void ReplayGame::OnCountDownEnd(bool) {
  ShowAdsRewardToRevival();
  gameObject().setActive(false);
}

void ReplayGame::ShowAdsRewardToRevival() {
  engine::Ref<GameController> controller = SessionController();
  if (!AdsManager::ins) {
    endInGameOver(controller);
    return;
  }
  AdsManager::ins->ShowRewardedInterstitialAd(
      [controller] {
        if (controller) {
          // Only the points not yet in the run go in, so the exit that ends the song later
          // does not count them again.
          controller->AddScoreToRun();
          controller->Revival();
        }
        endLoading();
        if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
      },
      [controller] { endInGameOver(controller); }, [controller] { endInGameOver(controller); });
}

void ReplayGame::Skip() {
  gameObject().setActive(false);
  if (GameController* controller = SessionController()) controller->gameOver();
  if (txtCountDown) txtCountDown->Stop();
}

}  // namespace game
