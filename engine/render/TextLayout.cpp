/*
 * Lays out text in three steps: colour spans are cut into words, spaces and newlines, these are
 * measured and broken into lines, and the lines are placed as runs and glyphs. The steps pass
 * their results through the layouter's member buffers, so splitPieces must run before measureAt,
 * and place must measure at the final size itself. Best fit repeats only the measuring step while
 * it searches for a size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/FontCache.h"

namespace engine {

namespace {
// Half a pixel of tolerance, so that rounding in the summed widths or line steps does not make a
// text count as too large.
constexpr float kSlack = 0.5f;
}  // namespace

void TextLayouter::splitPieces() {
  pieces_.clear();
  for (size_t r = 0; r < spans_.size(); ++r) {
    // The view is cut at the span's end but still starts at 0, so the indices are offsets into the
    // whole of plain_. "ab  cd\n" in one span gives a word, a space piece of length 2, a word and
    // a newline.
    const std::string_view s = std::string_view(plain_).substr(0, spans_[r].end);
    size_t i = spans_[r].begin;
    while (i < s.size()) {
      if (s[i] == '\n') {
        pieces_.push_back({r, i, 1, Piece::Newline});
        ++i;
        continue;
      }
      bool space = s[i] == ' ';
      size_t j = i;
      while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
      pieces_.push_back({r, i, j - i, space ? Piece::Space : Piece::Word});
      i = j;
    }
  }
}

TextLayouter::Extent TextLayouter::measureAt(FontCache& fonts, const TextStyle& style, int size,
                                             Vector2 box) {
  for (Piece& p : pieces_)
    if (p.kind != Piece::Newline)
      p.width = fonts.measure(std::string_view(plain_).substr(p.begin, p.length), size).x;

  // There is at least one line, so an empty text still has the height of one line.
  lines_.assign(1, Line{});
  float width = 0;
  bool hasWord = false;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    if (p.kind == Piece::Newline) {
      lines_.back().last = i;
      // The newline piece belongs to neither line. A text that ends in a newline therefore gets an
      // empty last line.
      lines_.push_back({i + 1, i + 1});
      width = 0;
      hasWord = false;
      continue;
    }
    // Lines only break before a word, so the spaces before it trail the previous line.
    if (style.wrap && p.kind == Piece::Word && hasWord && width + p.width > box.x) {
      lines_.back().last = i;
      lines_.push_back({i, i});
      width = 0;
    }
    width += p.width;
    hasWord = hasWord || p.kind == Piece::Word;
  }
  lines_.back().last = pieces_.size();

  Extent extent;
  for (Line& line : lines_) {
    while (line.last > line.first && pieces_[line.last - 1].kind == Piece::Space) --line.last;
    float lineWidth = 0;
    for (size_t i = line.first; i < line.last; ++i) lineWidth += pieces_[i].width;
    extent.width = std::max(extent.width, lineWidth);
  }
  extent.lineHeight = fonts.lineHeight(size);
  extent.step = std::round(extent.lineHeight * style.lineSpacing);
  // The last line counts with its full height and the others with the step: three lines of height
  // 20 at spacing 1.2 have a step of 24 and a total of 20 + 48 = 68.
  extent.height = extent.lineHeight + extent.step * static_cast<float>(lines_.size() - 1);
  extent.fits = extent.width <= box.x + kSlack && extent.height <= box.y + kSlack;
  return extent;
}

void TextLayouter::place(FontCache& fonts, const TextStyle& style, int size, Vector2 box,
                         TextLayout& out) {
  // Measured again even after a best-fit search, because lines_ and the piece widths hold whatever
  // size was tried last.
  const Extent extent = measureAt(fonts, style, size, box);
  out.text.assign(plain_);
  out.runs.clear();
  out.glyphs.clear();
  out.fontSize = size;
  out.lineCount = static_cast<int>(lines_.size());
  out.size = {extent.width, extent.height};
  out.fits = extent.fits;

  float top = 0;
  // When the text is taller than the box, top becomes negative and the text overflows upwards.
  if (style.vertical == VerticalAlign::Middle) top = (box.y - extent.height) / 2;
  if (style.vertical == VerticalAlign::Bottom) top = box.y - extent.height;

  for (size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    // Neighbouring pieces of one colour make one drawn run.
    const size_t firstRun = out.runs.size();
    for (size_t i = line.first; i < line.last; ++i) {
      const Piece& p = pieces_[i];
      // Pieces of one span on one line are adjacent in plain_, so adding the length is enough to
      // extend the run.
      if (i > line.first && pieces_[i - 1].span == p.span && out.runs.size() > firstRun)
        out.runs.back().length += p.length;
      else
        out.runs.push_back({p.begin, p.length, spans_[p.span].color, {}});
    }
    const size_t firstGlyph = out.glyphs.size();
    const float y = std::round(top + extent.step * static_cast<float>(l));
    float x = 0;
    for (size_t r = firstRun; r < out.runs.size(); ++r) {
      LaidOutRun& run = out.runs[r];
      const float start = x;
      const std::string_view text = out.textOf(run);
      for (size_t at = 0; at < text.size();) {
        const char32_t cp = nextCodePoint(text, at);
        // Spaces move the pen but produce no glyph.
        if (cp != U' ') out.glyphs.push_back({cp, {x, y}, run.color});
        x += fonts.advance(size, cp);
      }
      run.rect = {start, y, x - start, extent.lineHeight};
    }
    float shift = 0;
    // The line is placed from x = 0 first, since its width is known only once the advances are
    // summed. Whole-pixel shifts then move its runs and glyphs together.
    if (style.horizontal == HorizontalAlign::Center) shift = std::round((box.x - x) / 2);
    if (style.horizontal == HorizontalAlign::Right) shift = std::round(box.x - x);
    for (size_t r = firstRun; r < out.runs.size(); ++r) out.runs[r].rect.x += shift;
    for (size_t g = firstGlyph; g < out.glyphs.size(); ++g) out.glyphs[g].pen.x += shift;
  }
}

void TextLayouter::layout(FontCache& fonts, std::string_view text, const TextStyle& style,
                          Vector2 box, TextLayout& out) {
  if (style.richText) {
    rich_.parse(text, style.color, plain_, spans_);
  } else {
    plain_.assign(text);
    spans_.clear();
    if (!plain_.empty()) spans_.push_back({0, plain_.size(), style.color});
  }
  splitPieces();
  if (!style.bestFit) return place(fonts, style, style.fontSize, box, out);

  // Sizes stay at 1 or above, and a minimum above the maximum is lowered to it: 40 and 10 search
  // only size 10.
  int low = std::max(1, std::min(style.minSize, style.maxSize));
  int high = std::max(low, style.maxSize);
  // Larger sizes never fit better, so search for the largest size that fits.
  int best = low;
  // If even the smallest size does not fit, it is used anyway and out.fits reports false.
  // Otherwise a binary search follows: for sizes 10 to 40 it tries 25 next, then 33 if that fits
  // or 17 if not.
  if (measureAt(fonts, style, low, box).fits) {
    ++low;
    while (low <= high) {
      const int mid = low + (high - low) / 2;
      if (measureAt(fonts, style, mid, box).fits) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
  }
  place(fonts, style, best, box, out);
}

TextLayout layoutText(FontCache& fonts, std::string_view text, const TextStyle& style,
                      Vector2 box) {
  TextLayouter layouter;
  TextLayout out;
  layouter.layout(fonts, text, style, box, out);
  return out;
}

Vector2 measureText(FontCache& fonts, std::string_view text, int fontSize, float wrapWidth,
                    bool richText) {
  TextStyle style;
  style.fontSize = fontSize;
  style.wrap = wrapWidth > 0;
  style.richText = richText;
  // The zero box height only makes fits false; it has no influence on the size returned.
  return layoutText(fonts, text, style, {wrapWidth > 0 ? wrapWidth : 0, 0}).size;
}

}  // namespace engine
