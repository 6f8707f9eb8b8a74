/*
 * Composes and renders whole pieces: a seeded song as two separate tracks, and a menu tune as one
 * looping buffer. Both check tempo and length, then walk the beats, turn scale degrees into notes,
 * call the instruments with start times in seconds and limit the peak last. In the song, note
 * choices and drum noise share one generator, so an added, removed or reordered draw changes what
 * follows for the same seed.
 */
#include "tools/synth/lib/Synth.h"

#include <array>

#include "engine/core/Log.h"
#include "tools/synth/lib/Instruments.h"

namespace synth {

namespace {

namespace in = instruments;

// Minor pentatonic degrees in semitones.
constexpr std::array<int, 5> kScale{0, 3, 5, 7, 10};

bool validTempo(double bpm, double seconds) {
  // The ranges are tested in negated form so that NaN, which fails each comparison, is rejected
  // too.
  if (!(bpm >= 30.0 && bpm <= 300.0) || !(seconds > 0.0 && seconds <= 1200.0)) {
    engine::logError("Bad tempo or length: {} bpm, {} s (allowed 30-300 bpm, up to 1200 s)", bpm,
                     seconds);
    return false;
  }
  return true;
}

int64_t framesFor(double seconds) { return static_cast<int64_t>(std::llround(seconds * kRate)); }

double scaleNote(int root, int degree) {
  // Division is floored so that negative degrees step down an octave: -1 gives octave -1 and index
  // 4, which is root - 12 + 10.
  const int octave = degree >= 0 ? degree / 5 : (degree - 4) / 5;
  const int index = degree - octave * 5;
  return root + 12 * octave + kScale[static_cast<size_t>(index)];
}

}  // namespace

std::optional<SongTracks> renderSong(const SongOptions& song) {
  if (!validTempo(song.bpm, song.seconds)) return std::nullopt;
  dsp::Rng rng(song.seed);
  const double beat = 60.0 / song.bpm;
  const int root = 38 + rng.below(8);  // D2 .. A2
  const auto frames = static_cast<size_t>(framesFor(song.seconds));
  SongTracks tracks{Buffer(frames * 2, 0.0f), Buffer(frames * 2, 0.0f)};

  // A four-bar progression of bass degrees, repeated; the melody walks the scale.
  std::array<int, 4> progression{};
  for (auto& degree : progression) degree = rng.below(5);
  int melody = 10 + rng.below(5);
  int vocal = 5 + rng.below(5);

  // The extra one covers a partial last beat. At 120 bpm and 30 s it gives 61, and the break below
  // drops beat 60, which would start at 30 s.
  const auto beats = static_cast<int>(song.seconds / beat) + 1;
  for (int b = 0; b < beats; ++b) {
    const double t = b * beat;
    if (t >= song.seconds) break;
    in::kick(tracks.instrumental, t, 0.9);
    if (b % 2 == 1) in::snare(tracks.instrumental, t, 0.35, rng);
    in::hat(tracks.instrumental, t + beat / 2, 0.25, rng);
    const int chord = progression[static_cast<size_t>((b / 4) % 4)];
    const int bassDegree = chord + (b % 4 == 3 ? rng.below(3) : 0);
    in::bass(tracks.instrumental, t, beat * 0.9, scaleNote(root, bassDegree), 0.22);
    for (int half = 0; half < 2; ++half) {
      // The melody steps by at most two degrees, and it moves before the rest is decided, so it
      // also wanders during rests.
      melody = std::clamp(melody + rng.below(5) - 2, 6, 16);
      if (rng.below(4) == 0) continue;  // rests keep the line from droning
      in::lead(tracks.instrumental, t + half * beat / 2, beat / 2, scaleNote(root, melody), 0.12,
               half == 0 ? -0.3 : 0.3);
    }
    // The voice sings two-beat notes on even beats, with breaths between phrases.
    if (b % 2 == 0 && (b / 2) % 4 != 3) {
      vocal = std::clamp(vocal + rng.below(5) - 2, 3, 12);
      in::voice(tracks.vocals, t, beat * 1.8, scaleNote(root + 12, vocal), rng.below(3), 0.5);
    }
  }
  // Each track is limited on its own, so their balance shifts if just one exceeds 0.9. Songs under
  // 2 s fade over a quarter of their length.
  for (auto* track : {&tracks.instrumental, &tracks.vocals}) {
    dsp::limitPeak(*track, 0.9f);
    dsp::fadeOut(*track, std::min(0.5, song.seconds / 4));
  }
  return tracks;
}

std::optional<Buffer> renderMenuLoop(double bpm, double seconds) {
  if (!validTempo(bpm, seconds)) return std::nullopt;
  const double beat = 60.0 / bpm;
  // Rounds to whole bars, at least one: 16 s at 100 bpm is 6.67 bars, so 7 bars or 28 beats, 16.8
  // s.
  const int beats = 4 * std::max(1, static_cast<int>(std::lround(seconds / beat / 4.0)));
  Buffer out(static_cast<size_t>(framesFor(beats * beat)) * 2, 0.0f);
  dsp::Rng rng(7);
  const int root = 45;  // A2
  constexpr std::array<int, 4> kChords{0, 3, 1, 4};
  for (int b = 0; b < beats; ++b) {
    const double t = b * beat;
    in::kick(out, t, b % 4 == 0 ? 0.6 : 0.35, true);
    in::hat(out, t + beat / 2, 0.12, rng, true);
    const int chord = kChords[static_cast<size_t>((b / 4) % 4)];
    if (b % 4 == 0) {
      for (int voiceDegree : {0, 2, 4}) {
        in::pad(out, t, beat * 4, scaleNote(root + 12, chord + voiceDegree), 0.08, true);
      }
    }
    in::lead(out, t, beat * 0.9, scaleNote(root + 24, chord + (b % 3)), 0.07, 0.2, true);
  }
  // There is no fade here, as it would leave a dip where the end meets the start.
  dsp::limitPeak(out, 0.8f);
  return out;
}

}  // namespace synth
