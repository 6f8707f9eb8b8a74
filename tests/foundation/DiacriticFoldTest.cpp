#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/foundation/StringUtils.h"

namespace game {
namespace {

struct FoldRow {
  std::string lower;
  std::string upper;
  char base;
  size_t count;
};

// The fold table, each base letter with its letters in table order.
const std::vector<FoldRow>& foldTable() {
  static const std::vector<FoldRow> rows = {
      {"áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ", 'a', 17},
      {"đ", "Đ", 'd', 1},
      {"éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ", 'e', 11},
      {"íìỉĩị", "ÍÌỈĨỊ", 'i', 5},
      {"óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ", 'o', 17},
      {"úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ", 'u', 11},
      {"ýỳỷỹỵ", "ÝỲỶỸỴ", 'y', 5},
  };
  return rows;
}

TEST(ConvertStringToUnUnicode, FoldsEveryTableLetterInBothCases) {
  for (const FoldRow& row : foldTable()) {
    SCOPED_TRACE(row.base);
    const char upperBase = static_cast<char>(row.base - 'a' + 'A');
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(row.lower), std::string(row.count, row.base));
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(row.upper), std::string(row.count, upperBase));
  }
}

TEST(ConvertStringToUnUnicode, Texts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Đường Về", "Duong Ve"},
      {"Sơn Tùng M-TP - Hãy Trao Cho Anh", "Son Tung M-TP - Hay Trao Cho Anh"},
      {"", ""},
      {"Bopeebo (Remix) 2", "Bopeebo (Remix) 2"},
      // Letters outside the table stay, even when they carry marks.
      {"Ça ñ ü Æ ō", "Ça ñ ü Æ ō"},
      // A base letter with a separate combining mark is not a table letter.
      {"e\xCC\x81", "e\xCC\x81"},
      // Malformed bytes pass through; the letters around them are still folded.
      {"\xFF"
       "á\xC3",
       "\xFF"
       "a\xC3"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(in), out);
  }
}

TEST(ConvertToUnSign3, RemovesMarksAfterDecomposing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Đường Về", "Duong Ve"},
      {"ĐẶNG đặng", "DANG dang"},
      {"Crème Brûlée, Ça, Ñandú, Ångström", "Creme Brulee, Ca, Nandu, Angstrom"},
      {"e\xCC\x81 o\xCC\x82\xCC\x81", "e o"},            // already decomposed
      {"\u03AC \u0439 \u0401", "\u03B1 \u0438 \u0415"},  // Greek and Cyrillic decompose too
      {"Æ ø ł ß", "Æ ø ł ß"},                            // no canonical decomposition
      {"", ""},
      {"plain text 123", "plain text 123"},
      // Stray bytes become U+FFFD first: \xC3 and \xA9 around a dropped mark are not "é".
      {"\xC3\xCC\x81\xA9", "\uFFFD\uFFFD"},
      {"a\xFF\xCC\x81"
       "b\xE1\x80",
       "a\uFFFD"
       "b\uFFFD\uFFFD"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(StringUtils::convertToUnSign3(in), out);
  }
}

TEST(ConvertToUnSign3, AgreesWithTheFoldOnTheWholeTable) {
  for (const FoldRow& row : foldTable()) {
    EXPECT_EQ(StringUtils::convertToUnSign3(row.lower),
              StringUtils::ConvertStringToUnUnicode(row.lower));
    EXPECT_EQ(StringUtils::convertToUnSign3(row.upper),
              StringUtils::ConvertStringToUnUnicode(row.upper));
  }
}

}  // namespace
}  // namespace game
