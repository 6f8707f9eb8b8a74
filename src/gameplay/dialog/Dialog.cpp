/*
 * Plays a text one line at a time as a small state machine. Load picks the text, SplitLines cuts
 * it up, and Skip makes every move from there, both for taps and for Load's own first line. A
 * shown line runs two tweens: typing_, which ends by itself, and voice_, which loops until killed,
 * so OnLineTyped has to end the voice and the portraits' animation. CloseDialog is reached from a
 * tap, a failed load or the engine's disable and destroy callbacks, and closed_ and loaded_ let it
 * act once per load.
 */
#include "src/gameplay/dialog/Dialog.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/foundation/CaseMapping.h"
#include "src/gameplay/dialog/CodePoints.h"
#include "src/gameplay/flow/StageChoice.h"
#include "src/ui/motion/ImageAnimate.h"

namespace game {

namespace {

// Counted in code points over the whole raw line, speaker part included: "a:b" has 3 and is passed
// over, ":a:b" has 4 and is shown.
constexpr std::size_t kMinLineCharacters = 4;
// A voice clip of no length would repeat without pause.
constexpr float kShortestVoiceGap = 0.05f;

void showObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void stopAnimation(const engine::Ref<engine::GameObject>& object) {
  if (!object) return;
  if (auto* anim = object->getComponent<ImageAnimate>()) anim->Stop();
}

}  // namespace

void Dialog::fields(engine::Fields& f) {
  f("opPlayer", opPlayer)("myPlayer", myPlayer)("isUseCustomCharacter", isUseCustomCharacter);
  f("listCustomPlayer", listCustomPlayer)("dialogText", dialogText)("dialogTextId", dialogTextId);
  f("dialogTextAsset", dialogTextAsset)("isRandomText", isRandomText);
  f("opPlayerSound", opPlayerSound)("myPlayerSound", myPlayerSound);
}

// Hidden or destroyed some other way: close without touching the object again.
void Dialog::onDisable() {
  // Tells CloseDialog to leave setActive alone. When onDestroy follows onDisable, the second close
  // finds closed_ set and does nothing.
  inEngineCallback_ = true;
  CloseDialog();
  inEngineCallback_ = false;
}
void Dialog::onDestroy() { onDisable(); }

void Dialog::onPointerClick(engine::PointerEventData& /*event*/) {
  Skip();
  if (AudioManager2* sound = AudioManager2::Instance()) sound->PlaySFX("clickText");
}

std::shared_ptr<engine::TextAsset> Dialog::LoadText(const std::string& resource) const {
  engine::Resources* resources = engine::Services::of(world()).resources.get();
  return resources != nullptr ? resources->load<engine::TextAsset>(resource) : nullptr;
}

void Dialog::Load(const std::string& name, std::function<void()> finished) {
  std::shared_ptr<engine::TextAsset> asset;
  // dialogTextId wins over the caller's name, which is used as the resource path unchanged. An id
  // that fails the check leaves the asset null, so dialogTextAsset below still gets its turn.
  if (dialogTextId.empty())
    asset = LoadText(name);
  else if (isSafeResourceId(dialogTextId))
    asset = LoadText("maps/" + dialogTextId);
  else
    engine::logWarning("Dialog: text id '{}' is not a plain name; not loaded", dialogTextId);
  if (!asset) asset = dialogTextAsset;
  // A box loaded again starts over: what it showed before is gone, and only the new
  // caller is told when it closes.
  typing_.kill();
  voice_.kill();
  if (engine::Text* label = dialogText.get()) {
    world().system<engine::TweenSystem>().killTweensOf(*label);
    label->text.clear();
  }
  lineIndex = -1;
  closed_ = false;
  // The dialogue it replaces has ended for its caller, who must not wait for it forever.
  if (auto replaced = std::exchange(onFinished, nullptr)) replaced();
  // Kept before any failure, so a caller waiting for the close goes on.
  onFinished = std::move(finished);
  // Has to be set before the failure branch: CloseDialog returns early on a box that was never
  // loaded, and `finished` would not be called.
  loaded_ = true;
  if (!asset) {
    engine::logError("Error load text assets {}", name);
    CloseDialog();
    return;
  }
  SplitLines(asset->text);
  Skip();
  // The first Skip may already have closed a text without lines.
  if (!closed_) gameObject().setActive(true);
}

// Cuts at '\n' and drops one trailing '\r', so "a\r\nb" gives "a" and "b". Empty pieces stay in
// the list: "a\n" gives "a" and "", and an empty text gives one empty line. Skip passes over them
// later.
void Dialog::SplitLines(const std::string& text) {
  lines.clear();
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  if (!isRandomText) return;
  // Only a line that would be shown may be picked.
  std::vector<std::string> shown;
  for (auto& line : lines)
    if (codePointCount(line) >= kMinLineCharacters) shown.push_back(std::move(line));
  // The kept lines were moved out above, so what is left here is hollow. If none was long enough
  // the list stays empty and the next Skip closes the box.
  lines.clear();
  if (shown.empty()) return;
  const int pick = world().random().range(0, static_cast<int>(shown.size()));
  lines.push_back(std::move(shown[static_cast<std::size_t>(pick)]));
}

// One call makes one visible move. The end test comes first, so a tap during the last entry closes
// the box even if it is still typing. With an empty list, size - 1 is -1, which equals the
// starting index, and the box closes at once.
void Dialog::Skip() {
  if (closed_) return;
  while (true) {
    if (lineIndex >= static_cast<int>(lines.size()) - 1) {
      CloseDialog();
      return;
    }
    if (typing_.isActive()) {
      typing_.complete();  // its completion stops the voice and the portraits
      return;
    }
    // The voice runs without typing when there is no label to type into; the first tap then
    // silences it and the next one moves on.
    if (voice_.isActive()) {
      OnLineTyped();
      return;
    }
    ++lineIndex;
    const std::string& line = lines[static_cast<std::size_t>(lineIndex)];
    // Going round again repeats the end test, so short lines at the end of the text lead to a
    // close and not past the list.
    if (codePointCount(line) < kMinLineCharacters) continue;
    ShowLine(line);
    return;
  }
}

// Drops the first character, then splits at the first colon left: ":player:Hi: you" gives speaker
// "player" and text "Hi: you". In ":Hello" no colon is left, so the line is typed whole, its
// leading colon included.
void Dialog::ShowLine(const std::string& line) {
  const std::vector<std::string> chars = codePoints(line);
  std::string rest;
  for (std::size_t i = 1; i < chars.size(); ++i) rest += chars[i];
  std::string text;
  const std::size_t colon = rest.find(':');
  if (colon == std::string::npos) {
    // No speaker to split off: the whole line is the rival's.
    speaker_.clear();
    text = line;
  } else {
    speaker_ = rest.substr(0, colon);
    text = rest.substr(colon + 1);
  }
  const bool isPlayer = speaker_ == "player";
  ShowPortraits(isPlayer);

  engine::Text* label = dialogText.get();
  if (label != nullptr) label->text.clear();
  // Started ahead of the typing tween, whose completion is what stops it.
  StartVoice(isPlayer);
  if (label != nullptr) {
    // 20 characters take 1 second. Rich text tags count as characters here too.
    const float duration = kSecondsPerCharacter * static_cast<float>(codePointCount(text));
    // The tween holds this handle and tests it on each update, as the label may be destroyed while
    // the line is typing.
    engine::Ref<engine::Text> target = dialogText;
    typing_ = world()
                  .system<engine::TweenSystem>()
                  .typeText(
                      *label,
                      [target](const std::string& shown) {
                        if (target) target->text = shown;
                      },
                      text, duration, label->supportRichText)
                  .setEase(engine::Ease::Linear)
                  .onComplete([this] { OnLineTyped(); });
  }
  if (engine::GameObject* talking = TalkingPortrait(isPlayer))
    if (auto* anim = talking->getComponent<ImageAnimate>()) anim->Play();
}

void Dialog::ShowPortraits(bool isPlayer) {
  if (isUseCustomCharacter) {
    for (const auto& portrait : listCustomPlayer) {
      if (!portrait) continue;
      // Only the portrait's name is lowered, so an object named "Bob" answers to ":bob:" in the
      // text and not to ":Bob:".
      const bool matches = casemap::toLower(portrait->name()) == speaker_;
      portrait->setActive(matches);
      // The match becomes myPlayer, which is how TalkingPortrait and OnLineTyped find it. If no
      // name matches, myPlayer keeps the earlier portrait.
      if (matches) myPlayer = portrait;
    }
    return;
  }
  showObject(myPlayer, isPlayer);
  showObject(opPlayer, !isPlayer);
}

engine::GameObject* Dialog::TalkingPortrait(bool isPlayer) const {
  return isUseCustomCharacter || isPlayer ? myPlayer.get() : opPlayer.get();
}

void Dialog::StartVoice(bool isPlayer) {
  std::shared_ptr<engine::AudioClip> clip = isPlayer ? myPlayerSound : opPlayerSound;
  // Without a clip of its own the side uses the shared blip; if that is missing too, the loop runs
  // silently and isTyping still holds.
  if (!clip)
    if (engine::Resources* resources = engine::Services::of(world()).resources.get())
      clip = resources->load<engine::AudioClip>("Audio/pixelText");
  const float gap =
      clip ? std::max(static_cast<float>(clip->length()), kShortestVoiceGap) : kShortestVoiceGap;
  // Tied to the label, the voice also ends with the killTweensOf calls in Load and CloseDialog.
  engine::Object* target = dialogText ? static_cast<engine::Object*>(dialogText.get()) : this;
  // The gap comes before the sound, so a 0.3 s clip is first heard 0.3 s into the line, and a line
  // typed faster than that stays silent.
  voice_ = world()
               .system<engine::TweenSystem>()
               .sequence()
               .appendInterval(gap)
               .appendCallback([clip] {
                 if (AudioManager2* sound = AudioManager2::Instance(); sound != nullptr && clip)
                   sound->PlaySFX(clip);
               })
               .setLoops(-1)
               .setTarget(*target);
}

void Dialog::OnLineTyped() {
  voice_.kill();
  stopAnimation(myPlayer);
  stopAnimation(opPlayer);
}

void Dialog::CloseDialog() {
  // Hidden before it was ever loaded (a box that starts hidden): nothing to close yet.
  if (closed_ || !loaded_) return;
  // Set before setActive, since hiding the object can lead back here through onDisable.
  closed_ = true;
  if (!inEngineCallback_ && gameObject().activeSelf()) gameObject().setActive(false);
  typing_.kill();
  voice_.kill();
  if (engine::Text* label = dialogText.get())
    world().system<engine::TweenSystem>().killTweensOf(*label);
  if (onFinished) {
    // Emptied before the call and called last, so the callback may load this box again without its
    // new onFinished being lost or the old one running twice.
    auto finished = std::exchange(onFinished, nullptr);
    finished();
  }
}

}  // namespace game
