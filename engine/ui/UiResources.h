#pragma once

namespace engine {

class Resources;
class World;

// Loaders for pictures: `Texture` from .png / .jpg and `Sprite` from a .sprite description or,
// failing that, a whole .png / .jpg. A .sprite file is JSON:
//   { "texture": "ui/sheet", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100 }
// with `rect` in texture pixels from the top-left (the whole texture when left out).
// Textures are made by the world's RenderSystem renderer; without one a load fails (logged).
void registerUiResources(Resources& resources, World& world);

}  // namespace engine
