/*
 * Reads a chart document into a LevelChart and chooses between the texts on offer. readChart
 * checks the size, parses the text, fills the header fields and lets ChartTreeReader walk
 * "track_1" into segments, rows, groups and notes. Problems travel back as text instead of
 * exceptions, and whatever was read before one is kept. The constructor runs readChart on each
 * offered text until one yields segments, while parse handles a single given text; both report
 * through logProblem.
 */
#include "src/song/chart/LevelChart.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "src/song/chart/ChartJson.h"
#include "src/song/chart/ChartValue.h"

namespace game {
namespace {

using Json = nlohmann::json;

// The members of an object by key; a missing key reads as null.
class Members {
 public:
  // get_ref throws when the value is not an object, so callers test is_object first. Only a
  // reference is held, so the JSON tree must outlive this.
  explicit Members(const Json& object) : items_(object.get_ref<const Json::object_t&>()) {}

  const Json& operator[](std::string_view key) const {
    const auto found = items_.find(key);
    // May return a reference to missing_, which lives only as long as this Members does.
    return found == items_.end() ? missing_ : found->second;
  }

 private:
  const Json::object_t& items_;
  const Json missing_;
};

// Walks the parsed tree into the chart. A wrong kind stops the walk with a reason; a segment
// is kept only when all of its rows were read.
class ChartTreeReader {
 public:
  // Failure reasons are written into the caller's string, which must outlive the reader.
  explicit ChartTreeReader(std::string& error) : error_(error) {}

  bool readSegments(const Json& track, std::vector<ChartSegment>& out) {
    // A missing track is not an error; the chart simply ends up without segments.
    if (track.is_null()) return true;
    if (!track.is_array()) return fail("\"track_1\" is not an array");
    for (const Json& element : track.get_ref<const Json::array_t&>()) {
      // Filled as a local, so a segment that fails halfway is dropped while those already in `out`
      // stay.
      ChartSegment segment;
      if (!readSegment(element, segment)) return false;
      // Covers segments without "notes" as well as those whose rows were all skipped. A segment
      // with one unplayable row therefore adds one to both counters.
      if (segment.notes.empty()) {
        ++skippedSegments_;
        continue;
      }
      out.push_back(std::move(segment));
    }
    return true;
  }

  std::size_t skippedRows() const { return skippedRows_; }
  std::size_t skippedSegments() const { return skippedSegments_; }

 private:
  bool fail(std::string reason) {
    error_ = std::move(reason);
    return false;
  }

  bool readSegment(const Json& element, ChartSegment& segment) {
    if (!element.is_object()) return fail("a segment is not an object");
    const Members fields(element);
    segment.startTime = chartInt(fields["start_time"]);
    segment.endTime = chartInt(fields["end_time"]);
    // Read before the rows because each group takes a copy of it.
    segment.speed = chartFloat(fields["speed"]);
    segment.offsetTime = chartInt(fields["offset_time"]);
    segment.segmentName = fields["segment_name"];

    const Json& rows = fields["notes"];
    if (rows.is_null()) return true;
    if (!rows.is_array()) return fail("a segment's \"notes\" is not an array");
    const auto& rowItems = rows.get_ref<const Json::array_t&>();
    segment.notes.reserve(rowItems.size());
    for (const Json& rowElement : rowItems) {
      if (!rowElement.is_array()) return fail("a row is not an array");
      ChartRow row;
      const auto& groupItems = rowElement.get_ref<const Json::array_t&>();
      row.reserve(groupItems.size());
      for (const Json& groupElement : groupItems) {
        // The group is filled in place, which is sound because nothing is added to the row until
        // readGroup returns.
        ChartGroup& group = row.emplace_back();
        if (!readGroup(groupElement, segment.speed, group)) return false;
      }
      // Release reads the first note of the first group, so such a row cannot be played.
      if (row.empty() || row.front().notes.empty()) {
        // Only the first group matters: a row whose second group has no notes is kept.
        ++skippedRows_;
        continue;
      }
      segment.notes.push_back(std::move(row));
    }
    return true;
  }

