#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// One fault found in the content: the file (relative to the content folder) and what is wrong.
struct ContentProblem {
  std::string file;
  std::string message;
};

// Checks a content folder as the game would use it: every JSON file parses, every scene and
// template builds without a logged problem, every chart reads with notes, the catalogue's songs
// have their stages and charts, and every stage's music is named after it or the song's audio
// files exist. The week packs (zips or folders) found in `packRoots` are mounted for the
// catalogue check, as the game mounts them before their songs play. The world must have the
// game's registrations; its scene objects and mounts are left as found.
std::vector<ContentProblem> checkContent(engine::World& world,
                                         const std::filesystem::path& contentFolder,
                                         const std::vector<std::filesystem::path>& packRoots = {});

}  // namespace game
