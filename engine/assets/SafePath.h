#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Joins a relative path onto a root; a path that would leave the root (absolute, "..",
// NUL bytes) is refused and logged. The check is lexical: the roots are our own folders.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                   std::string_view relative);

// The normalised relative form of a resource or data path ("a/./b" -> "a/b"), or nothing when
// it would leave its root. Used where no folder is involved (zip entries, cache keys).
std::optional<std::string> normaliseRelative(std::string_view relative);

}  // namespace engine
