/*
 * Tests the synthesiser at three levels: rendered sample buffers, the command line that writes
 * them to files, and the file writer itself. Buffers are interleaved stereo floats, so one frame
 * is two samples; peak and energy turn them into numbers to compare. Written files are read back
 * with the engine's AudioClip, which ties the tool's output to what the engine can load. Failures
 * are checked by the result and the logged message together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/support/ScratchFolder.h"
#include "tools/synth/lib/AudioFileWriter.h"
#include "tools/synth/lib/Cli.h"
#include "tools/synth/lib/Synth.h"

namespace synth {
namespace {

// Covers both channels. An empty buffer gives 0, so the tests that ask for more than 0.1 also fail
// on silence or missing data.
float peak(const Buffer& b) {
  float m = 0.0f;
  for (float v : b) m = std::max(m, std::abs(v));
  return m;
}

// Mean square of the left channel over [start, start + length) seconds.
double energy(const Buffer& b, double start, double length) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  double sum = 0.0;
  // A window that runs past the buffer stops at its end, yet the sum is still divided by the full
  // count, so the missing part weighs as silence.
  for (size_t f = first; f < first + count && 2 * f < b.size(); ++f) sum += b[2 * f] * b[2 * f];
  return sum / static_cast<double>(count);
}

std::filesystem::path scratch(const std::string& name) {
  return testsupport::processFolder("scratch", name, false);
}

TEST(SynthSongTest, TracksHaveTheExactLengthAndKicksOnEveryBeat) {
  const SongOptions song{128.0, 12.0, 3};
  const auto tracks = renderSong(song);
  ASSERT_TRUE(tracks);
  const auto frames = static_cast<size_t>(12.0 * kRate);
  EXPECT_EQ(tracks->instrumental.size(), frames * 2);
  EXPECT_EQ(tracks->vocals.size(), frames * 2);
  EXPECT_LE(peak(tracks->instrumental), 1.0f);
  EXPECT_LE(peak(tracks->vocals), 1.0f);
  EXPECT_GT(peak(tracks->vocals), 0.1f);

  // Right after each beat is louder than just before the next one.
  const double beat = 60.0 / song.bpm;
  // At 128 bpm a beat lasts 0.46875 s, so 24 beats end at 11.25 s and every window lies inside the
  // 12 s track.
  for (int b = 0; b < 24; ++b) {
    SCOPED_TRACE(b);
    const double onBeat = energy(tracks->instrumental, b * beat, 0.03);
    // Starts 50 ms before the next beat and lasts 30 ms, so it closes 20 ms before that beat's
    // kick can add to it.
    const double beforeNext = energy(tracks->instrumental, (b + 1) * beat - 0.05, 0.03);
    EXPECT_GT(onBeat, 3.0 * beforeNext);
  }
}

TEST(SynthSongTest, SeedPicksTheTuneDeterministically) {
  const auto a = renderSong({100.0, 4.0, 1});
  const auto again = renderSong({100.0, 4.0, 1});
  const auto b = renderSong({100.0, 4.0, 2});
  ASSERT_TRUE(a && again && b);
  EXPECT_EQ(a->instrumental, again->instrumental);
  EXPECT_EQ(a->vocals, again->vocals);
  EXPECT_NE(a->instrumental, b->instrumental);
  EXPECT_NE(a->vocals, b->vocals);
  EXPECT_NE(a->instrumental, a->vocals);
}

TEST(SynthSongTest, RejectsBadTempoOrLength) {
  engine::LogCapture log;
  EXPECT_FALSE(renderSong({0.0, 10.0, 1}));
  EXPECT_FALSE(renderSong({120.0, -1.0, 1}));
  // NaN compares false with everything, so a check written only as `bpm <= 0` would miss it.
  EXPECT_FALSE(renderSong({std::nan(""), 10.0, 1}));
  EXPECT_FALSE(renderMenuLoop(120.0, 0.0));
  EXPECT_EQ(log.count("Bad tempo or length"), 4u);
}

TEST(SynthEffectTest, EveryKindIsShortAudibleAndInRange) {
  for (auto kind : effectKinds()) {
    SCOPED_TRACE(kind);
    const auto effect = renderEffect(kind);
    ASSERT_TRUE(effect);
    // Samples divided by 2 channels give frames, and frames divided by the rate give seconds.
    const double seconds = static_cast<double>(effect->size()) / 2 / kRate;
    EXPECT_GT(seconds, 0.005);
    EXPECT_LT(seconds, 2.0);
    EXPECT_GT(peak(*effect), 0.1f);
    EXPECT_LE(peak(*effect), 0.9f);
  }
  engine::LogCapture log;
  EXPECT_FALSE(renderEffect("kazoo"));
  EXPECT_TRUE(log.contains("Unknown effect kind: kazoo"));
}

TEST(SynthLoopTest, LengthIsWholeBarsAndTheSeamIsSmooth) {
  const auto loop = renderMenuLoop(100.0, 16.0);
  ASSERT_TRUE(loop);
  const auto frames = loop->size() / 2;
  // At 100 bpm a beat lasts 0.6 s, so the 16 s asked for are 26.67 beats, or 6.67 bars of four.
  // Whole bars make that 7 bars: 28 beats, 16.8 s.
  const double beats = static_cast<double>(frames) / kRate / 0.6;
  EXPECT_NEAR(beats, 28.0, 1e-3);
  // Wrapped tails: the sample after the seam continues the one before it.
  EXPECT_LT(std::abs((*loop)[0] - (*loop)[2 * (frames - 1)]), 0.05f);
}

TEST(SynthCliTest, WritesSongEffectAndLoopFilesTheEngineCanRead) {
  const auto dir = scratch("cli");
  EXPECT_EQ(runCli({"song", "--bpm", "120", "--seconds", "3", "--seed", "3", "--out", dir.string(),
                    "--name", "tune"}),
            0);
  EXPECT_EQ(runCli({"sfx", "--name", "confirmMenu", "--kind", "chime", "--out", dir.string()}), 0);
  EXPECT_EQ(
      runCli({"loop", "--bpm", "100", "--seconds", "4", "--out", (dir / "menu.ogg").string()}), 0);
  struct Case {
    const char* file;
    double length;
    double tolerance;
  };
  // The loop asks for 4 s, which is 1.67 bars at 100 bpm and becomes 2 bars: 8 beats of 0.6 s, 4.8
  // s. The MP3 and Ogg files get 50 ms of slack because lossy encoders work in blocks, while WAV
  // keeps the exact sample count.
  const Case cases[] = {
      {"tune_Inst.mp3", 3.0, 0.05},
      {"tune_Voices.mp3", 3.0, 0.05},
      {"confirmMenu.wav", 0.7, 1e-9},
      {"menu.ogg", 4.8, 0.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto clip = engine::AudioClip::loadFromFile((dir / c.file).string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), kRate);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), c.length, c.tolerance);
  }
}

TEST(SynthCliTest, BadCommandLinesFailWithUsage) {
  // In order: no command, an unknown command, a tempo that is no number, a missing --name, an
  // unknown effect kind, an unsupported format, and an option without its value.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"dance"},
      {"song", "--bpm", "fast", "--out", "x", "--name", "y"},
      {"song", "--bpm", "120", "--out", "x"},
      {"sfx", "--name", "a", "--kind", "kazoo", "--out", "x"},
      {"sfx", "--name", "a", "--kind", "blip", "--out", "x", "--format", "flac"},
      {"loop", "--bpm"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "<none>" : args[0]);
    engine::LogCapture log;
    EXPECT_EQ(runCli(args), 2);
    EXPECT_TRUE(log.contains("usage:"));
  }
}

TEST(AudioFileWriterTest, UnknownExtensionIsAnError) {
  engine::LogCapture log;
  // The writer goes by the file extension, so a valid buffer is still refused here.
  EXPECT_FALSE(writeAudioFile((scratch("writer") / "a.flac").string(), Buffer(100, 0.0f)));
  EXPECT_TRUE(log.contains("Unsupported audio file type"));
}

}  // namespace
}  // namespace synth
