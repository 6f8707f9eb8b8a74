#pragma once

#include <array>

#include "tools/stagegen/ContentWriter.h"

namespace stagegen {

// Lane x positions of the tap line, one note width (1.6) apart: the play scene's lane spawn
// points must use the same x values.
inline constexpr std::array<double, 4> kLaneX = {-2.4f, -0.8f, 0.8f, 2.4f};

// Writes the note skin "notes/<id>": its tap line (also "notes/<id>/tapline" on its own),
// its short and long note templates and their sprites.
void writeNoteSkin(ContentWriter& out, const std::string& id);

}  // namespace stagegen
