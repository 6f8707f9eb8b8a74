/*
 * Supports typing out a text bit by bit. `indexVisibleCharacters` records where each visible
 * character starts, and `buildRevealedText` uses those offsets to cut a prefix and close its open
 * tags. Both must get the same text and `richText` flag, or the offsets will not fit.
 */
#include "engine/tween/TextReveal.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A markup tag starting at `pos`: "<name...>" or "</name>". Returns its length, 0 if none.
size_t tagLength(std::string_view text, size_t pos, bool& closing, std::string_view& name) {
  if (text[pos] != '<') return 0;
  const size_t end = text.find('>', pos + 1);
  if (end == std::string_view::npos) return 0;
  size_t i = pos + 1;
  closing = i < end && text[i] == '/';
  if (closing) ++i;
  const size_t nameStart = i;
  while (i < end && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
  // A tag needs a letter right after "<" or "</", so "a < b" stays visible text.
  if (i == nameStart) return 0;
  if (i < end && text[i] != '=' && text[i] != ' ') return 0;
  name = text.substr(nameStart, i - nameStart);
  return end - pos + 1;
}

}  // namespace

void indexVisibleCharacters(std::string_view text, bool richText, std::vector<uint32_t>& starts) {
  starts.clear();
  size_t i = 0;
  while (i < text.size()) {
    bool closing = false;
    std::string_view name;
    if (richText) {
      if (const size_t length = tagLength(text, i, closing, name)) {
        i += length;
        continue;
      }
    }
    starts.push_back(static_cast<uint32_t>(i));
    // Advances at least one byte, so malformed UTF-8 cannot stall the loop.
    ++i;
    while (i < text.size() && isContinuationByte(text[i])) ++i;
  }
}

void buildRevealedText(std::string_view text, const std::vector<uint32_t>& starts, size_t count,
                       bool richText, std::string& out) {
  out.clear();
  if (count >= starts.size()) {
    out.append(text);
    return;
  }
  // `starts[count]` is the first hidden character. For "<b>Hi</b>" the starts are 3 and 4; a count
  // of 1 cuts "<b>H" and the output becomes "<b>H</b>".
  const std::string_view prefix = text.substr(0, starts[count]);
  out.append(prefix);
  if (!richText) return;
  // Deep nesting beyond this is not real markup; extra tags stay unclosed.
  std::array<std::string_view, 16> open{};
  size_t depth = 0;
  for (size_t i = 0; i < prefix.size();) {
    bool closing = false;
    std::string_view name;
    const size_t length = tagLength(prefix, i, closing, name);
    if (length == 0) {
      ++i;
      continue;
    }
    if (closing) {
      // Only the innermost open tag can be closed; a closing tag that does not match it is
      // ignored.
      if (depth > 0 && open[depth - 1] == name) --depth;
    } else if (depth < open.size()) {
      open[depth++] = name;
    }
    i += length;
  }
  // Closes from the innermost outwards. The stored names exclude attributes, so "<color=#ff0000>"
  // ends with "</color>".
  while (depth > 0) {
    out.append("</");
    out.append(open[--depth]);
    out.push_back('>');
  }
}

}  // namespace engine
