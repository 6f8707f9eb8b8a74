/*
 * Exercises Input from two sides: scripted steps played back over world frames, and SDL events
 * handed directly to the event pump. The fixture listens to Input's updated signal and notes touch
 * 0 and the back key as they stood in that frame, so the tests can compare whole sequences
 * afterwards. Script frames count from 1, which puts frame n at index n - 1 of the per-frame
 * lists.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlEventPump.h"

namespace {

using namespace engine;

// Holds a touch by value, since the phase behind findTouch's pointer changes from frame to frame.
struct Seen {
  TouchPhase phase;
  Vector2 position;
};

// Records touch 0 and the keys after every frame's input.
class InputFrames : public ::testing::Test {
 protected:
  std::vector<Seen> touch0;
  std::vector<int> escapeDown;
  World world;
  // Has to stay below world, which its initializer uses.
  ScriptedInput& script = ScriptedInput::of(world);
  void SetUp() override {
    Input::of(world).updated.add([this] {
      const Input& in = Input::of(world);
      const Touch* t = in.findTouch(0);
      // A frame without touch 0 adds nothing here, whereas escapeDown grows every frame, so the
      // two lists can differ in length.
      if (t) touch0.push_back({t->phase, t->position});
      escapeDown.push_back(in.backPressed() ? 1 : 0);
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60);
  }
};

TEST_F(InputFrames, TouchPhasesRunBeganStationaryMovedEnded) {
  using K = ScriptedStep::Kind;
  script.atFrame(1, {K::TouchDown, 0, {10, 10}, 0, {}});
  script.atFrame(3, {K::TouchMove, 0, {15, 12}, 0, {}});
  script.atFrame(4, {K::TouchUp, 0, {15, 12}, 0, {}});
  frames(6);
  // Six frames leave four entries: the touch is still reported, as Ended, in frame 4 where it
  // lifts, and is gone from frame 5 on.
  ASSERT_EQ(touch0.size(), 4u);
  EXPECT_EQ(touch0[0].phase, TouchPhase::Began);
  EXPECT_EQ(touch0[1].phase, TouchPhase::Stationary);
  EXPECT_EQ(touch0[2].phase, TouchPhase::Moved);
  EXPECT_EQ(touch0[2].position, (Vector2{15, 12}));
  EXPECT_EQ(touch0[3].phase, TouchPhase::Ended);
  EXPECT_EQ(Input::of(world).touchCount(), 0u);
}

TEST_F(InputFrames, PressAndReleaseInOneFrameEndsOnTheNext) {
  using K = ScriptedStep::Kind;
  script.atFrame(1, {K::TouchDown, 0, {5, 5}, 0, {}});
  script.atFrame(1, {K::TouchUp, 0, {6, 5}, 0, {}});
  frames(3);
  // Both steps fall due in frame 1, but the release is put off to frame 2 so that Began can be
  // seen. Frame 3 finds no touch.
  ASSERT_EQ(touch0.size(), 2u);
  EXPECT_EQ(touch0[0].phase, TouchPhase::Began);
  EXPECT_EQ(touch0[1].phase, TouchPhase::Ended);
  EXPECT_EQ(touch0[1].position, (Vector2{6, 5}));
}

TEST_F(InputFrames, KeysAreDownForOneFrameAndEscapeIsBack) {
  script.keyPress(2, SDLK_ESCAPE);
  // Half a frame past 4/60, so rounding in the summed frame times cannot shift it to a
  // neighbouring frame. The text turns up in the fifth frame, typed[4], and is gone in the sixth.
  script.atTime(4.5 / 60, {ScriptedStep::Kind::Text, 0, {}, 0, "ạ"});
  std::vector<std::string> typed;
  Input::of(world).updated.add([&] { typed.push_back(Input::of(world).inputString()); });
  frames(6);
  EXPECT_EQ(escapeDown, (std::vector<int>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(typed[4], "ạ");
  EXPECT_EQ(typed[5], "");
  EXPECT_EQ(script.pending(), 0u);
}

TEST_F(InputFrames, MouseIsTouchZero) {
  Input& input = Input::of(world);
  input.pressMouse({3, 4});
  EXPECT_TRUE(input.getMouseButtonDown(0));
  // The press shows at once, before a frame has run; the step below is what turns "down" into
  // merely "held".
  EXPECT_EQ(input.findTouch(0)->phase, TouchPhase::Began);
  frames(1);
  EXPECT_TRUE(input.getMouseButton(0));
  EXPECT_FALSE(input.getMouseButtonDown(0));
  input.releaseMouse({3, 4});
  EXPECT_TRUE(input.getMouseButtonUp(0));
}

TEST(SdlEventPump, WindowEventsPauseResumeAndQuit) {
  World world;
  std::vector<bool> paused;
  world.applicationPaused.add([&](bool p) { paused.push_back(p); });
  SdlEventPump pump(world, nullptr);
  Input& input = Input::of(world);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  pump.handle(e, input);
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;  // already paused
  pump.handle(e, input);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  pump.handle(e, input);
  // Three events give two notifications, because minimizing while already paused is not announced
  // again.
  EXPECT_EQ(paused, (std::vector<bool>{true, false}));
  // SDL_Event is a union, so the window fields are wiped before it is used as another kind of
  // event.
  e = {};
  e.type = SDL_QUIT;
  pump.handle(e, input);
  EXPECT_TRUE(world.quitRequested());
}

TEST(SdlEventPump, FingersGetTheirOwnIdsInScreenPixels) {
  World world;
  SdlEventPump pump(world, nullptr);
  // SDL reports finger positions as fractions of the window, so the pump needs a size to scale by:
  // 0.5 of 200 is 100 and 0.25 of 100 is 25.
  pump.setScreenSize(200, 100);
  Input& input = Input::of(world);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 987654;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  pump.handle(e, input);
  ASSERT_EQ(input.touchCount(), 1u);
  EXPECT_GT(input.getTouch(0).fingerId, 0);  // 0 is the mouse
  EXPECT_EQ(input.getTouch(0).position, (Vector2{100, 25}));
}

}  // namespace
