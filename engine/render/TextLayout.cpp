#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

struct Piece {
  size_t run;
  size_t begin;
  size_t length;
  enum Kind { Word, Space, Newline } kind;
  float width = 0;
};

struct Line {
  size_t first = 0;  // pieces [first, last)
  size_t last = 0;
};

std::vector<Piece> splitPieces(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    size_t i = 0;
    while (i < s.size()) {
      if (s[i] == '\n') {
        pieces.push_back({r, i, 1, Piece::Newline});
        ++i;
        continue;
      }
      bool space = s[i] == ' ';
      size_t j = i;
      while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
      pieces.push_back({r, i, j - i, space ? Piece::Space : Piece::Word});
      i = j;
    }
  }
  return pieces;
}

std::vector<Line> breakLines(std::vector<Piece>& pieces, bool wrap, float maxWidth) {
  std::vector<Line> lines(1);
  float width = 0;
  bool hasWord = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& p = pieces[i];
    if (p.kind == Piece::Newline) {
      lines.back().last = i;
      lines.push_back({i + 1, i + 1});
      width = 0;
      hasWord = false;
      continue;
    }
    // Lines only break before a word, so the spaces before it trail the previous line.
    if (wrap && p.kind == Piece::Word && hasWord && width + p.width > maxWidth) {
      lines.back().last = i;
      lines.push_back({i, i});
      width = 0;
    }
    width += p.width;
    hasWord = hasWord || p.kind == Piece::Word;
  }
  lines.back().last = pieces.size();
  return lines;
}

TextLayout layoutAt(FontCache& fonts, const std::vector<TextRun>& runs, const TextStyle& style,
                    int size, Vector2 box) {
  std::vector<Piece> pieces = splitPieces(runs);
  for (Piece& p : pieces)
    if (p.kind != Piece::Newline)
      p.width = fonts.measure(std::string_view(runs[p.run].text).substr(p.begin, p.length), size).x;
  std::vector<Line> lines = breakLines(pieces, style.wrap, box.x);

  TextLayout out;
  out.fontSize = size;
  out.lineCount = static_cast<int>(lines.size());
  float lineHeight = fonts.lineHeight(size);
  float step = std::round(lineHeight * style.lineSpacing);
  float height = lineHeight + step * static_cast<float>(lines.size() - 1);
  float top = 0;
  if (style.vertical == VerticalAlign::Middle) top = (box.y - height) / 2;
  if (style.vertical == VerticalAlign::Bottom) top = box.y - height;

  float widest = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    size_t first = lines[l].first, last = lines[l].last;
    while (last > first && pieces[last - 1].kind == Piece::Space) --last;  // trailing spaces
    // Merge neighbouring pieces of one run into one drawn run.
    size_t firstRun = out.runs.size();
    for (size_t i = first; i < last; ++i) {
      const Piece& p = pieces[i];
      std::string_view piece = std::string_view(runs[p.run].text).substr(p.begin, p.length);
      bool joins = i > first && pieces[i - 1].run == p.run && out.runs.size() > firstRun;
      if (joins) {
        out.runs.back().text.append(piece);
      } else {
        out.runs.push_back({std::string(piece), runs[p.run].color, {}});
      }
    }
    float x = 0;
    float y = std::round(top + step * static_cast<float>(l));
    for (size_t r = firstRun; r < out.runs.size(); ++r) {
      float w = fonts.measure(out.runs[r].text, size).x;
      out.runs[r].rect = {x, y, w, lineHeight};
      x += w;
    }
    widest = std::max(widest, x);
    float shift = 0;
    if (style.horizontal == HorizontalAlign::Center) shift = std::round((box.x - x) / 2);
    if (style.horizontal == HorizontalAlign::Right) shift = std::round(box.x - x);
    for (size_t r = firstRun; r < out.runs.size(); ++r) out.runs[r].rect.x += shift;
  }
  out.size = {widest, height};
  constexpr float kSlack = 0.5f;
  out.fits = widest <= box.x + kSlack && height <= box.y + kSlack;
  return out;
}

}  // namespace

TextLayout layoutText(FontCache& fonts, std::string_view text, const TextStyle& style,
                      Vector2 box) {
  std::vector<TextRun> runs = style.richText
                                  ? parseRichText(text, style.color)
                                  : std::vector<TextRun>{{std::string(text), style.color}};
  if (!style.bestFit) return layoutAt(fonts, runs, style, style.fontSize, box);

  int low = std::max(1, std::min(style.minSize, style.maxSize));
  int high = std::max(low, style.maxSize);
  // Larger sizes never fit better, so search for the largest size that fits.
  TextLayout best = layoutAt(fonts, runs, style, low, box);
  if (!best.fits) return best;
  ++low;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    TextLayout tried = layoutAt(fonts, runs, style, mid, box);
    if (tried.fits) {
      best = std::move(tried);
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

Vector2 measureText(FontCache& fonts, std::string_view text, int fontSize, float wrapWidth,
                    bool richText) {
  TextStyle style;
  style.fontSize = fontSize;
  style.wrap = wrapWidth > 0;
  style.richText = richText;
  return layoutText(fonts, text, style, {wrapWidth > 0 ? wrapWidth : 0, 0}).size;
}

}  // namespace engine
