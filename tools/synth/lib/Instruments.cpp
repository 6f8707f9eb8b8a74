/*
 * Synthesises single notes sample by sample and adds them to a shared stereo buffer, so notes
 * overlap by summing and the final level is left to the caller. Each voice turns its start into a
 * frame, measures t from the note's own beginning, shapes an oscillator or noise with an envelope
 * and passes the result to dsp::addAt, which pans it and wraps or drops frames past the end. The
 * noisy voices draw from the caller's generator, so they also advance its sequence.
 */
#include "tools/synth/lib/Instruments.h"

#include <array>

namespace synth::instruments {

using dsp::kTwoPi;

namespace {
// Rounds rather than truncates, so a product that lands just under a whole frame does not start
// the note one frame early.
int64_t frameOf(double seconds) { return static_cast<int64_t>(std::llround(seconds * kRate)); }
}  // namespace

void kick(Buffer& out, double start, double gain, bool wrap) {
  const int64_t first = frameOf(start);
  double phase = 0.0;
  for (int64_t i = 0; i < frameOf(0.35); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops from 135 Hz towards 45 Hz and is near 78 Hz after 0.03 s. The phase is
    // accumulated because the frequency differs at each sample.
    const double hz = 45.0 + 90.0 * std::exp(-t / 0.03);
    phase += kTwoPi * hz / kRate;
    dsp::addAt(out, first + i, gain * std::sin(phase) * dsp::percussive(t, 0.002, 0.12), 0.0, wrap);
  }
}

void snare(Buffer& out, double start, double gain, dsp::Rng& rng, bool wrap) {
  const int64_t first = frameOf(start);
  for (int64_t i = 0; i < frameOf(0.25); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double body = std::sin(kTwoPi * 185.0 * t) * dsp::percussive(t, 0.001, 0.05);
    // One draw per frame: a snare takes 11025 numbers from the shared generator, so adding or
    // removing one shifts the later choices of a caller that composes with it.
    const double noise = rng.signedUnit() * dsp::percussive(t, 0.001, 0.07);
    dsp::addAt(out, first + i, gain * (0.5 * body + 0.6 * noise), 0.05, wrap);
  }
}

void hat(Buffer& out, double start, double gain, dsp::Rng& rng, bool wrap) {
  const int64_t first = frameOf(start);
  double previous = 0.0;
  for (int64_t i = 0; i < frameOf(0.06); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The difference of two draws can approach 2 in size, so a hat can peak above its `gain`.
    const double n = rng.signedUnit();
    const double high = n - previous;  // crude high-pass keeps it bright
    previous = n;
    dsp::addAt(out, first + i, gain * high * dsp::percussive(t, 0.0005, 0.015), 0.3, wrap);
  }
}

void bass(Buffer& out, double start, double length, double note, double gain, bool wrap) {
  const int64_t first = frameOf(start);
  const double hz = dsp::midiToHz(note);
  for (int64_t i = 0; i < frameOf(length); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double p = kTwoPi * hz * t;
    const double tone = std::sin(p) + 0.4 * std::sin(2 * p) + 0.2 * std::sin(3 * p);
    // The level starts full and sinks towards 0.6 for a plucked start, while the 30 ms release
    // brings the end to zero without a click.
    dsp::addAt(out, first + i,
               gain * tone * dsp::held(t, length, 0.005, 0.03) * (0.6 + 0.4 * std::exp(-t / 0.15)),
               0.0, wrap);
  }
}

void lead(Buffer& out, double start, double length, double note, double gain, double pan,
          bool wrap) {
  const int64_t first = frameOf(start);
  const double hz = dsp::midiToHz(note);
  for (int64_t i = 0; i < frameOf(length); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double phase = std::fmod(hz * t, 1.0);
    // Phase 0 gives 1, 0.25 gives 0, 0.5 gives -1 and 0.75 gives 0 again.
    const double triangle = 4.0 * std::abs(phase - 0.5) - 1.0;
    dsp::addAt(out, first + i, gain * triangle * dsp::percussive(t, 0.004, length * 0.6), pan,
               wrap);
  }
}

void pad(Buffer& out, double start, double length, double note, double gain, bool wrap) {
  const int64_t first = frameOf(start);
  const double hz = dsp::midiToHz(note);
  for (int64_t i = 0; i < frameOf(length); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The second sine is 0.3% sharp, so the two drift in and out of phase: at 220 Hz they beat
    // about 0.66 times a second.
    const double tone = std::sin(kTwoPi * hz * t) + 0.5 * std::sin(kTwoPi * hz * 1.003 * t);
    dsp::addAt(out, first + i, gain * tone * dsp::held(t, length, length * 0.2, length * 0.3), 0.0,
               wrap);
  }
}

void voice(Buffer& out, double start, double length, double note, int vowel, double gain) {
  // Formant pairs of a few open vowels.
  static constexpr std::array<std::array<double, 2>, 3> kFormants{{
      {{800.0, 1200.0}},  // "a"
      {{400.0, 2000.0}},  // "e"
      {{450.0, 800.0}},   // "o"
  }};
  // The modulo keeps the index in range, so vowel 3 selects the first pair again.
  const auto& f = kFormants[static_cast<size_t>(vowel) % kFormants.size()];
  // The filters are local, so each note starts from a silent state and no ringing carries over
  // from the last one.
  dsp::BandPass first(f[0], 6.0);
  dsp::BandPass second(f[1], 8.0);
  const int64_t begin = frameOf(start);
  const double hz = dsp::midiToHz(note);
  double phase = 0.0;
  for (int64_t i = 0; i < frameOf(length); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The depth grows to 0.3 semitone either way over the first 0.3 s, so the note starts on pitch
    // before it wavers.
    const double vibrato =
        std::pow(2.0, 0.3 / 12.0 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3));
    phase = std::fmod(phase + hz * vibrato / kRate, 1.0);
    const double buzz = 2.0 * phase - 1.0;
    const double sung = first.process(buzz) + 0.6 * second.process(buzz);
    dsp::addAt(out, begin + i, gain * sung * dsp::held(t, length, 0.06, 0.12), -0.1);
  }
}

void bell(Buffer& out, double start, double note, double length, double gain) {
  const int64_t first = frameOf(start);
  const double hz = dsp::midiToHz(note);
  for (int64_t i = 0; i < frameOf(length); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The upper partials are not whole multiples of the note, which makes the tone metallic; the
    // highest dies first.
    const double tone = std::sin(kTwoPi * hz * t) + 0.4 * std::sin(kTwoPi * hz * 2.76 * t) +
                        0.2 * std::sin(kTwoPi * hz * 5.4 * t) * std::exp(-t / 0.05);
    // The decay alone would still be near 6% at the end, so the held envelope closes the last 20
    // ms to zero.
    dsp::addAt(
        out, first + i,
        gain * tone * dsp::percussive(t, 0.002, length * 0.35) * dsp::held(t, length, 0.0001, 0.02),
        0.0);
  }
}

}  // namespace synth::instruments
