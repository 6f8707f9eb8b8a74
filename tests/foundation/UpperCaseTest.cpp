/*
 * Checks casemap::toUpper and toLower on Vietnamese, Greek and Cyrillic letters in UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/foundation/CaseMapping.h"

namespace game {
namespace {

TEST(UpperCase, EveryVietnameseLetterAndTheOtherScriptsGoUpAndBackDown) {
  const std::string lower = "áàảãạâấầẩẫậăắằẳẵặđéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ";
  const std::string upper = "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶĐÉÈẺẼẸÊẾỀỂỄỆÍÌỈĨỊÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÚÙỦŨỤƯỨỪỬỮỰÝỲỶỸỴ";
  EXPECT_EQ(casemap::toUpper(lower), upper);
  EXPECT_EQ(casemap::toLower(upper), lower);
  EXPECT_EQ(casemap::toUpper("Đêm Hội trăng rằm 15/8!"), "ĐÊM HỘI TRĂNG RẰM 15/8!");
  EXPECT_EQ(casemap::toUpper("αβγ жизнь"), "ΑΒΓ ЖИЗНЬ");
  // Characters without a single upper-case letter, and a byte that is not valid UTF-8, must come
  // out unchanged.
  EXPECT_EQ(casemap::toUpper("ß 漢字 \xff"), "ß 漢字 \xff") << "no single upper form, or no letter";
}

}  // namespace
}  // namespace game
