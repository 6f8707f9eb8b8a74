/*
 * Keeps the touch, key, mouse and text state that the rest of a frame reads. A platform-events
 * hook runs beginFrame(), which first ages or clears the old state and then lets the sources call
 * the press, move, release and type methods. Touches live in touches_ with a phase that those
 * methods advance, and a release that comes too early waits in endNextFrame_. Mouse calls also
 * drive touch 0, so code that reads touches sees the mouse as well.
 */
#include "engine/input/Input.h"

#include <SDL_keycode.h>

#include <algorithm>

namespace engine {

namespace {
bool has(const std::vector<KeyCode>& keys, KeyCode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

Input::Input(World& world) : world_(world) {
  touches_.reserve(10);
  endNextFrame_.reserve(10);
  held_.reserve(16);
  down_.reserve(16);
  up_.reserve(16);
  text_.reserve(64);
  world.addPhaseHook(Phase::PlatformEvents, [this] { beginFrame(); });
}

uint64_t Input::addSource(Source source) {
  sources_.push_back({nextSourceId_, std::move(source)});
  return nextSourceId_++;
}

void Input::removeSource(uint64_t id) {
  std::erase_if(sources_, [id](const SourceEntry& e) { return e.id == id; });
}

double Input::now() const { return world_.time().realtimeSinceStartup; }

// The pointer goes into touches_, so it holds only until an element is added or erased.
Touch* Input::find(int id) {
  for (auto& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

const Touch* Input::findTouch(int id) const {
  for (const auto& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

void Input::beginFrame() {
  // Ended and cancelled touches stay readable for the frame in which they ended and go at the
  // start of the next.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Runs after the reset above, which would otherwise turn Ended back into Stationary. A touch
  // pressed at x 5 and released at x 8 in frame 10 is Began in frame 10, Ended with a delta of 3
  // in frame 11, and erased in frame 12.
  for (const Pending& p : endNextFrame_) {
    if (Touch* t = find(p.id)) {
      t->deltaPosition = p.position - t->position;
      t->position = p.position;
      t->phase = TouchPhase::Ended;
      t->timestamp = now();
    }
  }
  endNextFrame_.clear();
  // The one-frame lists must be emptied before the sources run, or the new input would be lost.
  // held_ and mouseHeld_ stay, as they last until the release.
  down_.clear();
  up_.clear();
  text_.clear();
  dropped_.clear();
  mouseDown_ = false;
  mouseUp_ = false;
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i].source(*this);
  updated.raise();
}

void Input::pressTouch(int id, Vector2 position) {
  Touch* t = find(id);
  if (t == nullptr) {
    // May reallocate touches_, so pointers from findTouch() do not outlast a press.
    touches_.push_back({});
    t = &touches_.back();
  } else if (t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
    return;  // already down; a repeated press changes nothing
  }
  *t = Touch{id, TouchPhase::Began, position, {}, now()};
}

void Input::moveTouch(int id, Vector2 position) {
  Touch* t = find(id);
  if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  // Deltas add up over several moves in a frame: from x 10 to 13 and then 17 gives 3 + 4 = 7.
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  t->timestamp = now();
  // Began outlasts a move in the same frame, so readers still see the press.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::releaseTouch(int id, Vector2 position) {
  Touch* t = find(id);
  if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  // Ending it now would overwrite Began before anyone saw it, so the release waits for
  // beginFrame().
  if (t->phase == TouchPhase::Began) {
    endNextFrame_.push_back({id, position});
    return;
  }
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  t->phase = TouchPhase::Ended;
  t->timestamp = now();
}

void Input::cancelTouch(int id) {
  Touch* t = find(id);
  if (t == nullptr) return;
  // A waiting release must go too: if the same id were pressed again this frame, the old release
  // would end that new touch in the next one.
  std::erase_if(endNextFrame_, [id](const Pending& p) { return p.id == id; });
  t->phase = TouchPhase::Canceled;
  t->timestamp = now();
}

void Input::pressKey(KeyCode key) {
  if (has(held_, key)) return;  // key repeat
  held_.push_back(key);
  down_.push_back(key);
}

// A key pressed and released within one frame is in both down_ and up_, though no longer in held_.
// A release without a press is ignored.
void Input::releaseKey(KeyCode key) {
  if (!has(held_, key)) return;
  std::erase(held_, key);
  up_.push_back(key);
}

void Input::typeText(std::string_view utf8) { text_.append(utf8); }

void Input::pressMouse(Vector2 position) {
  mousePosition_ = position;
  if (!mouseHeld_) mouseDown_ = true;
  mouseHeld_ = true;
  pressTouch(0, position);
}

void Input::moveMouse(Vector2 position) {
  mousePosition_ = position;
  // Without the button held, only the position changes and no touch appears.
  if (mouseHeld_) moveTouch(0, position);
}

void Input::releaseMouse(Vector2 position) {
  mousePosition_ = position;
  // After a click within one frame mouseUp_ is set at once, while touch 0 ends a frame later.
  if (mouseHeld_) mouseUp_ = true;
  mouseHeld_ = false;
  releaseTouch(0, position);
}

bool Input::getKeyDown(KeyCode key) const { return has(down_, key); }
bool Input::getKey(KeyCode key) const { return has(held_, key); }
bool Input::getKeyUp(KeyCode key) const { return has(up_, key); }
bool Input::backPressed() const { return getKeyDown(SDLK_ESCAPE) || getKeyDown(SDLK_AC_BACK); }

}  // namespace engine
