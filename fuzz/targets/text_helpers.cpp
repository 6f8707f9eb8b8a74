// The UTF-8, accent-folding, case and number/time helpers on any bytes.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/foundation/CaseMapping.h"
#include "src/foundation/GameUtils.h"
#include "src/foundation/StringUtils.h"
#include "src/foundation/Utf8.h"

void fuzztarget::textHelpers(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const std::string text(fuzzsupport::text(data, size));
  // Ends only if decode reports a length of at least one for malformed bytes too; a zero would
  // loop here forever.
  for (std::size_t pos = 0; pos < text.size();) pos += game::utf8::decode(text, pos).length;
  game::StringUtils::convertToUnSign3(text);
  game::StringUtils::ConvertStringToUnUnicode(text);
  game::casemap::toLower(text);
  const std::string list[] = {text};
  game::GameUtils::ContainsIgnoreCase(list, text);
  // The double takes any bit pattern, NaN and infinities included. The seconds reuse the first
  // four of the same bytes, so four 0xFF bytes give -1 and negative times are covered.
  if (size >= 8) {
    double number = 0;
    std::memcpy(&number, data, sizeof number);
    game::StringUtils::getNumberDot(number);
    game::GameUtils::FormatThousands(number);
    int seconds = 0;
    std::memcpy(&seconds, data, sizeof seconds);
    game::GameUtils::FormatClockTime(seconds);
    game::GameUtils::FormatDuration(seconds);
  }
}