  bool readGroup(const Json& element, float speed, ChartGroup& group) {
    if (!element.is_object()) return fail("a note group is not an object");
    group.speed = speed;
    for (const auto& [key, value] : element.get_ref<const Json::object_t&>()) {
      // Sorting by key length first means that a key is compared with at most two names. A new key
      // must go under the case of its exact length, or it will never match. Unknown keys are
      // ignored, and absent ones leave the defaults of ChartGroup.
      switch (key.size()) {
        case 3:
          if (key == "num") group.num = chartInt(value);
          break;
        case 5:
          if (key == "notes" && !readNotes(value, false, group.notes)) return false;
          break;
        case 6:
          if (key == "length") {
            group.length = chartFloat(value);
          } else if (key == "size_y") {
            group.sizeY = chartFloat(value);
          }
          break;
        case 7:
          if (key == "note_id") group.noteId = chartInt(value);
          break;
        case 10:
          if (key == "start_time") group.startTime = chartFloat(value);
          break;
        case 11:
          if (key == "extra_notes" && !readNotes(value, true, group.extraNotes)) return false;
          break;
        case 14:
          if (key == "mustHitSection") group.mustHitSection = chartBool(value);
          break;
        default:
          break;
      }
    }
    return true;
  }

  // Serves both lists of a group. A null list reads as empty, while any other kind that is not an
  // array stops the whole walk.
  bool readNotes(const Json& list, bool withOffset, std::vector<ChartNote>& out) {
    if (list.is_null()) return true;
    if (!list.is_array()) return fail("a group's note list is not an array");
    const auto& items = list.get_ref<const Json::array_t&>();
    out.reserve(items.size());
    for (const Json& element : items) {
      if (!element.is_object()) return fail("a note is not an object");
      ChartNote& note = out.emplace_back();
      for (const auto& [key, value] : element.get_ref<const Json::object_t&>()) {
        switch (key.size()) {
          case 3:
            if (key == "vol") note.vol = chartFloat(value);
            break;
          case 6:
            if (key == "length") note.length = chartFloat(value);
            break;
          case 7:
            if (key == "note_id") note.noteId = chartInt(value);
            break;
          case 10:
            if (key == "start_time") {
              note.startTime = chartFloat(value);
            } else if (key == "sub_size_y") {
              note.subSizeY = chartFloat(value);
            }
            break;
          case 11:
            // Only "extra_notes" entries take an offset; in "notes" the key is ignored and
            // offsetTime stays 0.
            if (withOffset && key == "offset_time") note.offsetTime = chartInt(value);
            break;
          default:
            break;
        }
      }
    }
    return true;
  }

