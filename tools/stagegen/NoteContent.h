#pragma once

#include <array>

#include "tools/stagegen/ContentWriter.h"
#include "tools/stagegen/NoteArt.h"

namespace stagegen {

// Lane x positions of the tap line, one note width (1.6) apart: the play scene's lane spawn
// points must use the same x values.
inline constexpr std::array<double, 4> kLaneX = {-2.4f, -0.8f, 0.8f, 2.4f};

// Writes the note skin "notes/<id>": its tap line (also "notes/<id>/tapline" on its own),
// its short and long note templates, their sprites and its selection icon "icons/<id>".
void writeNoteSkin(ContentWriter& out, const std::string& id, const NoteStyle& style);

}  // namespace stagegen
