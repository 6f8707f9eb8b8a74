/*
 * Checks that audio files become clips of interleaved float samples, both through the blocking
 * AudioClip::loadFromFile and through AudioClipLoad, which decodes on a worker thread. Inputs are
 * generated on the spot: sines written by libsndfile in several formats, then damaged or
 * mislabelled files. Expected values follow from the generator's settings, with tolerances for
 * lossy formats. Bad input must end in a null clip and an error, not in an exception or a crash.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoad.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::scratchDir;
using testing::sine;
using testing::writeSound;

// Root mean square, a loudness measure that does not depend on phase, so it still fits when a
// lossy codec shifts the signal. A full sine of amplitude A gives A divided by the square root of
// 2. The span must not be empty, since the sum is divided by its size.
double rms(std::span<const float> s) {
  double sum = 0.0;
  for (float v : s) sum += double{v} * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

// The temporary stream is closed at the end of the statement, so the file is complete on return.
// Binary mode keeps the bytes unchanged.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Polls a load without driving it, as the worker finishes by itself. After 10 seconds it returns
// false, so a stuck worker fails the test instead of hanging the run; the steady clock keeps that
// limit independent of changes to the system time.
bool waitDone(const AsyncOperation& op) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!op.isDone() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return op.isDone();
}

TEST(AudioClipTest, DecodesWavOggAndMp3) {
  struct Case {
    const char* file;
    int format;
    int rate;
    int channels;
    // Seconds of difference allowed. WAV keeps the exact frame count, while the lossy encoders may
    // pad or trim the ends.
    double lengthTolerance;
  };
  const Case cases[] = {
      {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 0.0},
      {"mono22k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.0},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.05},
      {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 0.05},
  };
  const auto dir = scratchDir("decode");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto samples = sine(1.5, c.rate, c.channels, 440.0, 0.5f);
    const auto path = (dir / c.file).string();
    ASSERT_TRUE(writeSound(path, c.format, c.rate, c.channels, samples));

    auto clip = AudioClip::loadFromFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    // The extra 1e-12 only absorbs floating-point rounding when the tolerance is 0.
    EXPECT_NEAR(clip->length(), 1.5, c.lengthTolerance + 1e-12);
    // Samples are interleaved, one value per channel per frame: 1.5 s of stereo at 44100 Hz is
    // 66150 frames and 132300 values.
    EXPECT_EQ(clip->samples().size(),
              static_cast<size_t>(clip->frameCount()) * static_cast<size_t>(c.channels));
    // Amplitude 0.5 gives about 0.354. This catches silence or wrong scaling without comparing
    // sample by sample.
    EXPECT_NEAR(rms(clip->samples()), 0.5 / std::sqrt(2.0), 0.03);
  }
}

TEST(AudioClipTest, WavDecodesSampleExact) {
  const auto dir = scratchDir("exact");
  const auto samples = sine(0.2, 44100, 2, 1000.0, 0.8f);
  const auto path = (dir / "exact.wav").string();
  // Float samples in a float WAV need no conversion or rounding, which is what allows exact
  // equality below.
  ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, samples));
  auto clip = AudioClip::loadFromFile(path);
  ASSERT_NE(clip, nullptr);
  // Must stop the test on a mismatch: the three-iterator std::equal reads as many values from the
  // clip as the first range holds.
  ASSERT_EQ(clip->samples().size(), samples.size());
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), clip->samples().begin()));
}

TEST(AudioClipTest, SurroundFileKeepsFrontPair) {
  const auto dir = scratchDir("surround");
  std::vector<float> samples;
  // Each channel has its own constant, so the checks below can tell a kept front pair from a
  // downmix, which would give other values.
  for (int f = 0; f < 100; ++f) samples.insert(samples.end(), {0.1f, 0.2f, 0.3f, 0.4f});
  const auto path = (dir / "quad.wav").string();
  ASSERT_TRUE(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 4, samples));
  auto clip = AudioClip::loadFromFile(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frameCount(), 100);
  EXPECT_FLOAT_EQ(clip->samples()[0], 0.1f);
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.2f);
}

TEST(AudioClipTest, BadFilesAreLoggedErrorsNotCrashes) {
  const auto dir = scratchDir("bad");
  writeBytes(dir / "garbage.mp3", std::string(4096, '\x5a'));
  writeBytes(dir / "truncated.wav", "RIFF\x24\x00\x00\x00WAVEfmt ");
  writeBytes(dir / "empty.ogg", "");
  // A well-formed file with zero frames. It decodes without error, so it needs a message of its
  // own.
  ASSERT_TRUE(
      writeSound((dir / "silent.wav").string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, {}));
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"garbage.mp3", "Cannot decode audio file"}, {"truncated.wav", "Cannot decode audio file"},
      {"empty.ogg", "Cannot decode audio file"},   {"silent.wav", "Audio file has no samples"},
      {"missing.mp3", "Audio file not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    LogCapture log;
    EXPECT_EQ(AudioClip::loadFromFile((dir / c.file).string()), nullptr);
    EXPECT_TRUE(log.contains(c.message));
    // The log has to name the file as well as the reason, or a bad asset could not be found from
    // the message.
    EXPECT_TRUE(log.contains(c.file));
  }
}

TEST(AudioClipTest, CreateRejectsInvalidFormats) {
  LogCapture log;
  // One broken rule per call: a rate of 0, three channels, a single sample that is not a whole
  // stereo frame, and no samples at all.
  EXPECT_EQ(AudioClip::create("a", 0, 2, {0.0f, 0.0f}), nullptr);
  EXPECT_EQ(AudioClip::create("b", 44100, 3, {0.0f, 0.0f, 0.0f}), nullptr);
  EXPECT_EQ(AudioClip::create("c", 44100, 2, {0.0f}), nullptr);
  EXPECT_EQ(AudioClip::create("d", 44100, 1, {}), nullptr);
  EXPECT_EQ(log.count("Invalid audio clip"), 4u);
  auto ok = AudioClip::create("e", 44100, 1, std::vector<float>(441, 0.0f));
  ASSERT_NE(ok, nullptr);
  // 441 mono frames at 44100 Hz are exactly 0.01 s.
  EXPECT_DOUBLE_EQ(ok->length(), 0.01);
}

TEST(AudioClipLoadTest, DecodesOnAWorkerAndReportsFailures) {
  const auto dir = scratchDir("async");
  const auto good = (dir / "song_Inst.mp3").string();
  ASSERT_TRUE(writeSound(good, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2,
                         sine(2.0, 44100, 2, 220.0, 0.3f)));
  writeBytes(dir / "broken.mp3", std::string(2048, '\x11'));

  AudioClipLoad load(good);
  // No error is set while the load is still running or after it has succeeded.
  EXPECT_TRUE(load.error().empty());
  ASSERT_TRUE(waitDone(load));
  ASSERT_NE(load.clip(), nullptr);
  EXPECT_FALSE(load.failed());
  EXPECT_EQ(load.clip()->name(), "song_Inst");
  EXPECT_NEAR(load.clip()->length(), 2.0, 0.05);

  LogCapture log;
  // No wait is needed here: the file's absence is noticed in the constructor, before any decoding.
  AudioClipLoad missing((dir / "none.mp3").string());
  EXPECT_TRUE(missing.isDone()) << "a missing file fails at creation";
  EXPECT_TRUE(missing.failed());
  EXPECT_EQ(missing.clip(), nullptr);

  AudioClipLoad broken((dir / "broken.mp3").string());
  ASSERT_TRUE(waitDone(broken));
  EXPECT_TRUE(broken.failed());
  EXPECT_EQ(broken.clip(), nullptr);
  // Progress reaches 1 on failure too, so a loading bar that waits for it does not stall on a
  // broken file.
  EXPECT_EQ(broken.progress(), 1.0f);
  EXPECT_TRUE(log.contains("broken.mp3"));
}

// A FLAC header names its length; a file that claims 2^32 frames must not have 34 GB reserved
// for it (an uncaught allocation failure on the worker ended the program).
TEST(AudioClipLoadTest, AHeaderThatClaimsFarMoreFramesThanTheFileHoldsDecodesWhatIsThere) {
  const auto dir = scratchDir("claims");
  const auto path = dir / "claims.flac";
  ASSERT_TRUE(writeSound(path.string(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2,
                         sine(0.1, 44100, 2, 440.0, 0.3f)));
  std::string bytes;
  {
    // The inner block closes the reader before the same file is rewritten.
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Confirms the signature, so that the fixed offsets used below really fall inside STREAMINFO,
  // which follows it.
  ASSERT_EQ(bytes.substr(0, 4), "fLaC");
  // STREAMINFO's 36-bit total sample count ends at byte 25: make it 2^32 - 1.
  bytes[21] = static_cast<char>(bytes[21] & 0xF0);
  // The count's top four bits are the low half of byte 21, cleared above while its upper half
  // belongs to another field. Bytes 22 to 25 set to 0xFF make 4,294,967,295 frames, about 27 hours
  // at 44100 Hz, against the 4410 frames really stored.
  for (int i = 22; i < 26; ++i) bytes[static_cast<size_t>(i)] = '\xff';
  writeBytes(path, bytes);

  AudioClipLoad load(path.string());
  ASSERT_TRUE(waitDone(load));
  // Either outcome is accepted, the real frames or an error that names the file, because the
  // decoder may reject the header. What must not happen is a crash or a clip of the claimed
  // length.
  if (load.clip()) {
    EXPECT_NEAR(load.clip()->length(), 0.1, 0.02) << "the frames the file really holds";
  } else {
    EXPECT_NE(load.error().find("claims.flac"), std::string::npos) << load.error();
  }
}

// The load leaves scope right after it is created, with no wait, so its destructor can run while
// the worker is still decoding. Five seconds of audio make that overlap likely.
TEST(AudioClipLoadTest, DestroyingAnUnfinishedLoadIsSafe) {
  const auto dir = scratchDir("abandon");
  const auto path = (dir / "long.ogg").string();
  ASSERT_TRUE(writeSound(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2,
                         sine(5.0, 44100, 2, 330.0, 0.3f)));
  { AudioClipLoad load(path); }
  SUCCEED();
}

}  // namespace
}  // namespace engine
