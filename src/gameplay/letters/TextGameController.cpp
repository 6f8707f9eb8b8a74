/*
 * Runs a spelling game beside the song. Play opens it at once or stores the request in
 * pendingSeconds_, which FollowPlay takes up when play allows. Open picks the word, starts the
 * countdown, and lays out slots and shuffled keys. Taps arrive through receiveMessage and are
 * checked against letters_ at lettersFound. A wrong letter, the last letter or a time-out leads to
 * CloseWithVerdict, which sets closeAt_; update then closes the panel when that moment has passed.
 */
#include "src/gameplay/letters/TextGameController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/audio/AudioManager2.h"
#include "src/gameplay/dialog/CodePoints.h"
#include "src/gameplay/dialog/Dialog.h"
#include "src/gameplay/health/SessionLookup.h"
#include "src/gameplay/hud/TimeCountDown.h"
#include "src/gameplay/session/GameController.h"
#include "src/ui/motion/ImageAnimate.h"
#include "src/ui/motion/OnTapSprite.h"

namespace game {

namespace {

engine::GameObject* firstChild(engine::GameObject& object) {
  const auto& children = object.transform().children();
  return children.empty() ? nullptr : &children.front()->gameObject();
}

void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// The session found by the lookup goes first, and the controller's own static reference is the
// fallback; null means there is no play at all.
const GameController* playSession() {
  const GameController* game = SessionController();
  return game != nullptr ? game : GameController::THIS.get();
}

// A dialogue box is open somewhere (the stage's, the tutorial's): the game waits for it.
bool dialogueIsUp(engine::World& world) {
  std::vector<Dialog*> dialogs;
  world.findObjectsOfType(dialogs);
  // A dialog counts as up when it is both unclosed and active in the hierarchy, so one under a
  // hidden parent does not block the game.
  for (const Dialog* dialog : dialogs)
    if (!dialog->isClosed() && dialog->gameObject().activeInHierarchy()) return true;
  return false;
}

}  // namespace

void TextGameController::fields(engine::Fields& f) {
  f("dataConfig", dataConfig)("timeCountDown", timeCountDown)("missingAlphaBet", missingAlphaBet);
  f("missingTextList", missingTextList)("textList", textList)("onCompleteText", onCompleteText);
  f("onOutOfTime", onOutOfTime)("onWrongText", onWrongText)("onTrueText", onTrueText);
  f("onClose", onClose)("word", word)("txtVerdict", txtVerdict)("rightText", rightText);
  f("wrongText", wrongText)("outOfTimeText", outOfTimeText)("verdictSeconds", verdictSeconds);
}

void TextGameController::start() {
  ins = this;
  if (auto* canvas = getComponent<engine::Canvas>())
    canvas->worldCamera = engine::Camera::main(world());
  // Inside a stage shown outside play (a menu preview) there is no play world to join.
  const GameController* game = playSession();
  if (game == nullptr) return;
  // The game moves beside the play controller, under the same parent, and its scale goes back to 1
  // so that the stage it came from does not size it.
  engine::Transform* root = game->gameObject().transform().parent();
  transform().setParent(root, false);
  transform().localScale = {1, 1, 1};
}

void TextGameController::update() {
  FollowPlay();
  if (isOpen()) FitKeyColliders();
}

void TextGameController::FollowPlay() {
  // Outside play (a menu preview) the game runs on its own.
  const GameController* game = playSession();
  const GameState state = game != nullptr ? game->gameState : GameState::PLAYING;
  if (state == GameState::PRE_GAME_OVER || state == GameState::GAME_OVER) {
    // The song has ended or is lost: the game goes with it, unseen under the end screens.
    pendingSeconds_ = -1;
    // Close raises onClose on each call, so the open test keeps this branch, which runs every
    // frame after the song, from raising it again.
    if (isOpen()) Close();
    return;
  }
  const bool playing = state == GameState::PLAYING;
  // Set anew each frame while open. The verdict holds the clock too, so time cannot run out while
  // the result is being read.
  if (TimeCountDown* countdown = timeCountDown.get(); countdown != nullptr && isOpen())
    countdown->Hold(!playing || isShowingVerdict());
  // Measured in real time and without a look at the play state, so a verdict also closes during a
  // pause.
  if (isShowingVerdict() && world().time().realtimeSinceStartup >= closeAt_) Close();
  // The request is cleared as it is handed over, so one Play gives one opening.
  if (isWaitingToOpen() && playing && !dialogueIsUp(world()))
    Open(std::exchange(pendingSeconds_, -1));
}

// Converts two opposite corners of the key's screen rectangle to world space, then expresses
// centre and size in the key's local space. It is repeated every frame while the panel is open, so
// the colliders follow keys that move or change size.
void TextGameController::FitKeyColliders() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (camera == nullptr) return;
  for (const auto& ref : textList) {
    engine::Text* key = ref.get();
    if (key == nullptr || !key->gameObject().activeInHierarchy()) continue;
    auto* collider = key->getComponent<engine::BoxCollider2D>();
    const engine::Rect r = key->screenRect();
    if (collider == nullptr || r.width <= 0) continue;
    const engine::Vector2 a = camera->screenToWorldPoint({r.x, r.y});
    const engine::Vector2 b = camera->screenToWorldPoint({r.x + r.width, r.y + r.height});
    engine::Transform& t = key->transform();
    const engine::Vector3 center = t.inverseTransformPoint({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    const engine::Vector3 scale = t.lossyScale();
    collider->offset = {center.x, center.y};
    // Collider size is local, so the world size is divided by the scale: a key 2 units wide at
    // scale 0.5 needs 4. A scale of zero is replaced by 1 to avoid dividing by it.
    collider->size = {std::fabs(b.x - a.x) / (scale.x != 0 ? std::fabs(scale.x) : 1.0f),
                      std::fabs(b.y - a.y) / (scale.y != 0 ? std::fabs(scale.y) : 1.0f)};
  }
}

void TextGameController::onDestroy() {
  // A later instance may have taken over ins in its own start; that one must stay registered.
  if (ins.get() == this) ins = nullptr;
}

bool TextGameController::receiveMessage(std::string_view name, const engine::MessageArg& arg) {
  if (name != "OnLetterTapped") return false;
  OnLetterTapped(arg.objectAs<OnTapSprite>());
  return true;
}

engine::GameObject* TextGameController::Panel() const { return firstChild(gameObject()); }

bool TextGameController::isOpen() const {
  const engine::GameObject* panel = Panel();
  return panel != nullptr && panel->activeSelf();
}

// Draws a row by weight among those whose time fits the maximum, then a word evenly from that row.
// It also sets timeLimit, so it has to run before the countdown starts.
std::string TextGameController::RandomText(float maximumSeconds) {
  std::vector<const TextGameTextList*> candidates;
  float total = 0;
  for (const auto& row : dataConfig) {
    if (row.time > maximumSeconds) continue;
    candidates.push_back(&row);
    total += row.percent;
  }
  engine::Random& random = world().random();
  float r = random.range(0.0f, total);
  for (const TextGameTextList* row : candidates) {
    // With weights 30 and 70 and a draw of 45, the first row fails and leaves 15, which is below
    // 70, so the second row is taken.
    if (r < row->percent) {
      // The table comes from a file: a time past the int range must not be converted as is,
      // and a negative one is no time at all.
      timeLimit = engine::clampedInt(row->time, 0);
      if (row->listText.empty()) break;
      const int pick = random.range(0, static_cast<int>(row->listText.size()));
      return row->listText[static_cast<std::size_t>(pick)];
    }
    r -= row->percent;
  }
  // Reached when no row fits, the chosen row has no words or no row catches the draw. The limit is
  // set together with the word, replacing that of an empty row.
  timeLimit = kFallbackSeconds;
  return kFallbackWord;
}

void TextGameController::Play(int maximumSeconds) {
  const GameController* game = playSession();
  if (game != nullptr && (game->gameState != GameState::PLAYING || dialogueIsUp(world()))) {
    // Negative means nothing is waiting, so the stored value is raised to at least 0. A second
    // request before opening replaces the first.
    pendingSeconds_ = std::max(0, maximumSeconds);
    return;
  }
  Open(maximumSeconds);
}

void TextGameController::Open(int maximumSeconds) {
  pendingSeconds_ = -1;
  closeAt_ = -1;
  if (txtVerdict) txtVerdict->gameObject().setActive(false);
  word = RandomText(static_cast<float>(maximumSeconds));
  setShown(Panel(), true);
  lettersFound = 0;
  if (TimeCountDown* countdown = timeCountDown.get()) {
    // The countdown is a separate component that keeps this callback, so the callback goes through
    // a Ref it tests before use.
    engine::Ref<TextGameController> self(this);
    countdown->StartRun(
        timeLimit,
        [self](bool timedOut) {
          if (self) self->OnOutOfTime(timedOut);
        },
        [](int) {});
  }

  letters_.clear();
  for (std::string& c : codePoints(word))
    if (c != " ") letters_.push_back(std::move(c));
  // SetUpSlot indexes missingTextList without a check, and this cut keeps it in range. With four
  // slots, a word of five letters is played as its first four, and word is rebuilt to match.
  if (letters_.size() > missingTextList.size()) letters_.resize(missingTextList.size());
  word.clear();
  for (const auto& c : letters_) word += c;

  // Everything from an earlier round is hidden and the covers are put back, since correct taps had
  // removed them. SetUpSlot then shows as many slots as there are letters.
  for (std::size_t i = 0; i < missingTextList.size(); ++i) {
    if (ImageAnimate* slot = missingTextList[i].get()) {
      slot->gameObject().setActive(false);
      setShown(firstChild(slot->gameObject()), true);
    }
    if (i < textList.size() && textList[i]) textList[i]->gameObject().setActive(false);
  }
  for (std::size_t i = 0; i < letters_.size(); ++i) SetUpSlot(i, letters_[i]);

  std::vector<std::string> pool = letters_;
  std::vector<std::string> shuffled;
  engine::Random& random = world().random();
  // Each draw removes its letter from the pool, so repeated letters appear on the keys as often as
  // in the word.
  while (!pool.empty()) {
    const auto pick = static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())));
    shuffled.push_back(std::move(pool[pick]));
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  for (std::size_t i = 0; i < shuffled.size() && i < textList.size(); ++i) {
    engine::Text* button = textList[i].get();
    if (button == nullptr) continue;
    button->text = shuffled[i];
    // Tap messages must reach this object, where receiveMessage takes them.
    if (auto* tap = button->getComponent<OnTapSprite>()) tap->messageObject = &gameObject();
  }
  // Fitted here as well, so the keys have their places without waiting for the next update.
  FitKeyColliders();
}

