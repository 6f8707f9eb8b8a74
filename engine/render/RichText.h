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

// Splits text with <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> tags (nestable) into runs
// of one colour. Untagged text takes `base`; a tag's alpha is multiplied by the base alpha so a
// fade of the whole text still works. A tag without its partner, or one that does not parse,
// stays in the text as written. Empty runs are dropped; neighbours of one colour are merged.
std::vector<TextRun> parseRichText(std::string_view text, Color base);

}  // namespace engine
