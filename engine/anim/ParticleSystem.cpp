/*
 * Each frame step ages and moves the live particles, then turns elapsed time into a whole number
 * of new ones. play() resets the emission clock and fires the burst; emit() adds particles up to
 * the cap, for the burst and the steady rate alike. In a one-shot run playing_ outlasts emitting_,
 * until the last particle dies.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/Fields.h"

namespace engine {

void ParticleSystem::fields(Fields& f) {
  Component::fields(f);
  f("playOnAwake", playOnAwake)("looping", looping)("duration", duration)(
      "rateOverTime", rateOverTime)("burstCount", burstCount)("startLifetime", startLifetime)(
      "startSpeed", startSpeed)("startSize", startSize)("startColor", startColor)(
      "gravity", gravity)("spreadAngle", spreadAngle)("maxParticles", maxParticles)(
      "useUnscaledTime", useUnscaledTime);
}

void ParticleSystem::onEnable() {
  world().system<AnimatorSystem>().add(*this, *this);
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() { world().system<AnimatorSystem>().remove(*this); }

void ParticleSystem::play() {
  if (playing_) return;
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
  playing_ = true;
  emitting_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  emit(burstCount);
}

void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::emit(int count) {
  const Vector3 origin = transform().position();
  Random& random = world().random();
  const float halfSpread = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
  for (int i = 0; i < count; ++i) {
    if (particles_.size() >= static_cast<size_t>(std::max(0, maxParticles))) return;
    // 90 degrees is straight up; a spread of 60 gives angles from 60 to 120.
    const float degrees = 90.0f + random.range(-halfSpread, halfSpread);
    const float radians = degrees * 3.14159265f / 180.0f;
    Particle p;
    p.position = origin;
    p.velocity = Vector3(std::cos(radians), std::sin(radians), 0) * startSpeed;
    p.size = startSize;
    p.color = startColor;
    p.lifetime = startLifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::advanceAnimation(const Time& time) {
  const float dt = useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (!(dt > 0)) return;
  // Age and move; swap-remove the dead so nothing allocates.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // i stays put after a removal, because the slot now holds the former last particle, which
      // has not been aged yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (emitting_) {
    const double before = elapsed_;
    elapsed_ += dt;
    // A one-shot run counts only the part of the step inside duration: from 4.95 s with a 0.1 s
    // step and duration 5, that is 0.05 s.
    const double active =
        looping ? dt : std::max(0.0, std::min(elapsed_, static_cast<double>(duration)) - before);
    emitDebt_ += std::max(0.0f, rateOverTime) * active;
    // Frame deltas are floats; a hair of tolerance keeps 10 x 0.1 s at 1 s worth.
    const int whole = static_cast<int>(emitDebt_ + 1e-5);
    // The fraction carries over: 1.12 owed emits 1 and keeps 0.12. The tolerance can lift 0.999995
    // to 1, and the clamp stops that from leaving a negative debt.
    emitDebt_ = std::max(0.0, emitDebt_ - whole);
    emit(whole);
    if (!looping && elapsed_ >= duration) emitting_ = false;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
