#pragma once

#include <string>
#include <string_view>

namespace game {

// Text helpers for search and display. Texts are UTF-8; all work is done on code points.
class StringUtils {
 public:
  // Folds the 67 Vietnamese letters with diacritics (and their upper-case forms) to plain
  // Latin letters. Only precomposed letters are folded; everything else is kept as it is.
  static std::string ConvertStringToUnUnicode(const std::string& text);

  // Whole number rounded half away from zero, grouped by three digits. The culture is fixed
  // (invariant, group separator ","), so the text never depends on the machine's locale.
  static std::string getNumberDot(double value, std::string_view groupSeparator = ",");

  // Decomposes, drops every combining diacritical mark (U+0300..U+036F), then maps đ/Đ to d/D.
  static std::string convertToUnSign3(const std::string& text);
};

}  // namespace game
