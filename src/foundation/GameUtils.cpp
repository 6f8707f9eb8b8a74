#include "src/foundation/GameUtils.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "src/foundation/CaseMapping.h"
#include "src/foundation/StringUtils.h"

namespace game {

namespace {

struct TimeParts {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

TimeParts splitTime(int total, const char* caller) {
  if (total < 0) {
    engine::logWarning("{}: negative time {} s, shown as 0", caller, total);
    total = 0;
  }
  TimeParts parts;
  parts.days = total / 86400;
  parts.hours = total / 3600 - 24 * parts.days;
  parts.minutes = (total - 3600 * parts.hours) / 60 - 1440 * parts.days;
  parts.seconds = total - 86400 * parts.days - 3600 * parts.hours - 60 * parts.minutes;
  return parts;
}

}  // namespace

bool GameUtils::ContainsIgnoreCase(std::span<const std::string> array, const std::string& text) {
  const std::string wanted = casemap::toLower(text);
  for (const std::string& element : array) {
    if (casemap::toLower(element) == wanted) return true;
  }
  return false;
}

std::string GameUtils::FormatClockTime(int seconds) {
  const TimeParts t = splitTime(seconds, "FormatClockTime");
  std::string out;
  if (t.days > 0) out += std::to_string(t.days) + ":";
  if (t.hours > 0) out += std::to_string(t.hours) + ":";
  if (t.minutes >= 1 && t.minutes <= 9) out += "0";
  if (t.minutes > 0) out += std::to_string(t.minutes) + ":";
  if (t.seconds <= 9) out += "0";
  out += std::to_string(t.seconds);
  return out;
}

std::string GameUtils::FormatDuration(int seconds) {
  const TimeParts t = splitTime(seconds, "FormatDuration");
  std::string out;
  if (t.days > 0) out += std::to_string(t.days) + "d ";
  if (t.hours > 0) out += std::to_string(t.hours) + "h ";
  if (t.minutes > 0) out += std::to_string(t.minutes) + "m ";
  out += std::to_string(t.seconds) + "sec";
  return out;
}

std::string GameUtils::FormatThousands(double value) { return StringUtils::getNumberDot(value); }

bool GameUtils::HasAnimatorParameter(const std::string& name, const engine::Animator* animator) {
  return animator != nullptr && animator->hasParameter(name);
}

}  // namespace game
