#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/data/GameMode.h"

namespace engine {
class AudioClip;
class Fields;
}  // namespace engine

namespace game {

class AudioAnalyzer;
class CharacterSelect;
struct AnalysisData;

// Turns an audio clip of the player's own into a free-play song: the clip is analysed for its
// beats and onsets, the result goes into the current run's custom-song slot, the selection
// panel opens, a rewarded ad plays and then the game starts on the clip with notes made from
// its onsets.
//
// `AnalyzeFile` is how a clip reaches the flow: the window's file drop on the song list and
// `rhythm --custom-song FILE` call it. The decode and the analysis run on worker threads.
class RhythmDataConverter : public engine::Component {
 public:
  static constexpr float kAnalysisSensitivity = 5.0f;
  // What the player is told when a clip cannot become a song.
  static constexpr const char* kUnreadableToast = "Can't read this audio file!";
  static constexpr const char* kNoBeatsToast = "No beats found in this song, try another one!";

  engine::Ref<AudioAnalyzer> analyzer;
  std::shared_ptr<engine::AudioClip> sourceClip;
  std::shared_ptr<AnalysisData> analysisData;
  engine::Ref<CharacterSelect> characterSelect;

  // Kept as it is: the flow's entry does nothing by itself.
  void StartLoadData() {}
  // Decodes the file and starts `AnalyzeClipRoutine` on it; false when a load or an analysis
  // is already under way.
  bool AnalyzeFile(const std::string& path);
  bool IsBusy() const { return busy_; }

  engine::Routine AnalyzeClipRoutine();
  void EnterGame();
  void StartGameAfterReward();
  engine::Routine EnterGameRoutine(GameMode mode, bool isTryWeek);
  void LoadGameScene();
  engine::Routine LoadSceneRoutine(std::string sceneName);
  // The player turns the analysed clip down: the panel closes and the run forgets the clip, so
  // the next song started is the one chosen (a screen where the player drops a file, the song
  // list, binds it to the panel's back button).
  void CancelCustomSong();
  void OnAdShowResult(bool shown);
  void OnAdClosed();

  void awake() override;
  void fields(engine::Fields& f) override;

 private:
  engine::Routine LoadFileRoutine(std::string path);
  void Abandon(const std::string& logLine, const char* toast);
  bool busy_ = false;
};

}  // namespace game
