#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A registered component that no shipped content places, and why that is right.
struct ComponentWithoutContent {
  std::string_view name;
  std::string_view reason;
};

// The one list of such components.
const std::vector<ComponentWithoutContent>& componentsWithoutContent();

// Content a player never reaches (developer scenes and templates): what it uses does not count.
bool isDeveloperContent(std::string_view file);

// One line per registered component that `used` lacks and the list does not name, and per
// entry of the list that is used after all or not registered.
std::vector<std::string> unusedComponentProblems(
    const std::vector<std::string>& registered, const std::set<std::string>& used,
    const std::vector<ComponentWithoutContent>& list = componentsWithoutContent());

}  // namespace game
