/*
 * Feeds chart text to LevelChart::parse and checks the records that come out and the log lines
 * left behind. The tests cover defaults, a full document, the short spelling of the keys, and
 * input that is damaged, too large or too deep. Two outcomes are kept apart: a document that
 * cannot be accepted gives a wholly empty chart without an id, while a fault inside the track
 * keeps what was read before it. A LogCapture has to exist before the parse whose messages it
 * checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "src/song/chart/LevelChart.h"

namespace game {
namespace {

struct TopLevelCase {
  const char* name;
  const char* json;
  std::int32_t star1, star2, star3;
  float speedOffset;
  std::size_t segments;
};

TEST(LevelChartParseTest, TopLevelDefaults) {
  // A star score that is absent or null takes its default, 10, 20 or 1000, but a written 0 stays
  // 0. The choice therefore rests on whether a value is given, not on whether it is zero.
  const TopLevelCase cases[] = {
      {"first star only", R"({"score_star_1": 5})", 5, 20, 1000, 0.0f, 0},
      {"third star only", R"({"score_star_3": 3000})", 10, 20, 3000, 0.0f, 0},
      {"null star takes default", R"({"score_star_2": null})", 10, 20, 1000, 0.0f, 0},
      {"zero star is kept", R"({"score_star_2": 0})", 10, 0, 1000, 0.0f, 0},
      {"speed offset read", R"({"speed_offset": 1.25})", 10, 20, 1000, 1.25f, 0},
      {"empty track", R"({"track_1": []})", 10, 20, 1000, 0.0f, 0},
      {"null track", R"({"track_1": null})", 10, 20, 1000, 0.0f, 0},
  };
  for (const auto& c : cases) {
    const LevelChart chart = LevelChart::parse(c.json, "song");
    EXPECT_EQ(chart.scoreStar1, c.star1) << c.name;
    EXPECT_EQ(chart.scoreStar2, c.star2) << c.name;
    EXPECT_EQ(chart.scoreStar3, c.star3) << c.name;
    EXPECT_FLOAT_EQ(chart.speedOffset, c.speedOffset) << c.name;
    EXPECT_EQ(chart.segments.size(), c.segments) << c.name;
    EXPECT_EQ(chart.mapId, "song") << c.name;
  }
}

TEST(LevelChartParseTest, StarDefaultsComeFromTheSettings) {
  ChartReadSettings settings;
  settings.defaultScoreStar1 = 1;
  settings.defaultScoreStar2 = 2;
  settings.defaultScoreStar3 = 3;
  const LevelChart chart = LevelChart::parse("{}", "s", settings);
  EXPECT_EQ(chart.scoreStar1, 1);
  EXPECT_EQ(chart.scoreStar2, 2);
  EXPECT_EQ(chart.scoreStar3, 3);
}

// Shared by several tests, which rely on its two segments and on its nesting of exactly eight
// levels down to a note. It mixes value forms on purpose of the checks: fractions in whole-number
// fields, a count written as text, and mustHitSection as both 0 and "false".
constexpr const char* kLongChart = R"({
  "min_length": 2.9, "max_length": 120, "songName": "Love1", "singer": "Ana \u00e1",
  "num_note": "3", "bpm": 128.6, "speed_offset": 0.5, "score_star_1": 100,
  "track_1": [
    {"start_time": 12.7, "end_time": -3.9, "speed": 1.5, "offset_time": 4,
     "segment_name": {"label": "intro", "n": [1, 2]},
     "notes": [
       [{"num": 1, "note_id": 2, "mustHitSection": 0, "length": 0.5, "size_y": 1.6,
         "start_time": 1.25,
         "notes": [{"note_id": 2, "start_time": 1.25, "vol": 0.8, "length": 0.5,
                    "sub_size_y": 0.1, "offset_time": 9}],
         "extra_notes": [{"note_id": 5, "start_time": 1.5, "vol": 1, "length": 0,
                          "sub_size_y": 0, "offset_time": 7}]},
        {"num": 1, "note_id": 3, "mustHitSection": "false", "start_time": 1.25,
         "notes": [{"note_id": 3}]}]
     ]},
    {"speed": 2, "notes": [[{"note_id": 1, "start_time": 4, "notes": [{"note_id": 1}]}]]}
  ]})";

TEST(LevelChartParseTest, ReadsEveryLevelOfTheDocument) {
  const LevelChart chart = LevelChart::parse(kLongChart, "love");
  // Whole-number fields drop the fraction toward zero: 2.9 becomes 2 here, and the end time -3.9
  // below becomes -3, not -4.
  EXPECT_EQ(chart.minLength, 2);
  EXPECT_EQ(chart.maxLength, 120);
  EXPECT_EQ(chart.chartSongName, "Love1");
  EXPECT_EQ(chart.chartSinger, "Ana \xC3\xA1");
  EXPECT_EQ(chart.noteCount, 3);
  EXPECT_EQ(chart.chartBpm, 128);
  EXPECT_FLOAT_EQ(chart.speedOffset, 0.5f);
  EXPECT_EQ(chart.scoreStar1, 100);

  // ASSERT stops the test on a wrong size, which keeps the indexing below within bounds.
  ASSERT_EQ(chart.segments.size(), 2u);
  const ChartSegment& first = chart.segments[0];
  EXPECT_EQ(first.startTime, 12);
  EXPECT_EQ(first.endTime, -3);
  EXPECT_FLOAT_EQ(first.speed, 1.5f);
  EXPECT_EQ(first.offsetTime, 4);
  // The segment name is kept as a JSON value of whatever shape it had, here an object.
  EXPECT_EQ(first.segmentName, nlohmann::json::parse(R"({"label": "intro", "n": [1, 2]})"));
  ASSERT_EQ(first.notes.size(), 1u);
  ASSERT_EQ(first.notes[0].size(), 2u);

  const ChartGroup& group = first.notes[0][0];
  EXPECT_EQ(group.num, 1);
  EXPECT_EQ(group.noteId, 2);
  EXPECT_TRUE(group.mustHitSection);  // 0 is a non-empty value
  EXPECT_FLOAT_EQ(group.length, 0.5f);
  EXPECT_FLOAT_EQ(group.sizeY, 1.6f);
  EXPECT_FLOAT_EQ(group.startTime, 1.25f);
  // The group has no speed of its own in the document; it takes the 1.5 of its segment, as the
  // group in the second segment takes 2.
  EXPECT_FLOAT_EQ(group.speed, 1.5f);
  ASSERT_EQ(group.notes.size(), 1u);
  EXPECT_EQ(group.notes[0].noteId, 2);
  EXPECT_FLOAT_EQ(group.notes[0].vol, 0.8f);
  EXPECT_FLOAT_EQ(group.notes[0].subSizeY, 0.1f);
  EXPECT_EQ(group.notes[0].offsetTime, 0);  // only extra notes carry an offset
  ASSERT_EQ(group.extraNotes.size(), 1u);
  EXPECT_EQ(group.extraNotes[0].noteId, 5);
  EXPECT_EQ(group.extraNotes[0].offsetTime, 7);
  EXPECT_FALSE(group.notes[0].isScheduled);

  // The text "false" is false, although the number 0 in the group before it is true.
  EXPECT_FALSE(first.notes[0][1].mustHitSection);
  EXPECT_FLOAT_EQ(first.notes[0][1].length, 0.0f);
  EXPECT_FLOAT_EQ(chart.segments[1].notes[0][0].speed, 2.0f);
  EXPECT_TRUE(chart.segments[1].segmentName.is_null());
}

// Compares two charts level by level. ASSERT guards each size before the indexing that depends on
// it; it leaves only this helper, not the calling test, and needs a void function. Floats are
// compared exactly, which holds because both charts are read from the same numerals.
void expectSameChart(const LevelChart& a, const LevelChart& b) {
  EXPECT_EQ(a.minLength, b.minLength);
  EXPECT_EQ(a.maxLength, b.maxLength);
  EXPECT_EQ(a.noteCount, b.noteCount);
  EXPECT_EQ(a.chartBpm, b.chartBpm);
  EXPECT_EQ(a.chartSongName, b.chartSongName);
  EXPECT_EQ(a.chartSinger, b.chartSinger);
  EXPECT_EQ(a.scoreStar1, b.scoreStar1);
  ASSERT_EQ(a.segments.size(), b.segments.size());
  for (std::size_t s = 0; s < a.segments.size(); ++s) {
    const auto& rowsA = a.segments[s].notes;
    const auto& rowsB = b.segments[s].notes;
    EXPECT_EQ(a.segments[s].segmentName, b.segments[s].segmentName);
    ASSERT_EQ(rowsA.size(), rowsB.size());
    for (std::size_t r = 0; r < rowsA.size(); ++r) {
      ASSERT_EQ(rowsA[r].size(), rowsB[r].size());
      for (std::size_t g = 0; g < rowsA[r].size(); ++g) {
        const ChartGroup& ga = rowsA[r][g];
        const ChartGroup& gb = rowsB[r][g];
        EXPECT_EQ(ga.num, gb.num);
        EXPECT_EQ(ga.noteId, gb.noteId);
        EXPECT_EQ(ga.mustHitSection, gb.mustHitSection);
        EXPECT_EQ(ga.length, gb.length);
        EXPECT_EQ(ga.sizeY, gb.sizeY);
        EXPECT_EQ(ga.startTime, gb.startTime);
        ASSERT_EQ(ga.notes.size(), gb.notes.size());
        ASSERT_EQ(ga.extraNotes.size(), gb.extraNotes.size());
        for (std::size_t n = 0; n < ga.notes.size(); ++n) {
          EXPECT_EQ(ga.notes[n].noteId, gb.notes[n].noteId);
          EXPECT_EQ(ga.notes[n].startTime, gb.notes[n].startTime);
          EXPECT_EQ(ga.notes[n].length, gb.notes[n].length);
          EXPECT_EQ(ga.notes[n].subSizeY, gb.notes[n].subSizeY);
        }
        for (std::size_t n = 0; n < ga.extraNotes.size(); ++n) {
          EXPECT_EQ(ga.extraNotes[n].offsetTime, gb.extraNotes[n].offsetTime);
        }
      }
    }
  }
}

TEST(LevelChartShortKeyTest, ShortFormReadsLikeLongForm) {
  // The same document as kLongChart with short keys, so a change to one needs the same change in
  // the other. One short key can serve several levels: "b1" is the start time of a segment, a
  // group and a note, and "o1" is the note list of a segment and of a group. Keys such as "bpm"
  // and "speed" keep their long form.
  constexpr const char* kShortChart = R"({
    "c1": 2.9, "d1": 120, "songName": "Love1", "a1": "Ana \u00e1",
    "e1": "3", "bpm": 128.6, "speed_offset": 0.5, "score_star_1": 100,
    "g1": [
      {"b1": 12.7, "end_time": -3.9, "speed": 1.5, "offset_time": 4,
       "segment_name": {"label": "intro", "n": [1, 2]},
       "o1": [
         [{"p1": 1, "h1": 2, "f1": 0, "n1": 0.5, "k1": 1.6, "b1": 1.25,
           "o1": [{"h1": 2, "b1": 1.25, "vol": 0.8, "n1": 0.5, "i1": 0.1, "offset_time": 9}],
           "l1": [{"h1": 5, "b1": 1.5, "vol": 1, "n1": 0, "i1": 0, "offset_time": 7}]},
          {"p1": 1, "h1": 3, "f1": "false", "b1": 1.25, "o1": [{"h1": 3}]}]
       ]},
      {"speed": 2, "o1": [[{"h1": 1, "b1": 4, "o1": [{"h1": 1}]}]]}
    ]})";
  expectSameChart(LevelChart::parse(kShortChart, "love"), LevelChart::parse(kLongChart, "love"));
}

// Only whole object keys are renamed: text inside values, escapes and keys that merely
// contain a short key survive.
TEST(LevelChartShortKeyTest, ValuesAndEscapesAreNotRewritten) {
  engine::LogCapture log;
  const LevelChart chart = LevelChart::parse(
      R"({"a1": "a1", "songName": "Love1 \u00e1 \u00e1", "xa1": 1, "e1": 4, "bpm": 1.2e1,
          "g1": [{"segment_name": "b1", "o1": [[{"h1": 2, "o1": [{"h1": 2}]}]]}]})",
      "love");
  EXPECT_EQ(chart.chartSinger, "a1");
  EXPECT_EQ(chart.chartSongName, "Love1 \xC3\xA1 \xC3\xA1");
  EXPECT_EQ(chart.noteCount, 4);
  EXPECT_EQ(chart.chartBpm, 12);  // an exponent holds "e1" too
  ASSERT_EQ(chart.segments.size(), 1u);
  EXPECT_EQ(chart.segments[0].segmentName, "b1");
  EXPECT_EQ(chart.segments[0].notes[0][0].noteId, 2);
  // The unknown key "xa1" is passed over without a message.
  EXPECT_TRUE(log.lines().empty());
}

TEST(LevelChartShortKeyTest, ShortKeyAfterItsLongFormWins) {
  // Both keys stand for the same field, so the one that comes later in the text decides.
  const LevelChart chart = LevelChart::parse(R"({"singer": "long", "a1": "short"})");
  EXPECT_EQ(chart.chartSinger, "short");
}

// Two playable segments with `third` after them, and top-level values on both sides.
std::string threeSegments(const std::string& third) {
  // `third` is pasted in as raw JSON, so a caller can pass any kind of value, even a bare string.
  // The values after the track show that reading goes on at the top level once the track has
  // stopped.
  const std::string good = R"({"notes": [[{"note_id": 1, "notes": [{"note_id": 1}]}]]})";
  return R"({"bpm": 100, "track_1": [)" + good + "," + good + "," + third +
         R"(], "num_note": 9, "score_star_3": 7})";
}

TEST(LevelChartFailureTest, WrongKindKeepsEarlierSegmentsAndTopLevelValues) {
  // Each case puts a wrong kind at a different level, from a single note up to the segment itself.
  // In the second case the ordinary note list is valid, since an empty object counts as a note, so
  // the failure comes from the extra notes.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"notes": [[{"note_id": 1, "notes": [5]}]]})", "a note is not an object"},
      {R"({"notes": [[{"note_id": 1, "notes": [{}], "extra_notes": ["x"]}]]})",
       "a note is not an object"},
      {R"({"notes": [[7]]})", "a note group is not an object"},
      {R"({"notes": [{"a": 1}]})", "a row is not an array"},
      {R"({"notes": 3})", "a segment's \"notes\" is not an array"},
      {R"({"notes": [[{"notes": "x"}]]})", "a group's note list is not an array"},
      {R"("segment")", "a segment is not an object"},
  };
  for (const auto& [third, reason] : cases) {
    engine::LogCapture log;
    const LevelChart chart = LevelChart::parse(threeSegments(third), "bad");
    // The broken segment is dropped whole, and the two before it stay.
    EXPECT_EQ(chart.segments.size(), 2u) << third;
    EXPECT_EQ(chart.chartBpm, 100) << third;
    EXPECT_EQ(chart.noteCount, 9) << third;
    EXPECT_EQ(chart.scoreStar3, 7) << third;
    EXPECT_EQ(chart.mapId, "bad") << third;
    EXPECT_TRUE(log.contains("Chart bad: reading stopped after 2 segments")) << third;
    EXPECT_TRUE(log.contains(reason)) << third;
  }
}

TEST(LevelChartFailureTest, TrackThatIsNotAnArrayKeepsTopLevelValues) {
  engine::LogCapture log;
  const LevelChart chart = LevelChart::parse(R"({"bpm": 90, "track_1": {"a": 1}})", "t");
  EXPECT_EQ(chart.chartBpm, 90);
  EXPECT_TRUE(chart.segments.empty());
  EXPECT_TRUE(log.contains("\"track_1\" is not an array"));
}

TEST(LevelChartFailureTest, UnreadableDocumentsGiveAnEmptyChart) {
  // The brackets are balanced, so this is valid JSON and only the depth limit can refuse it.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // Besides cut-off and trailing text, a number too large for a double (1e999) and a byte that is
  // not valid UTF-8 make the whole document unreadable. The last two cases are valid JSON but not
  // objects, so they give a different reason.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a readable document"},
      {"{\"bpm\": 120", "not a readable document"},
      {"{\"bpm\": 120} trailing", "not a readable document"},
      {"{\"bpm\": 1e999}", "not a readable document"},
      {"{\"bpm\": \"\xff\"}", "not a readable document"},
      {R"({"bpm": 120, "segment_name": )" + deep + "}", "nests deeper than 64 levels"},
      {"[1, 2]", "the document is not a JSON object"},
      {"42", "the document is not a JSON object"},
  };
  for (const auto& [text, reason] : cases) {
    engine::LogCapture log;
    const LevelChart chart = LevelChart::parse(text, "x");
    EXPECT_EQ(chart.chartBpm, 0) << text;
    EXPECT_TRUE(chart.segments.empty()) << text;
    EXPECT_EQ(chart.mapId, "") << text;  // the id is stored only after the text parsed
    // This is 0 and not the default 10, because star defaults are filled in only when a document
    // is accepted.
    EXPECT_EQ(chart.scoreStar1, 0) << text;
    EXPECT_TRUE(log.contains(reason))
        << text << " / " << (log.lines().empty() ? "" : log.lines()[0]);
  }
}

TEST(LevelChartFailureTest, OversizedTextIsRefusedBeforeParsing) {
  ChartReadSettings settings;
  // The text below is 27 bytes long, so a limit of 16 refuses it.
  settings.maxTextBytes = 16;
  engine::LogCapture log;
  const LevelChart chart = LevelChart::parse(R"({"bpm": 120, "num_note": 1})", "big", settings);
  EXPECT_EQ(chart.chartBpm, 0);
  EXPECT_TRUE(log.contains("Chart big: 27 bytes is more than the limit of 16"));

  // The limit is inclusive: 27 bytes pass when 27 are allowed.
  settings.maxTextBytes = 27;
  EXPECT_EQ(LevelChart::parse(R"({"bpm": 120, "num_note": 1})", "big", settings).chartBpm, 120);
}

TEST(LevelChartFailureTest, DepthLimitAllowsTheChartItself) {
  ChartReadSettings settings;
  settings.maxDepth = 8;  // document, track, segment, rows, row, group, notes, note
  EXPECT_EQ(LevelChart::parse(kLongChart, "ok", settings).segments.size(), 2u);
  // One level less refuses the whole chart; it is not cut down to the levels that fit.
  settings.maxDepth = 7;
  engine::LogCapture log;
  EXPECT_TRUE(LevelChart::parse(kLongChart, "ok", settings).segments.empty());
  EXPECT_TRUE(log.contains("nests deeper than 7 levels"));
}

TEST(LevelChartFailureTest, UnplayableRowsAndEmptySegmentsAreSkipped) {
  engine::LogCapture log;
  // The first segment has an empty row, a row whose group has no notes, and one playable row, so
  // two rows are skipped. The second segment has an empty list and the third none at all, which
  // makes two empty segments.
  const LevelChart chart = LevelChart::parse(R"({"track_1": [
      {"notes": [[], [{"note_id": 1}], [{"note_id": 2, "notes": [{"note_id": 2}]}]]},
      {"notes": []},
      {"speed": 1}]})",
                                             "gaps");
  ASSERT_EQ(chart.segments.size(), 1u);
  ASSERT_EQ(chart.segments[0].notes.size(), 1u);
  // The surviving row was third in the text and is now at index 0: skipped rows leave no gaps.
  EXPECT_EQ(chart.segments[0].notes[0][0].noteId, 2);
  EXPECT_TRUE(log.contains("Chart gaps: skipped 2 rows without a first note and 2 empty segments"));
}

TEST(LevelChartFailureTest, ValueCountIsCappedSoEmptyGroupsCannotEatMemory) {
  // Empty note groups are three bytes each; at the 16 MB text cap they used to build about a
  // gigabyte of tree and records.
  ChartReadSettings settings;
  // The 2000 groups alone exceed this cap, and the refusal is reported as an unreadable document,
  // so no part of the chart is kept.
  settings.maxValues = 1000;
  std::string groups = R"({"track_1": [{"notes": [[)";
  for (int i = 0; i < 2000; ++i) groups += i == 0 ? "{}" : ",{}";
  groups += "]]}]}";
  engine::LogCapture log;
  EXPECT_TRUE(LevelChart::parse(groups, "flood", settings).segments.empty());
  EXPECT_TRUE(
      log.contains("Chart flood: not a readable document: the document holds more than "
                   "1000 values"));
}

TEST(LevelChartFailureTest, PlainObjectsLoadAsAnEmptyChartAndSaySo) {
  // Unlike a refused document, these are accepted, so the id is set although there is nothing to
  // play.
  for (const char* text : {"{}", R"({"a": "b"})"}) {
    engine::LogCapture log;
    const LevelChart chart = LevelChart::parse(text, "blank");
    EXPECT_TRUE(chart.segments.empty()) << text;
    EXPECT_EQ(chart.mapId, "blank") << text;
    EXPECT_TRUE(log.contains("Chart blank: the chart has no notes")) << text;
  }
  // A fresh capture, so that the messages of the empty charts above cannot affect the check that a
  // chart with notes gives no such warning.
  engine::LogCapture log;
  LevelChart::parse(kLongChart, "ok");
  EXPECT_FALSE(log.contains("has no notes"));
}

TEST(ChartNoteTest, ConstructorsLeaveMissingValuesZeroAndResetClearsFlags) {
  ChartNote full(3, 0.5f, 1.5f, 2.0f, 4, 0.25f);
  EXPECT_EQ(full.noteId, 3);
  EXPECT_FLOAT_EQ(full.vol, 0.5f);
  EXPECT_FLOAT_EQ(full.startTime, 1.5f);
  EXPECT_FLOAT_EQ(full.length, 2.0f);
  EXPECT_EQ(full.offsetTime, 4);
  EXPECT_FLOAT_EQ(full.subSizeY, 0.25f);
  // The last two arguments, offset and then sub size, may be left out from the end. A fifth
  // argument alone is therefore the offset, as the 9 below shows.
  const ChartNote shortForm(3, 0.5f, 1.5f, 2.0f);
  EXPECT_EQ(shortForm.offsetTime, 0);
  EXPECT_FLOAT_EQ(shortForm.subSizeY, 0.0f);
  EXPECT_EQ(ChartNote(1, 1.0f, 0.0f, 0.0f, 9).offsetTime, 9);

  // One reset has to clear both marks, the one set by play and the one for the test walk.
  full.isScheduled = true;
  full.isScheduledForTest = true;
  full.ResetScheduled();
  EXPECT_FALSE(full.isScheduled);
  EXPECT_FALSE(full.isScheduledForTest);
}

}  // namespace
}  // namespace game
