#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/synth/lib/Synth.h"

// Small building blocks shared by the song, loop and effect renderers.
namespace synth::dsp {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift32: the same seed gives the same tune on every platform.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ^ 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
  double unit() { return (next() >> 8) / 16777216.0; }
  double signedUnit() { return unit() * 2.0 - 1.0; }

 private:
  uint32_t state_;
};

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack, then exponential decay with time constant `decay` seconds.
inline double percussive(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Linear attack and release around a held level.
inline double held(double t, double length, double attack, double release) {
  if (t < 0.0 || t > length) return 0.0;
  const double a = t < attack ? t / attack : 1.0;
  const double r = t > length - release ? (length - t) / release : 1.0;
  return a * r;
}

// Band-pass biquad with 0 dB peak gain (the usual cookbook form).
class BandPass {
 public:
  BandPass(double hz, double q) {
    const double w = kTwoPi * hz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  double process(double x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds a mono value at frame `f` with a pan in [-1, 1]; frames past the end wrap when
// `wrap` is set (seamless loops) and are dropped otherwise.
inline void addAt(Buffer& out, int64_t f, double value, double pan, bool wrap = false) {
  const auto frames = static_cast<int64_t>(out.size() / 2);
  if (f < 0) return;
  if (f >= frames) {
    if (!wrap) return;
    f %= frames;
  }
  out[2 * f] += static_cast<float>(value * std::min(1.0, 1.0 - pan));
  out[2 * f + 1] += static_cast<float>(value * std::min(1.0, 1.0 + pan));
}

// Scales the buffer so its peak is `peak` when it is louder than that.
inline void limitPeak(Buffer& out, float peak) {
  float max = 0.0f;
  for (float v : out) max = std::max(max, std::abs(v));
  if (max > peak) {
    for (float& v : out) v *= peak / max;
  }
}

inline void fadeOut(Buffer& out, double seconds) {
  const auto frames = static_cast<int64_t>(out.size() / 2);
  const auto fade = std::min<int64_t>(frames, static_cast<int64_t>(seconds * kRate));
  for (int64_t i = 0; i < fade; ++i) {
    const auto f = frames - fade + i;
    const auto g = static_cast<float>(1.0 - static_cast<double>(i) / fade);
    out[2 * f] *= g;
    out[2 * f + 1] *= g;
  }
}

}  // namespace synth::dsp
