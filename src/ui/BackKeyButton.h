#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The back key (Escape) presses the button on this object. With several shown, the one shown
// last does: a panel's close comes before the screen's own back button beneath it.
class BackKeyButton : public engine::Component {
 public:
  void onEnable() override;
  void update() override;

 private:
  // The frontmost of those shown, or none; `all` is filled with them.
  static BackKeyButton* frontmost(const std::vector<BackKeyButton*>& all);
  uint64_t shownAt_ = 0;
  uint64_t handledFrame_ = UINT64_MAX;  // the frame whose back key one of us took
};

}  // namespace game
