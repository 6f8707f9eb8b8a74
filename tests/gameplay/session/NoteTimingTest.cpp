// When each note of a whole chart meets the tap line, measured on the music clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/song/chart/LevelChart.h"
#include "tests/gameplay/session/SessionTestWorld.h"

namespace game {
namespace {

using testing::SessionWorld;

// One short player note per row, at the given chart times.
std::string chartAt(const std::vector<float>& times) {
  std::string text = "{\"bpm\": 120, \"num_note\": " + std::to_string(times.size()) +
                     ", \"min_length\": 0, \"track_1\": [{\"speed\": 1, \"notes\": [";
  for (size_t i = 0; i < times.size(); ++i) {
    const std::string t = std::to_string(times[i]);
    text += (i ? ",[" : "[");
    text += "{\"start_time\": " + t +
            ", \"length\": 0, \"mustHitSection\": true, \"note_id\": " + std::to_string(i % 4) +
            ", \"notes\": [{\"start_time\": " + t + "}]}]";
  }
  return text + "]}]}";
}

// Plays the chart on the fixture stage with a silent song and answers, per note (by spawn
// order), the music time at which it reached the tap line: the music time of the frame it got
// there, less the part of the way it had already gone past the line. `stallAt` makes one frame
// of `stall` seconds once the music has passed that time.
std::map<int, double> arrivals(const std::vector<float>& times, double stallAt = -1,
                               double stall = 0) {
  SessionWorld w;
  w.controller->OnStartAnimationDone();
  w.loadSong(8.0);
  MusicController& music = *w.controller->musicController;
  music.levelData = LevelChart::parse(chartAt(times), "timing");
  std::map<int, double> arrived;
  bool stalled = false;
  for (int frame = 0; frame < 60 * 12 && arrived.size() < times.size(); ++frame) {
    const float now = music.GetCurrentTimePlay();
    const bool stallNow = !stalled && stallAt >= 0 && now > stallAt;
    stalled = stalled || stallNow;
    w.frame(stallNow ? stall : testing::kFrame);
    const double heard = music.GetCurrentTimePlay();
    const float line = w.controller->TapLineY();
    for (const ObjectPool* pool : {&w.controller->boxSquarePool}) {
      for (const auto& object : pool->usedObjects()) {
        const BoxBase* box = object->getComponent<BoxBase>();
        if (box == nullptr || arrived.count(box->boxID) || box->WorldY() > line) continue;
        arrived[box->boxID] = heard - (line - box->WorldY()) / w.controller->boxSpeed;
      }
    }
  }
  EXPECT_EQ(arrived.size(), times.size()) << "every note reached the line";
  return arrived;
}

TEST(NoteTiming, EveryNoteMeetsTheLineAtItsChartTimePlusTheDelaysOnTheMusicClock) {
  // The lead-in is 1.25 s: the first four rows are released before the music starts.
  const std::vector<float> times = {0.0f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.5f, 3.1f, 4.0f, 5.5f};
  const auto arrived = arrivals(times);
  for (size_t i = 0; i < times.size(); ++i) {
    const auto it = arrived.find(static_cast<int>(i) + 1);
    ASSERT_NE(it, arrived.end()) << "note " << i;
    EXPECT_NEAR(it->second, times[i] + 0.225, 0.001) << "note at chart time " << times[i];
  }
}

TEST(NoteTiming, ALongFrameLeavesTheBoardOnTheMusicClock) {
  const std::vector<float> times = {1.6f, 2.0f, 2.4f, 3.0f, 3.6f, 4.2f};
  // Frames of half a second and of a whole second: the frame step is cut to a third of a
  // second, the music runs the whole frame.
  for (const double stall : {0.5, 1.0}) {
    const auto arrived = arrivals(times, 1.0, stall);
    for (size_t i = 0; i < times.size(); ++i) {
      const auto it = arrived.find(static_cast<int>(i) + 1);
      ASSERT_NE(it, arrived.end()) << "note " << i;
      EXPECT_NEAR(it->second, times[i] + 0.225, 0.001)
          << "stall " << stall << ", note at chart time " << times[i];
    }
  }
}

}  // namespace
}  // namespace game