void TextGameController::SetUpSlot(std::size_t index, const std::string& letter) {
  ImageAnimate* slot = missingTextList[index].get();
  if (slot != nullptr) {
    slot->gameObject().setActive(true);
    const std::string key = letter == "?" ? kQuestionKey : letter;
    slot->spriteList.clear();
    // Sprites are matched by name prefix, so one letter can collect several frames.
    for (const auto& sprite : missingAlphaBet)
      if (sprite && sprite->name.rfind(key, 0) == 0) slot->spriteList.push_back(sprite);
    const engine::Sprite* first = slot->spriteList.empty() ? nullptr : slot->spriteList[0].get();
    if (first == nullptr || first->rect.height <= 0) {
      // No art for this letter: the slot keeps its width and shows its cover only.
      engine::logWarning("Letter game: no letter art for '{}'", letter);
    } else {
      engine::Transform& rect = slot->transform();
      const engine::Vector2 size = rect.sizeDelta();
      // The slot's height stays and its width follows the art: a 50 by 100 sprite in a slot 60
      // high gives a width of 30. The height test above prevents a division by zero.
      rect.setSizeDelta({first->rect.width * size.y / first->rect.height, size.y});
    }
  }
  // Shows the key with the same index as the slot, though its label will be a shuffled letter;
  // this makes as many keys visible as there are letters.
  if (index < textList.size() && textList[index]) textList[index]->gameObject().setActive(true);
}

