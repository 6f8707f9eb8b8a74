#pragma once

#include "tools/stagegen/ContentWriter.h"

namespace stagegen {

// Writes the characters and note skins that the selection screens offer beyond the defaults
// the stages are built with: their templates, art and selection icons.
void writeSelectableContent(ContentWriter& out);

}  // namespace stagegen
