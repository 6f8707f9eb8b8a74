/*
 * Runs a chain of routines that takes a file path to a running game: decode, analysis, hand-over
 * to the current run, selection panel, rewarded ad, stage choice, scene load. Each stage starts
 * the next one itself, directly or through a callback, and passes its result on in sourceClip and
 * analysisData. The busy_ flag covers the chain from AnalyzeFile until the panel or the ad has
 * been requested, and admits one clip at a time. Failures while decoding or analysing leave
 * through Abandon, which frees the flag again.
 */
#include "src/menus/custom/RhythmDataConverter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoad.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "src/audio/AudioManager2.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/data/PlatformServices.h"
#include "src/data/PlayCounter.h"
#include "src/data/PrefsSystem.h"
#include "src/menus/CharacterSelect.h"
#include "src/online/AdsManager.h"
#include "src/song/custom/AnalysisData.h"
#include "src/song/custom/AudioAnalyzer.h"
#include "src/ui/AlphaLoading.h"
#include "src/ui/ToastManager.h"

namespace game {

namespace {

// Preference with the chosen stage; EnterGameRoutine reads it and overwrites it when it is empty
// or still the default.
constexpr std::string_view kStageKey = "MAP-InUseCharacter";
constexpr std::string_view kDefaultStage = "default-map";

void designEvent(std::string_view name) {
  if (PlatformServices* services = PlatformServices::get())
    if (engine::Analytics* analytics = services->analytics()) analytics->designEvent(name);
}

void playConfirm() {
  if (AudioManager2* sound = AudioManager2::Instance()) sound->PlaySFX("confirmMenu");
}

void toast(const std::string& text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

void RhythmDataConverter::fields(engine::Fields& f) {
  f("analyzer", analyzer)("characterSelect", characterSelect);
}

void RhythmDataConverter::awake() {
  // A reference set through fields wins, then a component already on this object, and only then is
  // a new one added.
  if (!analyzer) analyzer = getComponent<AudioAnalyzer>();
  if (!analyzer) analyzer = gameObject().addComponent<AudioAnalyzer>();
}

bool RhythmDataConverter::AnalyzeFile(const std::string& path) {
  if (busy_) {
    engine::logWarning("A clip is being analysed already; {} is ignored", path);
    return false;
  }
  // Set before the routine starts, so a second call made while the file is still decoding is
  // refused. The true returned below means accepted, not readable; an unreadable file is reported
  // later by toast.
  busy_ = true;
  startRoutine(LoadFileRoutine(path));
  return true;
}

// The path is taken by value because the coroutine goes on after AnalyzeFile has returned and the
// caller's string may be gone.
engine::Routine RhythmDataConverter::LoadFileRoutine(std::string path) {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  auto load = std::make_shared<engine::AudioClipLoad>(path);
  // A load that has failed already is not awaited; it drops straight into the check below.
  if (!load->failed()) co_await load;
  std::shared_ptr<engine::AudioClip> clip = load->clip();
  // Written as a negated comparison so that a NaN length is refused as well as zero; "length <= 0"
  // would let NaN through.
  if (load->failed() || !clip || !(clip->length() > 0)) {
    Abandon("Custom song " + path +
                " cannot be read: " + (load->failed() ? load->error() : std::string("no sound")),
            kUnreadableToast);
    co_return;
  }
  sourceClip = std::move(clip);
  // busy_ stays set across this hand-over; the analysis routine clears it on each of its ways out.
  co_await AnalyzeClipRoutine();
}

engine::Routine RhythmDataConverter::AnalyzeClipRoutine() {
  // Set here too, since this routine is public and can be started on a sourceClip that did not
  // come through AnalyzeFile.
  busy_ = true;
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  if (!analyzer || !sourceClip) {
    Abandon("No clip or analyser for the custom song", kUnreadableToast);
    co_return;
  }
  analyzer->Analyze(sourceClip, kAnalysisSensitivity);
  // The analyser reference is tested on each check because it can become empty during the wait.
  // The wait then ends, the result is null and the song is abandoned instead of waiting forever.
  co_await engine::WaitUntil{[this] { return !analyzer || analyzer->IsDone(); }};
  analysisData = analyzer ? analyzer->Result() : nullptr;
  if (!analysisData || !analysisData->error.empty()) {
    Abandon("Custom song analysis failed: " +
                (analysisData ? analysisData->error : std::string("no analyser")),
            kUnreadableToast);
    co_return;
  }
  engine::logInfo("Onset count {}", analysisData->onsets.size());
  // A clip with nothing to play would start a song without notes.
  if (analysisData->onsets.empty()) {
    Abandon("The custom song has no onsets", kNoBeatsToast);
    co_return;
  }
  if (analysisData->beats.empty())
    engine::logWarning("The custom song has no beats; the stage's own tempo is kept");

  LevelController* run = LevelController::ins.get();
  if (run != nullptr) {
    // Clip and analysis are stored as a pair, and before the panel opens, because everything after
    // this point reaches the game through the run.
    run->customAudioClip = sourceClip;
    run->customSongData = analysisData;
  } else {
    engine::logError("No current run to hold the custom song");
  }
  playConfirm();
  // With a panel, EnterGame is passed on as its callback; without one the rewarded ad is requested
  // at once.
  if (characterSelect)
    characterSelect->Open([this] { EnterGame(); });
  else
    EnterGame();
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading();
  designEvent("DataConvert:end-load-data");
  busy_ = false;
}

void RhythmDataConverter::Abandon(const std::string& logLine, const char* toastText) {
  engine::logError("{}", logLine);
  // Clearing the flag lets the player try another file after a failure. The half-made analysis is
  // dropped, but sourceClip keeps its value.
  busy_ = false;
  analysisData.reset();
  if (AlphaLoading::HasInstance()) AlphaLoading::Instance()->EndLoading();
  toast(toastText);
}

void RhythmDataConverter::CancelCustomSong() {
  // During a load or an analysis the routine still needs sourceClip and would fill the run again
  // after this reset, so the call does nothing then.
  if (busy_) return;
  if (LevelController* run = LevelController::ins.get()) run->ResetCustomSong();
  analysisData.reset();
  sourceClip.reset();
  if (characterSelect) characterSelect->Close();
  engine::logInfo("Custom song turned down");
}

void RhythmDataConverter::EnterGame() {
  AdsManager* ads = AdsManager::ins.get();
  // Serves both the missing ads manager and the ad's own failure callback; it captures nothing, so
  // it can be kept after this method returns.
  auto fail = [] {
    engine::logInfo("No ads avaiable now");
    toast("No ads! Please try again later!");
  };
  if (ads == nullptr) {
    fail();
    return;
  }
  ads->ShowRewardedAd([this] { StartGameAfterReward(); }, fail, nullptr, false);
}

void RhythmDataConverter::StartGameAfterReward() {
  startRoutine(EnterGameRoutine(GameMode::FreePlay, false));
  designEvent("DataConvert:start-game");
}

engine::Routine RhythmDataConverter::EnterGameRoutine(GameMode mode, bool isTryWeek) {
  playConfirm();
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
  co_await engine::WaitForSeconds{1.0f};

  LevelController* run = LevelController::ins.get();
  std::string stage = Prefs::getString(kStageKey, kDefaultStage);
  // With no stage chosen, a song's id becomes the stage and is stored, so later starts keep it.
  // For example, if the random pick comes from a pack outside the build, the first built-in song
  // in listSong replaces it.
  if ((stage.empty() || stage == kDefaultStage) && run != nullptr) {
    std::shared_ptr<Song> song = run->SetRandomSong();
    // A week pack's stage is only there while its pack is loaded.
    if (song && !song->isIncludeInBuild)
      for (const auto& candidate : run->listSong)
        if (candidate->isIncludeInBuild) {
          song = candidate;
          break;
        }
    if (song) {
      stage = song->id;
      Prefs::setString(kStageKey, stage);
    }
  }
  if (run != nullptr) run->StartGame(mode, stage, isTryWeek);

  // Below the play threshold, or without an ads manager, the scene loads directly; otherwise one
  // of the two ad callbacks starts the load.
  if (PlayCounter::GetGamesPlayed() < GameConfig::minGamePlaysBeforeTransitionAds ||
      !AdsManager::ins) {
    LoadGameScene();
  } else {
    AdsManager::ins->ShowAdsAndLoading(
        false, [this](bool shown) { OnAdShowResult(shown); }, [this] { OnAdClosed(); });
  }
}

void RhythmDataConverter::OnAdShowResult(bool shown) {
  // Only the not-shown case loads here; after a shown ad the load waits for OnAdClosed.
  if (!shown) LoadGameScene();
}

void RhythmDataConverter::OnAdClosed() { LoadGameScene(); }

void RhythmDataConverter::LoadGameScene() { startRoutine(LoadSceneRoutine("Game")); }

engine::Routine RhythmDataConverter::LoadSceneRoutine(std::string sceneName) {
  auto load = world().scenes().loadSceneAsync(sceneName);
  if (!load) co_return;
  while (!load->isDone()) {
    // The cast cuts the fraction off, so a progress of 0.457 reads "45%". The overlay is looked up
    // again each frame rather than held across the wait.
    if (AlphaLoading* overlay = AlphaLoading::Instance())
      overlay->ShowCustomLoadingText(std::to_string(static_cast<int>(load->progress() * 100)) +
                                     "%");
    co_await engine::WaitNextFrame{};
  }
}

}  // namespace game
