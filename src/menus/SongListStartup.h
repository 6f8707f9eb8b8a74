#pragma once

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace game {

// At start-up, from the story catalogue: the song list's id lists, the data layer's built-in
// and default-unlock ids, the default song, and the hook that refreshes the shown rows when a
// song is unlocked elsewhere.
void startSongListHooks(engine::World& world, engine::Resources& resources);

}  // namespace game
