/*
 * Splits tagged text into plain text and colour spans in three passes: find everything shaped like
 * a tag, pair openings with closings, then copy the pieces between paired tags under the colour on
 * top of a stack. Pairing comes before copying because an opening tag counts only if a closing one
 * follows later. Span positions are byte offsets into the plain text.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The colour of an opening tag at `at`, if one is written there, and where the tag ends.
std::optional<std::pair<Color, size_t>> readOpening(std::string_view text, size_t at) {
  if (text.substr(at, kOpen.size()) != kOpen) return std::nullopt;
  size_t close = text.find('>', at + kOpen.size());
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(at + kOpen.size(), close - at - kOpen.size());
  // "#RRGGBBAA" is the longest colour there is.
  std::array<char, 16> buffer{};
  if (value.size() < 2 || value.size() >= buffer.size() || value.front() != '#')
    return std::nullopt;
  // The size check leaves at least one zero byte after the copy, which ends the string for the
  // parser.
  std::memcpy(buffer.data(), value.data(), value.size());
  Color color;
  if (!parseHtmlColor(buffer.data(), color)) return std::nullopt;
  return std::pair{color, close + 1};
}

void append(std::string& plain, std::vector<ColorSpan>& spans, std::string_view piece,
            Color color) {
  if (piece.empty()) return;
  plain.append(piece);
  // Merging keeps spans gapless and neighbours distinct: "ab" then "cd" in one colour give a
  // single span [0, 4).
  if (!spans.empty() && spans.back().color == color) {
    spans.back().end = plain.size();
    return;
  }
  spans.push_back({plain.size() - piece.size(), plain.size(), color});
}

}  // namespace

void RichTextParser::parse(std::string_view text, Color base, std::string& plain,
                           std::vector<ColorSpan>& spans) {
  // The output is cleared before `text` is read, so `text` must not be a view into `plain`.
  plain.clear();
  spans.clear();
  // Find the tags, then pair them like brackets; only paired tags act as tags.
  tags_.clear();
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (auto open = readOpening(text, at)) {
      tags_.push_back({at, open->second, true, false, open->first});
      // The loop searches from `at` + 1, so stepping back by one resumes right after the '>'.
      at = open->second - 1;
    } else if (text.substr(at, kClose.size()) == kClose) {
      tags_.push_back({at, at + kClose.size(), false, false, {}});
      at += kClose.size() - 1;
    }
  }
  open_.clear();
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i].opening) {
      open_.push_back(i);
    } else if (!open_.empty()) {
      // A closing tag takes the nearest open one. With two openings and one closing, the inner
      // pair works and the outer opening stays as text.
      tags_[i].paired = tags_[open_.back()].paired = true;
      open_.pop_back();
    }
  }

  colors_.assign(1, base);
  size_t cursor = 0;
  for (const Tag& tag : tags_) {
    // The cursor is not moved, so the unpaired tag's characters are copied with the next piece.
    if (!tag.paired) continue;
    append(plain, spans, text.substr(cursor, tag.begin - cursor), colors_.back());
    if (tag.opening) {
      Color c = tag.color;
      // Alpha is scaled by the base, not by the enclosing tag: base 0.5 and tag alpha 1 give 0.5
      // at any depth.
      c.a *= base.a;
      colors_.push_back(c);
    } else {
      // Only paired closings get here, each after its own opening, so the base colour is never
      // popped.
      colors_.pop_back();
    }
    cursor = tag.end;
  }
  append(plain, spans, text.substr(cursor), colors_.back());
}

std::vector<TextRun> parseRichText(std::string_view text, Color base) {
  RichTextParser parser;
  std::string plain;
  std::vector<ColorSpan> spans;
  parser.parse(text, base, plain, spans);
  std::vector<TextRun> runs;
  for (const ColorSpan& span : spans)
    runs.push_back({plain.substr(span.begin, span.end - span.begin), span.color});
  return runs;
}

}  // namespace engine
