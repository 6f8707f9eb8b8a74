#pragma once

#include <string>

#include "tools/stagegen/CharacterArt.h"
#include "tools/stagegen/ContentWriter.h"

namespace stagegen {

// Writes a character's sheet, sprites, icons, clips and animator controller under
// "chars/<id>/", its template "chars/<id>" and its selection icon "icons/<id>".
void writeCharacter(ContentWriter& out, const CharacterLook& look, bool isPlayerTemplate);
// The character's object, its references written for an object at `objectPath`, so stages
// embed the same character as the template.
Json characterNode(const CharacterLook& look, bool isPlayerTemplate, const std::string& name,
                   const std::string& objectPath, int sortingOrder);

}  // namespace stagegen
