#pragma once

#include <array>
#include <string_view>

namespace engine {
class GameObject;
class Random;
class World;
}  // namespace engine

namespace game {

// Builds the template `name` from the top of the resource folder; null (logged) when the
// content lacks it.
engine::GameObject* InstantiateTemplate(engine::World& world, std::string_view name);

// The overlays' creeping percentage: thirteen frames in eighteen add nothing, the others 1 to 5,
// and it stops at 99 (about 5/6 of a percent per frame).
using ProgressSteps = std::array<int, 18>;
inline constexpr ProgressSteps kProgressSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
int AdvanceFakePercent(int percent, const ProgressSteps& steps, engine::Random& random);

}  // namespace game
