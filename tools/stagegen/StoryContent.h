#pragma once

#include <string>

#include "tools/stagegen/ContentWriter.h"

namespace stagegen {

// Art and templates of the story layer: the tutorial markers and dialogue box
// ("tutorial-hand", "tutorial-warning", "tutorial-opponent-note"), the dialogue portraits under
// "story/" and the letter tiles under "letters/".
void writeStoryContent(ContentWriter& out);

// Stage children. `root` is the stage's own path prefix for references ("Stage").
// The dialogue box a stage plays before its song: a Dialog on the node itself.
Json stageDialogueNode(const std::string& root);
// The letter game overlay, closed.
Json letterGameNode(const std::string& root);
// An animated object that opens the letter game at `musicTime` seconds into the song.
Json letterCueNode(const std::string& root, double musicTime);

}  // namespace stagegen
