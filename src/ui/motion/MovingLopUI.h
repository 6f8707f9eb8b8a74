#pragma once

#include "src/ui/motion/MovingLoop.h"

namespace game {

// The same swing on the anchored x of its own UI rectangle.
class MovingLopUI : public MovingLoop {
 public:
  void onEnable() override;

 protected:
  void writeX(float x) override;

 private:
  bool hasRect_ = false;
};

}  // namespace game
