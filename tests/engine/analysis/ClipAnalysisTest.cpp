/*
 * Runs the clip analyzer on synthesised songs whose kick times are known and compares the tempo
 * and onsets it finds with them. The analysis works in the background, so the tests go through a
 * helper that polls until it is done and then takes the result. Silence, a null clip and an
 * analyzer destroyed early cover the edge cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/analysis/AubioClipAnalyzer.h"
#include "engine/audio/AudioClip.h"
#include "tools/synth/lib/Synth.h"

namespace engine {
namespace {

// A song from the synth tool: a kick on every beat from time 0.
std::shared_ptr<AudioClip> synthSong(double bpm, double seconds, uint32_t seed = 7) {
  auto tracks = synth::renderSong({bpm, seconds, seed});
  // Callers assert on the null pointer, so a failed render stops the test before any analysis.
  if (!tracks) return nullptr;
  return AudioClip::create("synth", synth::kRate, 2, std::move(tracks->instrumental));
}

ClipAnalysisResult analyseInBackground(std::shared_ptr<const AudioClip> clip) {
  AubioClipAnalyzer analyzer;
  auto analysis = analyzer.analyse(std::move(clip), 5.0f);
  // Waits up to 20000 sleeps of at least 1 ms, so a hung analysis fails after 20 seconds or more
  // instead of blocking in this loop for good.
  for (int i = 0; i < 20000 && !analysis->isDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(analysis->isDone());
  return analysis->result();
}

TEST(ClipAnalysis, FindsTheTempoAndAnOnsetAtEveryKick) {
  for (double bpm : {90.0, 120.0, 150.0}) {
    SCOPED_TRACE(bpm);
    auto clip = synthSong(bpm, 24);
    ASSERT_TRUE(clip);
    const ClipAnalysisResult result = analyseInBackground(clip);
    EXPECT_TRUE(result.error.empty()) << result.error;
    ASSERT_FALSE(result.beats.empty());
    EXPECT_NEAR(result.beats.front().bpm, bpm, 2.0) << "the first beat carries the clip's tempo";
    ASSERT_FALSE(result.onsets.empty());
    EXPECT_TRUE(std::is_sorted(result.onsets.begin(), result.onsets.end(),
                               [](auto& a, auto& b) { return a.time < b.time; }));

    // At 120 bpm a beat is 0.5 s, so kicks at 0.5, 1.0, 1.5 and so on are checked. The kick at
    // time 0 and those in the clip's last second are left out.
    const double beat = 60.0 / bpm;
    int kicks = 0, missed = 0;
    for (double kick = beat; kick < clip->length() - 1.0; kick += beat) {
      ++kicks;
      // Dereferencing the nearest onset relies on the non-empty assertion above, since min_element
      // returns end() for an empty range.
      const auto nearest = std::min_element(
          result.onsets.begin(), result.onsets.end(), [&](const auto& a, const auto& b) {
            return std::abs(a.time - kick) < std::abs(b.time - kick);
          });
      if (std::abs(nearest->time - kick) > 0.030) ++missed;
    }
    EXPECT_LT(result.onsets.size(), 2u * static_cast<size_t>(kicks)) << "a playable density";
    EXPECT_EQ(missed, 0) << "kicks without an onset within 30 ms, of " << kicks;
    for (const auto& onset : result.onsets) {
      EXPECT_GE(onset.length, 0.0f);
      EXPECT_LE(onset.time + onset.length, result.clipLength + 1e-3f);
    }
  }
}

TEST(ClipAnalysis, SilenceAndNoClipGiveEmptyResults) {
  auto silent = AudioClip::create("silence", 44100, 1, std::vector<float>(44100 * 3, 0.0f));
  ASSERT_TRUE(silent);
  const ClipAnalysisResult quiet = analyseInBackground(silent);
  EXPECT_TRUE(quiet.error.empty());
  EXPECT_TRUE(quiet.onsets.empty());
  EXPECT_TRUE(quiet.beats.empty());

  // Unlike silence, which succeeds with nothing found, a null clip finishes with an error text.
  const ClipAnalysisResult none = analyseInBackground(nullptr);
  EXPECT_FALSE(none.error.empty());
}

TEST(ClipAnalysis, AnAnalyzerGoingAwayStopsItsWork) {
  auto clip = synthSong(120, 60);
  ASSERT_TRUE(clip);
  // Lives outside the block so the handle can still be asked after the analyzer is gone.
  std::shared_ptr<ClipAnalysis> analysis;
  {
    AubioClipAnalyzer analyzer;
    analysis = analyzer.analyse(clip, 5.0f);
  }
  EXPECT_TRUE(analysis->isDone()) << "joined at destruction";
}

}  // namespace
}  // namespace engine
