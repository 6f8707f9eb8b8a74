#pragma once

#include <cstdint>

#include "tools/synth/lib/Dsp.h"

// One-note voices. Each adds a note starting at `start` seconds into `out`.
namespace synth::instruments {

void kick(Buffer& out, double start, double gain, bool wrap = false);
void snare(Buffer& out, double start, double gain, dsp::Rng& rng, bool wrap = false);
void hat(Buffer& out, double start, double gain, dsp::Rng& rng, bool wrap = false);
void bass(Buffer& out, double start, double length, double note, double gain, bool wrap = false);
void lead(Buffer& out, double start, double length, double note, double gain, double pan,
          bool wrap = false);
void pad(Buffer& out, double start, double length, double note, double gain, bool wrap = false);
// A sung vowel: a buzzing source with vibrato through two formant filters.
void voice(Buffer& out, double start, double length, double note, int vowel, double gain);
void bell(Buffer& out, double start, double note, double length, double gain);

}  // namespace synth::instruments
