/*
 * Generates a random but repeatable chart as JSON. Generator::run() walks the song in segments of
 * 16 beats and each segment in slots, letting dice decide which slots get a row; makeRow() picks
 * free lanes and makeGroup() writes the notes. The lane holds and the note count carry over
 * between segments, and document() wraps the finished track with totals. The draws share one
 * engine, so adding, removing or reordering one changes the charts that existing seeds produce.
 */
#include "tools/chartgen/lib/ChartGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "src/song/chart/ShortKeys.h"

namespace chartgen {
namespace {

using Json = nlohmann::ordered_json;

struct DifficultyStyle {
  // Slots are the grid that rows sit on: at 120 BPM, 2 per beat puts them 0.25 s apart and 4 per
  // beat 0.125 s.
  int slotsPerBeat;
  double longChance;
  double chordChance;
  std::array<double, 3> speeds;
  double speedOffset;
};

DifficultyStyle styleFor(int difficulty) {
  switch (difficulty) {
    case game::kChartDifficultyEasy:
      return {2, 0.10, 0.05, {1.0, 1.1, 1.2}, 0.0};
    case game::kChartDifficultyHard:
      return {4, 0.20, 0.15, {1.2, 1.5, 1.8}, 0.4};
    // Normal and any unknown difficulty share this style.
    default:
      return {2, 0.15, 0.10, {1.1, 1.25, 1.4}, 0.2};
  }
}

// The standard fixes mt19937_64's sequence but not the distributions', so draw by hand to keep
// charts identical everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  // The shift keeps the top 53 bits, as many as a double holds exactly, and scaling by 2^-53 gives
  // a value from 0 up to but not including 1. below() therefore stays under `count`.
  double chance() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  int below(int count) { return static_cast<int>(chance() * count); }

 private:
  std::mt19937_64 engine_;
};

// Rounds to whole milliseconds but stays in seconds: 1.23456 becomes 1.235.
double toMilliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

constexpr int kLanes = 4;
constexpr int kBeatsPerSegment = 16;

class Generator {
 public:
  explicit Generator(const ChartGenOptions& options)
      : options_(options), style_(styleFor(options.difficulty)), dice_(options.seed) {}

  Json run() {
    const double beat = 60.0 / options_.bpm;
    const double slot = beat / style_.slotsPerBeat;
    // A row holds 1 + chordChance notes on average, so dividing by that aims at the asked notes
    // per second. At 120 BPM on normal, density 4 gives 4 * 0.25 / 1.1, about 0.91. The cap means
    // that higher densities stop adding rows.
    const double rowChance = std::min(1.0, options_.density * slot / (1.0 + style_.chordChance));
    const double segmentSeconds = beat * kBeatsPerSegment;

    Json track = Json::array();
    bool playerSide = false;
    int speedIndex = 0;
    // Times are multiplied from the index rather than summed, so rounding errors do not build up
    // over a long song.
    for (int index = 0; index * segmentSeconds < options_.seconds && !full(); ++index) {
      // Sides mostly alternate, as a duet does, with the odd repeat.
      if (index > 0 && dice_.chance() >= 0.2) playerSide = !playerSide;
      const double start = index * segmentSeconds;
      const double end = std::min(options_.seconds, start + segmentSeconds);
      // The speed changes between most segments, never to the same value.
      if (index > 0 && dice_.chance() < 0.6) speedIndex = (speedIndex + 1 + dice_.below(2)) % 3;
      const double speed = style_.speeds[static_cast<std::size_t>(speedIndex)];

      Json rows = Json::array();
      for (int step = 0; start + step * slot < end && !full(); ++step) {
        const double t = start + step * slot;
        if (dice_.chance() >= rowChance) continue;
        Json row = makeRow(t, beat, slot, playerSide);
        // A row comes back empty when long notes hold all lanes.
        if (!row.empty()) rows.push_back(std::move(row));
      }
      // A segment without notes is left out, but its index still counts, so section numbers may
      // skip.
      if (rows.empty()) continue;

      Json segment;
      // Segment times are whole milliseconds, whereas the notes inside carry seconds.
      segment[key("start_time")] = static_cast<std::int64_t>(std::lround(start * 1000.0));
      segment["end_time"] = static_cast<std::int64_t>(std::lround(end * 1000.0));
      segment["speed"] = speed;
      segment["offset_time"] = 0;
      segment["segment_name"] = "section " + std::to_string(index + 1);
      segment[key("notes")] = std::move(rows);
      track.push_back(std::move(segment));
    }
    return document(std::move(track));
  }

