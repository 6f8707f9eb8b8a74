#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
};

// A stretch [begin, end) of the text without its tags, in one colour.
struct ColorSpan {
  size_t begin = 0;
  size_t end = 0;
  Color color;
};

// Splits text with <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> tags (nestable) into runs
// of one colour. Untagged text takes `base`; a tag's alpha is multiplied by the base alpha so a
// fade of the whole text still works. A tag without its partner, or one that does not parse,
// stays in the text as written. Empty runs are dropped; neighbours of one colour are merged.
// Keeps its working storage, so parsing texts again allocates nothing once it has grown.
class RichTextParser {
 public:
  // The text without its tags goes to `plain`, its colours to `spans`.
  void parse(std::string_view text, Color base, std::string& plain, std::vector<ColorSpan>& spans);

 private:
  struct Tag {
    size_t begin;
    size_t end;  // one past '>'
    bool opening;
    bool paired;
    Color color;
  };
  std::vector<Tag> tags_;
  std::vector<size_t> open_;
  std::vector<Color> colors_;
};

std::vector<TextRun> parseRichText(std::string_view text, Color base);

}  // namespace engine