void TextGameController::OnLetterTapped(OnTapSprite* tapped) {
  if (tapped == nullptr || !isOpen() || isShowingVerdict()) return;
  // A paused song holds the game: its letters wait for the song.
  if (const GameController* game = playSession();
      game != nullptr && game->gameState != GameState::PLAYING)
    return;
  const auto found = static_cast<std::size_t>(lettersFound);
  if (found >= letters_.size()) return;
  const engine::Text* button = tapped->getComponent<engine::Text>();
  const std::string letter = button != nullptr ? button->text : std::string{};
  // Text is compared, not the key itself, so in HAHA either H is right for the first slot. A key
  // without a Text gives an empty string and counts as wrong.
  if (letter != letters_[found]) {
    Raise(onWrongText);
    CloseWithVerdict(wrongText);
    return;
  }
  if (found < missingTextList.size())
    if (ImageAnimate* slot = missingTextList[found].get())
      setShown(firstChild(slot->gameObject()), false);
  // Raised before the event lists run, so their listeners see the new count.
  ++lettersFound;
  if (AudioManager2* sound = AudioManager2::Instance()) sound->PlaySFX("clickText");
  tapped->gameObject().setActive(false);
  Raise(onTrueText);
  if (static_cast<std::size_t>(lettersFound) == letters_.size()) {
    Raise(onCompleteText);
    CloseWithVerdict(rightText);
  }
}

void TextGameController::OnOutOfTime(bool /*ignored*/) {
  // A time-out that arrives after the game has closed or been decided must not raise a second
  // outcome.
  if (!isOpen() || isShowingVerdict()) return;
  Raise(onOutOfTime);
  CloseWithVerdict(outOfTimeText);
}

void TextGameController::CloseWithVerdict(const std::string& verdict) {
  engine::Text* label = txtVerdict.get();
  // The negated comparison also sends a NaN duration to the immediate close.
  if (label == nullptr || !(verdictSeconds > 0)) {
    Close();
    return;
  }
  label->setText(verdict);
  label->gameObject().setActive(true);
  closeAt_ = world().time().realtimeSinceStartup + verdictSeconds;
}

void TextGameController::Close() {
  // State is cleared and the panel hidden before onClose is raised, so listeners find the game
  // already closed.
  closeAt_ = -1;
  // The countdown stops with the game, so no time-out can follow a finished word.
  if (TimeCountDown* countdown = timeCountDown.get()) countdown->Stop();
  if (txtVerdict) txtVerdict->gameObject().setActive(false);
  setShown(Panel(), false);
  Raise(onClose);
}

void TextGameController::Raise(const std::vector<engine::UiCall>& calls) {
  if (calls.empty()) return;
  engine::UiActions::of(world()).invokeAll(calls, engine::UiArg::none());
}

}  // namespace game
