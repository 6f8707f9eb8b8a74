/*
 * Builds the atlas on fonts_, which must stay declared before it, and forwards frame starts.
 */
#include "engine/render/TextEngine.h"

namespace engine {

TextEngine::TextEngine(TextureCache& textures) : atlas_(textures, fonts_) {}

void TextEngine::beginFrame() { atlas_.beginFrame(); }

}  // namespace engine
