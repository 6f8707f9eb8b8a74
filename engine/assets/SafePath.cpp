/*
 * Brings relative paths to one spelling with forward slashes, or refuses them. Both public
 * functions share one silent check and write their own log line; the work is on the text alone, so
 * the path need not exist.
 */
#include "engine/assets/SafePath.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

std::optional<std::string> normaliseQuietly(std::string_view relative) {
  // A NUL would cut the name short in C calls that take it, such as zip_name_locate.
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path given{std::string(relative)};
  if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
    return std::nullopt;
  }
  const auto normal = given.lexically_normal();
  if (normal.empty() || normal == ".") return std::nullopt;
  // Normalising folds inner steps: "a/../b" passes as "b", while "a/../../b" becomes "../b" and is
  // refused.
  for (const auto& part : normal) {
    if (part == "..") return std::nullopt;
  }
  auto text = normal.generic_string();
  // "dir/" normalises with a trailing separator; the entry is the folder itself.
  while (!text.empty() && text.back() == '/') text.pop_back();
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> normaliseRelative(std::string_view relative) {
  auto normal = normaliseQuietly(relative);
  if (!normal) logWarning("Refused path \"{}\": it would leave its root", relative);
  return normal;
}

std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                   std::string_view relative) {
  auto normal = normaliseQuietly(relative);
  if (!normal) {
    logWarning("Refused path \"{}\": it would leave its root {}", relative, root.string());
    return std::nullopt;
  }
  return root / *normal;
}

}  // namespace engine
