/*
 * Builds small videos with the fixtures, opens them through engine::VideoReader and checks the
 * stream data, the frames and the log lines. The bytes go in through share(), and open() answers a
 * reader, or null for a file it refuses. A reader is driven in a loop: decode() moves to the next
 * frame and writes its time until it answers false, and convert() writes that frame into a buffer
 * sized from pitch() times the height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoReader.h"
#include "tests/engine/video/VideoFixtures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the vector by value: a caller that still needs its bytes passes a copy, and a temporary is
// moved without one.
engine::VideoBytes share(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

TEST(VideoReader, DecodesEveryFrameAtItsTimeAndSeeksBack) {
  const Bytes file =
      videotest::makeVideo("count.mp4", {.width = 64, .height = 48, .frameRate = 24, .frames = 12});
  ASSERT_FALSE(file.empty());
  // Set up before open(), so the check for no lines at the end covers opening, decoding past the
  // last frame and seeking back.
  engine::LogCapture log(spdlog::level::warn);
  auto reader = engine::VideoReader::open(share(file), "count");
  ASSERT_NE(reader, nullptr);
  const engine::VideoInfo& info = reader->info();
  EXPECT_EQ(info.width, 64);
  EXPECT_EQ(info.height, 48);
  EXPECT_DOUBLE_EQ(info.frameRate, 24);
  EXPECT_NEAR(info.length, 0.5, 1e-3);
  EXPECT_EQ(info.codec, "mpeg4");

  std::vector<std::uint8_t> pixels(static_cast<size_t>(reader->pitch()) * 48);
  std::vector<double> times;
  std::vector<int> reds;
  double time = 0;
  while (reader->decode(time)) {
    reader->convert(pixels.data());
    times.push_back(time);
    // Half of pitch * 48 is pitch * 24, the first byte of row 24, so the sample is the leftmost
    // pixel at mid height.
    reds.push_back(videotest::redOf(&pixels[pixels.size() / 2]));
  }
  ASSERT_EQ(times.size(), 12u);
  for (size_t i = 0; i < times.size(); ++i)
    EXPECT_NEAR(times[i], static_cast<double>(i) / 24, 1e-9);
  // The clip's red rises from frame to frame, so sorted samples show that the frames came in
  // order. The bounds are loose because mpeg4 is lossy.
  EXPECT_LT(reds.front(), 30);
  EXPECT_GT(reds.back(), 225);
  EXPECT_TRUE(std::is_sorted(reds.begin(), reds.end()));

  // Back to the start after the end: the same frames again.
  ASSERT_TRUE(reader->seek(0));
  ASSERT_TRUE(reader->decode(time));
  EXPECT_DOUBLE_EQ(time, 0);
  EXPECT_TRUE(log.lines().empty());
}

// Overwrites each match in place and keeps the file's length, so offsets stored in the container
// still hold. The copy does not check lengths: the new text must not be longer than the old one,
// as with the two 7-character codec names below.
Bytes replaced(Bytes bytes, const std::string& from, const std::string& to) {
  auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  while (at != bytes.end()) {
    std::copy(to.begin(), to.end(), at);
    at = std::search(at + 1, bytes.end(), from.begin(), from.end());
  }
  return bytes;
}

// Every file the player must refuse, each with the reason its log line gives.
TEST(VideoReader, RefusesWhatItCannotPlayWithTheReason) {
  const Bytes good = videotest::makeVideo("good.mp4", {.width = 32, .height = 32, .frames = 6});
  ASSERT_FALSE(good.empty());
  Bytes garbage(4096);
  // A fixed byte pattern (7, 138, 13, ...), the same on every run.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 131 + 7);
  struct Case {
    const char* name;
    std::function<Bytes()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", [] { return Bytes{}; }, "the file is empty"},
      {"garbage", [&] { return garbage; }, "not a video file it can read"},
      // The index of an MP4 comes last: half a file has none.
      {"truncated", [&] { return Bytes(good.begin(), good.begin() + good.size() / 2); }, ""},
      {"unknown codec",
       [] {
         return replaced(
             videotest::makeVideo("unknown.mkv", {.width = 32, .height = 32, .frames = 2}),
             "V_MPEG4", "V_QQQQQ");
       },
       "an unknown codec"},
      {"codec not taken",
       [] {
         return videotest::makeVideo("ffv1.mkv",
                                     {.width = 32, .height = 32, .frames = 2, .codec = "ffv1"});
       },
       "the codec ffv1, which the player does not decode"},
      {"too wide",
       [] { return videotest::makeVideo("wide.mp4", {.width = 4112, .height = 16, .frames = 1}); },
       "a picture of 4112 x 16 px; the player takes 1 to 4096 px a side"},
      {"too fast",
       [] {
         return videotest::makeVideo("fast.mp4",
                                     {.width = 32, .height = 32, .frameRate = 1000, .frames = 4});
       },
       "1000 frames per second; the player takes 1 to 240"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = c.make();
    // A fixture that could not be made would come back empty and be refused for the wrong reason.
    if (std::string(c.name) != "empty") {
      ASSERT_FALSE(bytes.empty());
    }
    engine::LogCapture log;
    EXPECT_EQ(engine::VideoReader::open(share(bytes), c.name), nullptr);
    // The case name is also the title given to open(), so it appears in the line. With the empty
    // reason of "truncated" only the part up to the colon is asked for.
    EXPECT_TRUE(log.contains(std::string("Video '") + c.name + "' cannot be played: " + c.reason))
        << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_EQ(engine::VideoClip::fromFile(bytes, c.name), nullptr);
  }
}

// A file cut inside its frames (Matroska keeps its header first) plays what it has.
TEST(VideoReader, ACutFilePlaysTheFramesBeforeTheCut) {
  const Bytes whole = videotest::makeVideo("cut.mkv", {.width = 32, .height = 32, .frames = 30});
  ASSERT_FALSE(whole.empty());
  engine::LogCapture log;
  auto reader = engine::VideoReader::open(
      share(Bytes(whole.begin(), whole.begin() + whole.size() * 6 / 10)), "cut");
  ASSERT_NE(reader, nullptr);
  std::vector<std::uint8_t> pixels(static_cast<size_t>(reader->pitch()) * 32);
  int frames = 0;
  double time = 0;
  // At the cut decode() has to answer false, or this loop would not end.
  while (reader->decode(time)) {
    reader->convert(pixels.data());
    ++frames;
  }
  // How many frames fit in six tenths of the file depends on their coded sizes, so only the range
  // is checked.
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 30);
}

}  // namespace
