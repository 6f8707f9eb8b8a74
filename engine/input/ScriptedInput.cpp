/*
 * Plays queued input steps into Input as one of its sources. The helpers for taps, drags, keys and
 * text break a gesture into steps for single frames and queue them through atFrame(). When Input
 * calls feed() at the start of a frame, the steps that are due go through the same press, move and
 * release methods that real input uses, and then leave the queue.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

ScriptedInput::ScriptedInput(World& world) : world_(world) {
  // The source captures this, so it has to be removed before the object goes, which the destructor
  // does.
  sourceId_ = Input::of(world).addSource([this](Input& input) { feed(input); });
}

ScriptedInput::~ScriptedInput() {
  if (Input* input = world_.findSystem<Input>()) input->removeSource(sourceId_);
}

// byTime tells feed() which of the two due values to compare; the other stays zero and is not
// read.
void ScriptedInput::atFrame(uint64_t frame, ScriptedStep step) {
  queue_.push_back({false, frame, 0, std::move(step)});
}

void ScriptedInput::atTime(double seconds, ScriptedStep step) {
  queue_.push_back({true, 0, seconds, std::move(step)});
}

// With frame 10 and holdFrames 3 the touch goes down in frame 10 and up in 13. A hold of 0 counts
// as 1.
void ScriptedInput::tap(uint64_t frame, Vector2 position, int touchId, uint64_t holdFrames) {
  using K = ScriptedStep::Kind;
  atFrame(frame, {K::TouchDown, touchId, position, 0, {}});
  atFrame(frame + std::max<uint64_t>(holdFrames, 1), {K::TouchUp, touchId, position, 0, {}});
}

// From x 0 to 100 at frame 10 with 4 steps: down in frame 10, moves to 25, 50, 75 and 100 in
// frames 11 to 14, up in 15.
void ScriptedInput::drag(uint64_t frame, Vector2 from, Vector2 to, int steps, int touchId) {
  using K = ScriptedStep::Kind;
  // Also keeps the division below from dividing by zero.
  steps = std::max(steps, 1);
  atFrame(frame, {K::TouchDown, touchId, from, 0, {}});
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    atFrame(frame + static_cast<uint64_t>(i),
            {K::TouchMove, touchId, from + (to - from) * t, 0, {}});
  }
  atFrame(frame + static_cast<uint64_t>(steps) + 1, {K::TouchUp, touchId, to, 0, {}});
}

void ScriptedInput::keyPress(uint64_t frame, KeyCode key) {
  atFrame(frame, {ScriptedStep::Kind::KeyDown, 0, {}, key, {}});
  atFrame(frame + 1, {ScriptedStep::Kind::KeyUp, 0, {}, key, {}});
}

void ScriptedInput::text(uint64_t frame, std::string utf8) {
  atFrame(frame, {ScriptedStep::Kind::Text, 0, {}, 0, std::move(utf8)});
}

void ScriptedInput::feed(Input& input) {
  const uint64_t frame = world_.time().frameCount;
  const double seconds = world_.time().realtimeSinceStartup;
  using K = ScriptedStep::Kind;
  // Queue order within a frame is kept: a down queued before an up stays first.
  for (const Entry& e : queue_) {
    // A step whose frame or time has passed is still due: one queued for frame 5 during frame 7
    // plays at the next feed.
    if (e.byTime ? e.seconds > seconds : e.frame > frame) continue;
    const ScriptedStep& s = e.step;
    switch (s.kind) {
      case K::TouchDown:
        input.pressTouch(s.touchId, s.position);
        break;
      case K::TouchMove:
        input.moveTouch(s.touchId, s.position);
        break;
      case K::TouchUp:
        input.releaseTouch(s.touchId, s.position);
        break;
      case K::TouchCancel:
        input.cancelTouch(s.touchId);
        break;
      case K::KeyDown:
        input.pressKey(s.key);
        break;
      case K::KeyUp:
        input.releaseKey(s.key);
        break;
      case K::Text:
        input.typeText(s.text);
        break;
    }
  }
  // Uses the frame and time read at the top, the exact opposite of the skip test, so just the
  // steps that were fed are removed.
  std::erase_if(queue_,
                [&](const Entry& e) { return e.byTime ? e.seconds <= seconds : e.frame <= frame; });
}

}  // namespace engine
