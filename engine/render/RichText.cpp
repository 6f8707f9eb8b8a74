#include "engine/render/RichText.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct Tag {
  size_t begin;
  size_t end;  // one past '>'
  bool opening;
  Color color;
};

// An opening tag at `at`, if one is written there.
std::optional<Tag> readOpening(std::string_view text, size_t at) {
  if (text.substr(at, kOpen.size()) != kOpen) return std::nullopt;
  size_t close = text.find('>', at + kOpen.size());
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(at + kOpen.size(), close - at - kOpen.size());
  if (value.size() < 2 || value.front() != '#') return std::nullopt;
  std::string buffer(value);
  Color color;
  if (!parseHtmlColor(buffer.c_str(), color)) return std::nullopt;
  return Tag{at, close + 1, true, color};
}

void append(std::vector<TextRun>& runs, std::string_view piece, Color color) {
  if (piece.empty()) return;
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(piece);
    return;
  }
  runs.push_back({std::string(piece), color});
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, Color base) {
  // Find the tags, then pair them like brackets; only paired tags act as tags.
  std::vector<Tag> tags;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (auto open = readOpening(text, at)) {
      tags.push_back(*open);
      at = open->end - 1;
    } else if (text.substr(at, kClose.size()) == kClose) {
      tags.push_back({at, at + kClose.size(), false, {}});
      at += kClose.size() - 1;
    }
  }
  std::vector<bool> paired(tags.size(), false);
  std::vector<size_t> stack;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].opening) {
      stack.push_back(i);
    } else if (!stack.empty()) {
      paired[i] = paired[stack.back()] = true;
      stack.pop_back();
    }
  }

  std::vector<TextRun> runs;
  std::vector<Color> colors{base};
  size_t cursor = 0;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (!paired[i]) continue;
    append(runs, text.substr(cursor, tags[i].begin - cursor), colors.back());
    if (tags[i].opening) {
      Color c = tags[i].color;
      c.a *= base.a;
      colors.push_back(c);
    } else {
      colors.pop_back();
    }
    cursor = tags[i].end;
  }
  append(runs, text.substr(cursor), colors.back());
  return runs;
}

}  // namespace engine
