#pragma once

#include <string>

#include "tools/stagegen/Raster.h"

namespace stagegen {

// A gloved hand pointing down; `pressed` draws it lowered, as in a tap.
Canvas drawHand(bool pressed);
// A warning sign: a triangle with an exclamation mark.
Canvas drawWarning(bool bright);

// A head-and-shoulders portrait for the dialogue box; `talking` opens the mouth.
struct PortraitLook {
  Rgba backdrop, skin, hair, shirt, accent;
  bool cap = false;      // a cap instead of long hair
  bool whistle = false;  // the coach's whistle
};
Canvas drawPortrait(const PortraitLook& look, bool talking);

// A letter tile of the letter game (`letter` in the block font; "?" too), and its cover.
Canvas drawLetterTile(char letter, bool bright);
Canvas drawLetterCover();
// The tile behind a letter button.
Canvas drawKeyTile();

}  // namespace stagegen
