#pragma once

#include <span>
#include <string>

namespace engine {
class Animator;
}

namespace game {

// Small display and lookup helpers shared by the screens.
class GameUtils {
 public:
  // True when some element equals `text` after both are lower-cased (fixed culture, UTF-8).
  static bool ContainsIgnoreCase(std::span<const std::string> array, const std::string& text);

  // "m:ss"-style clock: days and hours unpadded, a zero minute left out ("1:05" for 3605 s).
  // Negative seconds are logged and shown as 0.
  static std::string FormatClockTime(int seconds);

  // "1d 1h 1m 1sec"; zero hours and minutes are left out. Negative seconds are logged and
  // shown as 0.
  static std::string FormatDuration(int seconds);

  // The same text as StringUtils::getNumberDot.
  static std::string FormatThousands(double value);

  // False without an animator; otherwise whether it has a parameter of exactly that name.
  static bool HasAnimatorParameter(const std::string& name, const engine::Animator* animator);
};

}  // namespace game
