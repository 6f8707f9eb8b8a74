#include "src/foundation/StringUtils.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"
#include "src/foundation/MarkStripping.h"
#include "src/foundation/Utf8.h"

namespace game {

namespace {

struct FoldRow {
  char base;
  std::string_view lower;
  std::string_view upper;
};

// The same letters in the same order in both columns.
constexpr std::array<FoldRow, 7> kFoldRows{{
    {'a', "áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ"},
    {'d', "đ", "Đ"},
    {'e', "éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ"},
    {'i', "íìỉĩị", "ÍÌỈĨỊ"},
    {'o', "óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ"},
    {'u', "úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ"},
    {'y', "ýỳỷỹỵ", "ÝỲỶỸỴ"},
}};

bool containsCodePoint(std::string_view letters, char32_t value) {
  for (std::size_t pos = 0; pos < letters.size();) {
    const utf8::CodePoint cp = utf8::decode(letters, pos);
    if (cp.value == value) return true;
    pos += cp.length;
  }
  return false;
}

// Every replacement yields an ASCII letter, which no later row matches, so one pass over the
// text gives the same result as replacing row by row.
char foldVietnamese(char32_t value) {
  if (value < 0xC0) return 0;
  for (const FoldRow& row : kFoldRows) {
    if (containsCodePoint(row.lower, value)) return row.base;
    if (containsCodePoint(row.upper, value)) return static_cast<char>(row.base - 'a' + 'A');
  }
  return 0;
}

}  // namespace

std::string StringUtils::ConvertStringToUnUnicode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::CodePoint cp = utf8::decode(text, pos);
    const char base = cp.valid ? foldVietnamese(cp.value) : 0;
    if (base != 0) {
      out += base;
    } else {
      out.append(text, pos, cp.length);
    }
    pos += cp.length;
  }
  return out;
}

std::string StringUtils::getNumberDot(double value, std::string_view groupSeparator) {
  if (!std::isfinite(value)) {
    engine::logWarning("getNumberDot: {} is not a finite number, shown as 0", value);
    return "0";
  }
  const double rounded = std::round(value);
  // %.0f prints the exact integral digits of any finite double, however large.
  std::array<char, 400> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.0f", std::fabs(rounded));
  const std::string_view digits(buffer.data());

  std::string out;
  // A value that rounds to zero reads "0", never "-0".
  if (rounded < 0) out += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator;
    out += digits[i];
  }
  return out;
}

std::string StringUtils::convertToUnSign3(const std::string& input) {
  // Marks are removed below; a stray byte left raw could meet another across a removed mark.
  const std::string text = utf8::sanitize(input);
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::CodePoint cp = utf8::decode(text, pos);
    if (markstrip::isCombiningDiacriticalMark(cp.value)) {
      // dropped
    } else if (cp.value == 0x111) {
      out += 'd';
    } else if (cp.value == 0x110) {
      out += 'D';
    } else if (const std::string_view base = markstrip::baseOf(cp.value); !base.empty()) {
      out += base;
    } else {
      out.append(text, pos, cp.length);
    }
    pos += cp.length;
  }
  return out;
}

}  // namespace game
