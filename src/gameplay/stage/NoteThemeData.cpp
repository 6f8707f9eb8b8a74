/*
 * Names a note skin's three references for the serializer, after the base component's own fields.
 */
#include "src/gameplay/stage/NoteThemeData.h"

#include "engine/serialize/Fields.h"

namespace game {

void NoteThemeData::fields(engine::Fields& f) {
  Component::fields(f);
  f("tapArea", tapArea)("shortNote", shortNote)("longNote", longNote);
}

}  // namespace game
