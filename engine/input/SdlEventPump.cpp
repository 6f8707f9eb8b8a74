/*
 * Turns SDL events into calls on Input and on the world. The constructor registers a source that
 * empties the SDL queue whenever Input begins a frame, passing each event to handle(). Finger
 * events go through a map from SDL finger ids to small touch ids, and are scaled by the size last
 * given to setScreenSize().
 */
#include "engine/input/SdlEventPump.h"

#include "engine/core/Log.h"

namespace engine {

SdlEventPump::SdlEventPump(World& world, std::function<void(int, int)> onResize)
    : world_(world), onResize_(std::move(onResize)) {
  sourceId_ = Input::of(world).addSource([this](Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event, input);
  });
}

SdlEventPump::~SdlEventPump() {
  // The source holds this pointer, so it must not outlive the pump. The null check covers a world
  // that has no Input.
  if (Input* input = world_.findSystem<Input>()) input->removeSource(sourceId_);
}

void SdlEventPump::setScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Ids count up and are not reused: the first finger gets 1, and after it lifts the next press gets
// 2. With create false an unknown finger gives -1.
int SdlEventPump::fingerId(SDL_FingerID finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Finger 0 is the mouse.
  return fingers_[finger] = nextFinger_++;
}

void SdlEventPump::setPaused(bool paused) {
  // Minimising can bring both a minimised and a focus-lost event; the world hears of the change
  // once.
  if (paused == paused_) return;
  paused_ = paused;
  world_.setApplicationPaused(paused);
}

void SdlEventPump::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      world_.requestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setPaused(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (SDL_Window* w = SDL_GetWindowFromID(event.window.windowID)) {
            int pw = 0, ph = 0;
            // Asks the renderer because window size and output pixels can differ on high-density
            // displays. If the call fails, both stay 0 and onResize_ is not called.
            SDL_GetRendererOutputSize(SDL_GetRenderer(w), &pw, &ph);
            if (pw > 0 && ph > 0 && onResize_) onResize_(pw, ph);
          }
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a finger as a mouse with this id; taking both would count one finger
      // as two touches.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.pressMouse({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.releaseMouse(
            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.moveMouse({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives fingers as fractions of the window: 0.5 and 0.25 on 540 by 960 become 270 and
      // 240.
      Vector2 p{event.tfinger.x * static_cast<float>(width_),
                event.tfinger.y * static_cast<float>(height_)};
      int id = fingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      // A move or release of a finger whose press was not seen is dropped.
      if (id < 0) break;
      if (event.type == SDL_FINGERDOWN) {
        input.pressTouch(id, p);
      } else if (event.type == SDL_FINGERMOTION) {
        input.moveTouch(id, p);
      } else {
        input.releaseTouch(id, p);
        // Forgetting the finger gives its next press a new id. Under the old one, a second tap in
        // the same frame would look like a repeated press and be ignored.
        fingers_.erase(event.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) input.pressKey(event.key.keysym.sym);
      break;
    case SDL_KEYUP:
      input.releaseKey(event.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      input.typeText(event.text.text);
      break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        input.dropFile(event.drop.file);
        // SDL leaves this string to the receiver to free; dropFile() has made its own copy by now.
        SDL_free(event.drop.file);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
