#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiPointer.h"

namespace engine {
class AudioClip;
class Text;
struct TextAsset;
}  // namespace engine

namespace game {

// A dialogue box: reads a text of lines ":speaker:text", types each line out while the
// speaker's portrait animates and a voice blip repeats, and moves on when the box is tapped.
// The tap after the last line closes it and calls `onFinished` once. Loading it again, open or
// closed, starts it over on the new text. A tap on any graphic below the box reaches it.
class Dialog : public engine::Component, public engine::UiPointerTarget {
 public:
  static constexpr float kSecondsPerCharacter = 0.05f;

  engine::Ref<engine::GameObject> opPlayer;
  engine::Ref<engine::GameObject> myPlayer;
  bool isUseCustomCharacter = false;
  std::vector<engine::Ref<engine::GameObject>> listCustomPlayer;
  engine::Ref<engine::Text> dialogText;
  std::string dialogTextId;
  std::shared_ptr<engine::TextAsset> dialogTextAsset;
  bool isRandomText = false;
  std::shared_ptr<engine::AudioClip> opPlayerSound;
  std::shared_ptr<engine::AudioClip> myPlayerSound;
  std::vector<std::string> lines;
  int lineIndex = -1;
  std::function<void()> onFinished;

  void fields(engine::Fields& f) override;
  void onDisable() override;
  void onDestroy() override;
  void onPointerClick(engine::PointerEventData& event) override;

  // Loads the text ("maps/" + dialogTextId when that is set, else `name`) and opens the box on
  // its first line. Without any text the box closes at once and still calls `finished`.
  void Load(const std::string& name, std::function<void()> finished);
  // The tap: finish the typing line, or show the next line, or close after the last one.
  void Skip();
  void CloseDialog();

  bool isClosed() const { return closed_; }
  // The speaker of the line shown last ("player", a portrait name, or empty for a line
  // without a speaker).
  const std::string& speaker() const { return speaker_; }
  bool isTyping() const { return typing_.isActive() || voice_.isActive(); }

 private:
  std::shared_ptr<engine::TextAsset> LoadText(const std::string& resource) const;
  void SplitLines(const std::string& text);
  void ShowLine(const std::string& line);
  void ShowPortraits(bool isPlayer);
  void StartVoice(bool isPlayer);
  void OnLineTyped();
  engine::GameObject* TalkingPortrait(bool isPlayer) const;

  engine::Tween typing_;
  engine::Tween voice_;
  std::string speaker_;
  bool loaded_ = false;
  bool closed_ = false;
  bool inEngineCallback_ = false;
};

}  // namespace game
