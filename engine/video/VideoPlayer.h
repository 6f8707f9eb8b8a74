#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/AnimationDriven.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/video/VideoClip.h"

namespace engine {

class Texture;
class VideoStream;
struct Sprite;

// Plays a clip through the object's SpriteFrameTarget (a sprite renderer or UI image). A real
// video is decoded on a worker a few frames ahead and its due frame uploaded into one texture
// each game frame; a still clip shows its picture for its length. Headless runs wait for the
// due frame, so what they show depends on the time only, not on the machine's speed.
class VideoPlayer : public Component, public AnimationDriven {
 public:
  std::shared_ptr<VideoClip> clip;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1;
  float pixelsPerUnit = 100;    // the picture's size on a sprite renderer
  Ref<Component> targetCamera;  // the camera it would draw into; kept for the stage's wiring

  // Raised when the clip reaches its end (every loop when looping).
  Event<VideoPlayer&> loopPointReached;

  void play();
  void pause();
  void stop();  // back to 0
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  double time() const;
  void setTime(double seconds);
  double length() const { return clip ? clip->length : 0; }

  // Ties the picture to an outside clock (the music): the time given is the time of the
  // frame (this one when called from an update, else the next), instead of the frame's delta
  // times added up, so the picture cannot drift from it.
  // A looping clip's passes follow on: the clock's second minute is the clip's second pass.
  // In a frame without a call the player runs on its own again.
  void followClock(double seconds);

  // Seconds into the clip of the frame on show; negative before the first.
  double frameTime() const { return frameTime_; }
  std::uint64_t framesShown() const { return framesShown_; }
  // Frames decoded that were never shown because a later one was already due.
  std::uint64_t framesDropped() const;

  VideoPlayer();
  ~VideoPlayer() override;

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;
  void advanceAnimation(const Time& time) override;

 private:
  void showStill();
  void present();
  void upload(const std::uint8_t* pixels, int pitch);

  double elapsed_ = 0;     // seconds on the clip's continuous timeline (laps add up)
  double advancedTo_ = 0;  // elapsed_ at the last advance: the passes since are new
  bool playing_ = false;
  bool paused_ = false;
  bool followed_ = false;  // the clock set this frame's time
  std::unique_ptr<VideoStream> stream_;
  const VideoClip* streamClip_ = nullptr;  // the clip stream_ plays; a new clip reopens
  bool unplayable_ = false;                // the clip's reader did not open (logged once)
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Sprite> sprite_;
  bool spriteShown_ = false;
  double frameTime_ = -1;
  std::uint64_t framesShown_ = 0;
  std::uint64_t droppedBefore_ = 0;  // by streams closed since
};

}  // namespace engine
