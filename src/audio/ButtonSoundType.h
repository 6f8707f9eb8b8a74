#pragma once

#include <string_view>

namespace game {

// The value names are the effects' resource names.
enum class ButtonSoundType { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

constexpr std::string_view soundNameOf(ButtonSoundType type) {
  switch (type) {
    case ButtonSoundType::se_bt:
      return "se_bt";
    case ButtonSoundType::se_bt_ok:
      return "se_bt_ok";
    case ButtonSoundType::se_bt_cancel:
      return "se_bt_cancel";
  }
  return "se_bt";
}

}  // namespace game
