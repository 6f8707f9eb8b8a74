#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Messages.h"
#include "engine/ui/UiCall.h"

namespace engine {
class Random;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class ImageAnimate;
class OnTapSprite;
class TimeCountDown;

// One row of the letter game's word table.
struct TextGameTextList {
  float time = 0;
  float percent = 0;
  std::vector<std::string> listText;

  void fields(engine::Fields& f) { f("time", time)("percent", percent)("listText", listText); }
};

// The letter mini-game a stage animation opens during a song: a word picked by weight is shown
// as covered slots, its letters are offered shuffled, and the player taps them in order before
// the countdown ends. What follows is left to the five event lists the scene binds.
class TextGameController : public engine::Component, public engine::MessageReceiver {
 public:
  static constexpr const char* kFallbackWord = "HAHA";
  static constexpr int kFallbackSeconds = 12;
  static constexpr const char* kQuestionKey = "1QUESTION";

  static inline engine::Ref<TextGameController> ins;

  std::vector<TextGameTextList> dataConfig;
  engine::Ref<TimeCountDown> timeCountDown;
  std::vector<std::shared_ptr<engine::Sprite>> missingAlphaBet;
  std::vector<engine::Ref<ImageAnimate>> missingTextList;
  std::vector<engine::Ref<engine::Text>> textList;
  std::vector<engine::UiCall> onCompleteText;
  std::vector<engine::UiCall> onOutOfTime;
  std::vector<engine::UiCall> onWrongText;
  std::vector<engine::UiCall> onTrueText;
  std::vector<engine::UiCall> onClose;
  int lettersFound = 0;
  int timeLimit = 0;
  std::string word = "TEST";
  // What the player is told, for `verdictSeconds`, before the game closes.
  engine::Ref<engine::Text> txtVerdict;
  std::string rightText = "Đúng rồi!";
  std::string wrongText = "Sai rồi!";
  std::string outOfTimeText = "Hết giờ!";
  float verdictSeconds = 0.8f;

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;
  void onDestroy() override;
  bool receiveMessage(std::string_view name, const engine::MessageArg& arg) override;

  void Play(int maximumSeconds);
  std::string RandomText(float maximumSeconds);
  void OnLetterTapped(OnTapSprite* tapped);
  void OnOutOfTime(bool ignored);
  void Close();

  // The game's panel: the first child of this object.
  engine::GameObject* Panel() const;
  bool isOpen() const;
  // The word as it is played (spaces removed, cut to the slots), one code point per entry.
  const std::vector<std::string>& letters() const { return letters_; }
  // A game asked for while play could not take it (paused, a dialogue up): it opens when play
  // goes on, and is dropped when the song ends or is lost.
  bool isWaitingToOpen() const { return pendingSeconds_ >= 0; }
  // The verdict is showing; the letters take no more taps.
  bool isShowingVerdict() const { return closeAt_ >= 0; }

 private:
  void SetUpSlot(std::size_t index, const std::string& letter);
  // The buttons are pressed through their colliders: each key's collider is laid over the
  // place on screen where the key shows.
  void FitKeyColliders();
  void Raise(const std::vector<engine::UiCall>& calls);
  void Open(int maximumSeconds);
  // The play state the game follows: it runs only while the song plays.
  void FollowPlay();
  // Tells the player, then closes after verdictSeconds (at once without a verdict text).
  void CloseWithVerdict(const std::string& verdict);

  std::vector<std::string> letters_;
  int pendingSeconds_ = -1;
  double closeAt_ = -1;
};

}  // namespace game