 private:
  // A limit of 0 means none. It is tested before each note, so a chord can be cut to one note at
  // the limit.
  bool full() const { return options_.maxNotes > 0 && noteCount_ >= options_.maxNotes; }

  // Picks the short or long spelling of a key. Keys written without this call, such as "end_time"
  // and "speed", are the same in both modes.
  std::string key(std::string_view longKey) const {
    return std::string(options_.shortKeys ? game::shortKeyFor(longKey) : longKey);
  }

  Json makeRow(double t, double beat, double slot, bool playerSide) {
    std::vector<int> free;
    for (int lane = 0; lane < kLanes; ++lane) {
      if (heldUntil_[static_cast<std::size_t>(lane)] <= t) free.push_back(lane);
    }
    const int wanted = dice_.chance() < style_.chordChance ? 2 : 1;
    Json row = Json::array();
    for (int n = 0; n < wanted && !free.empty() && !full(); ++n) {
      const auto pick = free.begin() + dice_.below(static_cast<int>(free.size()));
      const int lane = *pick;
      // Removing the lane keeps the second note of a chord off it.
      free.erase(pick);
      const double length = dice_.chance() < style_.longChance ? beat * (1 + dice_.below(2)) : 0.0;
      // The extra slot leaves a gap after a long note: at 120 BPM on normal, one beat from t = 2.0
      // holds the lane until 2.75. This outlasts the segment, so a hold can block its lane in the
      // next one.
      heldUntil_[static_cast<std::size_t>(lane)] = t + length + slot;
      row.push_back(makeGroup(toMilliseconds(t), toMilliseconds(length), lane, playerSide));
      ++noteCount_;
    }
    return row;
  }

  Json makeGroup(double time, double length, int lane, bool playerSide) const {
    Json note;
    note[key("note_id")] = lane;
    note[key("start_time")] = time;
    note["vol"] = 1.0;
    note[key("length")] = length;
    note[key("sub_size_y")] = 0.0;

    Json group;
    group[key("num")] = 1;
    group[key("note_id")] = lane;
    group[key("mustHitSection")] = playerSide;
    group[key("length")] = length;
    group[key("size_y")] = 1.0;
    group[key("start_time")] = time;
    group[key("notes")] = Json::array({std::move(note)});
    group[key("extra_notes")] = Json::array();
    return group;
  }

  Json document(Json track) const {
    Json doc;
    doc[key("min_length")] = 0;
    doc[key("max_length")] = static_cast<std::int64_t>(std::ceil(options_.seconds));
    doc["songName"] = options_.songName;
    doc[key("singer")] = options_.singer;
    // Needs the final count, so document() runs after the last segment.
    doc[key("num_note")] = noteCount_;
    doc["bpm"] = static_cast<std::int64_t>(std::lround(options_.bpm));
    doc["speed_offset"] = style_.speedOffset;
    doc["score_star_1"] = noteCount_ * 40;
    doc["score_star_2"] = noteCount_ * 70;
    doc["score_star_3"] = noteCount_ * 90;
    doc[key("track_1")] = std::move(track);
    return doc;
  }

  // A reference, so the options must outlive the generator; generateChart() uses it within a
  // single expression.
  const ChartGenOptions& options_;
  DifficultyStyle style_;
  Dice dice_;
  std::array<double, kLanes> heldUntil_{};
  std::int64_t noteCount_ = 0;
};

}  // namespace

nlohmann::ordered_json generateChart(const ChartGenOptions& options) {
  return Generator(options).run();
}

std::string generateChartText(const ChartGenOptions& options) {
  return generateChart(options).dump();
}

}  // namespace chartgen
