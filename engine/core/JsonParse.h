#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Bounds for parsing untrusted documents. Nesting is what overflows the stack later (copies,
// dumps and recursive readers), and the value count is what a few bytes of "[[],[],...]" turn
// into memory: each value costs about 16 bytes plus its container's slack.
struct JsonLimits {
  int maxDepth = 128;
  std::size_t maxValues = 2'000'000;
};

// Parses JSON into a tree without throwing. Fails with a reason in `error` (short and printable
// whatever the text holds) on text that is not JSON (numbers too large for a double and
// ill-formed UTF-8 included) or that passes a limit; `out` is then null. `renameKey`, when
// given, rewrites each object key before it is stored.
bool parseJson(std::string_view text, nlohmann::json& out, std::string& error,
               const JsonLimits& limits = {}, void (*renameKey)(std::string&) = nullptr);
// The same for a document that must be a JSON object: any other kind of value fails as well,
// with "another kind of JSON value" in `error`.
bool parseJsonObject(std::string_view text, nlohmann::json& out, std::string& error,
                     const JsonLimits& limits = {});
// The same into a tree that keeps object members in the order they came.
bool parseJson(std::string_view text, nlohmann::ordered_json& out, std::string& error,
               const JsonLimits& limits = {});

}  // namespace engine