  std::string& error_;
  std::size_t skippedRows_ = 0;
  std::size_t skippedSegments_ = 0;
};

std::int32_t starThreshold(const Members& root, std::string_view key, std::int32_t fallback) {
  const Json& value = root[key];
  // The fallback covers only a missing or null key. A threshold that is present but unreadable,
  // such as "abc", becomes 0 through chartInt.
  return value.is_null() ? fallback : chartInt(value);
}

// Reads a chart document; what went wrong (beyond skipped rows, which are logged here) goes to
// `problem` for the caller to log, empty when nothing did or the chart just has no notes.
LevelChart readChart(std::string_view text, std::string_view songId,
                     const ChartReadSettings& settings, std::string& problem) {
  LevelChart chart;
  // Tested before parsing, so an oversized text costs no parsing work. The chart returned has
  // default fields and no segments.
  if (text.size() > settings.maxTextBytes) {
    problem = std::to_string(text.size()) + " bytes is more than the limit of " +
              std::to_string(settings.maxTextBytes);
    return chart;
  }

  Json root;
  std::string error;
  if (!parseChartJson(text, settings.maxDepth, settings.maxValues, root, error)) {
    problem = "not a readable document: " + error;
    return chart;
  }
  // Needed before Members, whose constructor would throw on an array or a scalar.
  if (!root.is_object()) {
    problem = "the document is not a JSON object";
    return chart;
  }

  const Members top(root);
  chart.minLength = chartInt(top["min_length"]);
  chart.maxLength = chartInt(top["max_length"]);
  chart.mapId = songId;
  chart.chartSongName = chartText(top["songName"]);
  chart.chartSinger = chartText(top["singer"]);
  chart.noteCount = chartInt(top["num_note"]);
  chart.chartBpm = chartInt(top["bpm"]);
  chart.speedOffset = chartFloat(top["speed_offset"]);
  chart.scoreStar1 = starThreshold(top, "score_star_1", settings.defaultScoreStar1);
  chart.scoreStar2 = starThreshold(top, "score_star_2", settings.defaultScoreStar2);
  chart.scoreStar3 = starThreshold(top, "score_star_3", settings.defaultScoreStar3);

  ChartTreeReader reader(error);
  // Header fields and finished segments survive a failure here. If the third element is bad, the
  // chart keeps up to two segments and the problem text gives the number kept.
  if (!reader.readSegments(top["track_1"], chart.segments)) {
    problem =
        "reading stopped after " + std::to_string(chart.segments.size()) + " segments: " + error;
  }
  if (reader.skippedRows() > 0 || reader.skippedSegments() > 0) {
    engine::logWarning("Chart {}: skipped {} rows without a first note and {} empty segments",
                       songId, reader.skippedRows(), reader.skippedSegments());
  }
  return chart;
}

// The two lines are independent: a partly read chart logs only the error, an unreadable one logs
// both, and a valid chart without notes only the warning.
void logProblem(std::string_view songId, const LevelChart& chart, const std::string& problem) {
  if (!problem.empty()) engine::logError("Chart {}: {}", songId, problem);
  if (chart.segments.empty())
    engine::logWarning("Chart {}: the chart has no notes; the song plays without any", songId);
}

}  // namespace

LevelChart::LevelChart(std::string_view songId, std::string_view fileName,
                       const ChartSources& sources, int difficulty,
                       const ChartReadSettings& settings) {
  engine::logInfo("Load file name {}", fileName);
  // A broken or empty chart (a torn download, a full disk) must not shadow a sound one further
  // down; when none has notes, the most preferred one stays. A text passed over is logged once
  // the next is offered, so the line can name both.
  std::string passedOver;
  std::string lastProblem;
  const char* passedSource = nullptr;
  const bool taken =
      offerChartTexts(fileName, difficulty, sources, [&](std::string text, const char* source) {
        // Runs only when a further text is offered, so passedSource and passedOver still describe
        // the previous one.
        if (passedSource != nullptr)
          engine::logWarning("Chart {}: passed over the {} chart ({}); the {} one is tried",
                             fileName, passedSource, passedOver, source);
        std::string problem;
        LevelChart chart = readChart(text, songId, settings, problem);
        // Must be taken before the move below, which may leave `chart` without its segments. One
        // segment is enough, so a chart cut short by an error can still be chosen.
        const bool playable = !chart.segments.empty();
        // The first text is stored even without notes, so its header fields remain if nothing
        // better follows. Later texts replace it only when they have segments.
        if (playable || passedSource == nullptr) *this = std::move(chart);
        if (playable) {
          logProblem(songId, *this, problem);
          return true;
        }
        // Copies the problem before it is moved into lastProblem; the other order would lose the
        // reason.
        passedOver = problem.empty() ? "it has no notes" : problem;
        passedSource = source;
        lastProblem = std::move(problem);
        return false;
      });
  // Reached without a playable text. lastProblem belongs to the last text offered, as earlier ones
  // were named in the warnings above. When no text was offered at all, passedSource is null and
  // offerChartTexts has already logged why.
  if (!taken && passedSource != nullptr) logProblem(songId, *this, lastProblem);
}

// Has no other source to turn to, so the chart is returned as far as it could be read, possibly
// without segments.
LevelChart LevelChart::parse(std::string_view text, std::string_view songId,
                             const ChartReadSettings& settings) {
  std::string problem;
  LevelChart chart = readChart(text, songId, settings, problem);
  logProblem(songId, chart, problem);
  return chart;
}

}  // namespace game
