#pragma once

#include <vector>

#include "engine/anim/AnimationDriven.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
  Vector3 position;  // world
  Vector3 velocity;
  float size = 1;
  Color color;
  float age = 0;
  float lifetime = 1;
};

// A point emitter simulated in Phase::Animators. The renderer draws `particles()` as quads.
class ParticleSystem : public Component, public AnimationDriven {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;       // seconds of emission per play
  float rateOverTime = 10;  // particles per second
  int burstCount = 0;       // emitted at once when play starts
  float startLifetime = 1;
  float startSpeed = 1;
  float startSize = 0.1f;
  Color startColor = Color::white();
  float gravity = 0;        // world units / s^2, pulling down
  float spreadAngle = 360;  // degrees around up; 0 emits straight up
  int maxParticles = 1000;
  bool useUnscaledTime = false;

  // Starts emitting (with the burst) unless already playing.
  void play();
  // Stops emitting; live particles run out their lifetime.
  void stop();
  void clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  size_t particleCount() const { return particles_.size(); }

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;
  void advanceAnimation(const Time& time) override;

 private:
  void emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double elapsed_ = 0;  // double: many small frames must add up to whole particles
  double emitDebt_ = 0;
};

}  // namespace engine
