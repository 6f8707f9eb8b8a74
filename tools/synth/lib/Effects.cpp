/*
 * Renders short one-shot sounds into stereo float buffers, picked by a kind string. Each builder
 * allocates its full length as silence, then adds samples from its own formula or through the
 * one-note voices, so layers mix by summing. renderEffect matches the kind, calls the builder and
 * scales down a peak above 0.9. The noise generators start from fixed seeds, so a kind renders the
 * same samples on each call.
 */
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "tools/synth/lib/Instruments.h"
#include "tools/synth/lib/Synth.h"

namespace synth {

namespace {

namespace in = instruments;

// Keep these names in step with the comparisons in renderEffect: a name only here is listed but
// rejected, a name only there is playable but unlisted.
constexpr std::array<std::string_view, 6> kKinds{"blip", "click", "chime", "thud", "tick", "sting"};

// Rounds to whole frames before doubling, so the size stays even: 0.7 s gives 30870 frames, 61740
// floats.
Buffer silence(double seconds) {
  return Buffer(static_cast<size_t>(std::llround(seconds * kRate)) * 2, 0.0f);
}

Buffer blip() {
  Buffer out = silence(0.08);
  for (int64_t i = 0; i < static_cast<int64_t>(out.size() / 2); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double square = std::fmod(880.0 * t, 1.0) < 0.5 ? 1.0 : -1.0;
    dsp::addAt(out, i, 0.4 * square * dsp::percussive(t, 0.001, 0.02), 0.0);
  }
  return out;
}

Buffer click() {
  Buffer out = silence(0.02);
  dsp::Rng rng(3);
  for (int64_t i = 0; i < static_cast<int64_t>(out.size() / 2); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = 0.5 * std::sin(dsp::kTwoPi * 2000.0 * t) + 0.4 * rng.signedUnit();
    dsp::addAt(out, i, 0.7 * v * dsp::percussive(t, 0.0003, 0.002), 0.0);
  }
  return out;
}

Buffer chime() {
  Buffer out = silence(0.7);
  in::bell(out, 0.0, 88.0, 0.6, 0.35);  // E6
  in::bell(out, 0.09, 95.0, 0.6, 0.3);  // B6
  return out;
}

Buffer thud() {
  Buffer out = silence(0.3);
  dsp::Rng rng(5);
  double phase = 0.0;
  for (int64_t i = 0; i < static_cast<int64_t>(out.size() / 2); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch falls from 90 Hz towards 50 Hz. Summing the phase keeps the sine continuous while
    // its frequency changes.
    phase += dsp::kTwoPi * (50.0 + 40.0 * std::exp(-t / 0.04)) / kRate;
    const double v = std::sin(phase) + 0.15 * rng.signedUnit() * std::exp(-t / 0.01);
    dsp::addAt(out, i, 0.8 * v * dsp::percussive(t, 0.002, 0.07), 0.0);
  }
  return out;
}

Buffer tick() {
  Buffer out = silence(0.04);
  for (int64_t i = 0; i < static_cast<int64_t>(out.size() / 2); ++i) {
    const double t = static_cast<double>(i) / kRate;
    dsp::addAt(out, i, 0.6 * std::sin(dsp::kTwoPi * 1500.0 * t) * dsp::percussive(t, 0.0005, 0.006),
               0.0);
  }
  return out;
}

Buffer sting() {
  Buffer out = silence(1.6);
  // Falling minor line, the last note held: the sound of losing.
  in::lead(out, 0.0, 0.3, 67.0, 0.3, 0.0);   // G4
  in::lead(out, 0.28, 0.3, 63.0, 0.3, 0.0);  // Eb4
  in::lead(out, 0.56, 1.0, 60.0, 0.3, 0.0);  // C4
  in::bass(out, 0.56, 1.0, 36.0, 0.3);
  // The last notes end at 1.56 s, where the lead has decayed only to about a fifth. By then this
  // fade has come down to about 13%, which softens the cut.
  dsp::fadeOut(out, 0.3);
  return out;
}

}  // namespace

std::span<const std::string_view> effectKinds() { return kKinds; }

std::optional<Buffer> renderEffect(std::string_view kind) {
  Buffer out;
  if (kind == "blip") {
    out = blip();
  } else if (kind == "click") {
    out = click();
  } else if (kind == "chime") {
    out = chime();
  } else if (kind == "thud") {
    out = thud();
  } else if (kind == "tick") {
    out = tick();
  } else if (kind == "sting") {
    out = sting();
  } else {
    engine::logError("Unknown effect kind: {}", kind);
    return std::nullopt;
  }
  dsp::limitPeak(out, 0.9f);
  return out;
}

}  // namespace synth
