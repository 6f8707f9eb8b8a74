/*
 * Parses JSON text into nlohmann trees under limits on depth and value count. Both parseJson
 * overloads go to parseBounded, which hands a BoundedTreeBuilder to the library's SAX parser: the
 * parser reports values, keys and brackets as it meets them, and the builder writes straight into
 * the caller's tree. A callback that returns false stops the parse, with the reason left in the
 * shared error string. On failure parseBounded shortens that message and resets the tree to null,
 * so no half-built tree gets out.
 */
#include "engine/core/JsonParse.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Builds the tree as the library's own parser does, with the limits checked as values arrive,
// so a hostile document is refused before it is held in memory.
template <typename Json>
class BoundedTreeBuilder {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  BoundedTreeBuilder(Json& root, const JsonLimits& limits, void (*renameKey)(std::string&),
                     std::string& error)
      : root_(root), limits_(limits), renameKey_(renameKey), error_(error) {}

  bool null() { return add(nullptr) != nullptr; }
  bool boolean(bool value) { return add(value) != nullptr; }
  bool number_integer(number_integer_t value) { return add(value) != nullptr; }
  bool number_unsigned(number_unsigned_t value) { return add(value) != nullptr; }
  bool number_float(number_float_t value, const string_t&) { return add(value) != nullptr; }
  bool string(string_t& value) { return add(std::move(value)) != nullptr; }
  bool binary(binary_t&) {
    error_ = "binary values are not allowed";
    return false;
  }

  bool start_object(std::size_t) { return open(Json::value_t::object); }
  bool start_array(std::size_t) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(string_t& name) {
    if (renameKey_ != nullptr) renameKey_(name);
    // Names are unique within an object, so a repeated key, or two keys that renameKey makes
    // equal, lead to the same slot and the later value replaces the earlier one. The pointer
    // serves the very next value, before another insertion could move the slot.
    member_ = &(*stack_.back())[std::move(name)];
    return true;
  }

  template <typename Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& ex) {
    error_ = ex.what();
    return false;
  }

 private:
  template <typename Value>
  Json* add(Value&& value) {
    // Containers count as well as scalars, while keys do not: "[[],[7]]" comes to 4 values, which
    // passes with maxValues 4 and fails with 3.
    if (++values_ > limits_.maxValues) {
      error_ = "the document holds more than " + std::to_string(limits_.maxValues) + " values";
      return nullptr;
    }
    if (stack_.empty()) {
      root_ = Json(std::forward<Value>(value));
      return &root_;
    }
    Json& parent = *stack_.back();
    if (parent.is_array()) {
      auto& items = parent.template get_ref<typename Json::array_t&>();
      items.emplace_back(std::forward<Value>(value));
      return &items.back();
    }
    *member_ = Json(std::forward<Value>(value));
    return member_;
  }

  bool open(typename Json::value_t kind) {
    // With maxDepth 2, "[[1]]" opens at stack sizes 0 and 1 and passes; a third bracket meets size
    // 2 and is refused.
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth) {
      error_ = "the document nests deeper than " + std::to_string(limits_.maxDepth) + " levels";
      return false;
    }
    Json* made = add(kind);
    if (made == nullptr) return false;
    stack_.push_back(made);
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  Json& root_;
  const JsonLimits& limits_;
  void (*renameKey_)(std::string&);
  std::string& error_;
  // The containers still open, outermost first. The pointers hold although arrays may reallocate
  // as they grow: only the innermost container gains items, and no entry points into it.
  std::vector<Json*> stack_;
  Json* member_ = nullptr;
  std::size_t values_ = 0;
};

// The library's message quotes the text it stopped at, which may be a whole string of the
// document: the quote is cut off and the rest kept short and printable, as the document may be
// anything.
std::string printable(std::string_view message) {
  constexpr std::size_t kMaxMessage = 200;
  if (const auto quote = message.find("; last read:"); quote != std::string_view::npos)
    message = message.substr(0, quote);
  std::string out;
  for (char c : message.substr(0, kMaxMessage)) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte >= 0x7f ? '?' : c;
  }
  if (message.size() > kMaxMessage) out += "...";
  return out;
}

template <typename Json>
bool parseBounded(std::string_view text, Json& out, std::string& error, const JsonLimits& limits,
                  void (*renameKey)(std::string&)) {
  out = Json();
  error.clear();
  BoundedTreeBuilder<Json> builder(out, limits, renameKey, error);
  bool ok = false;
  try {
    // The parser is strict by default, so anything but white space after the first value fails
    // too.
    ok = Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& ex) {
    // The lexer reports some faults by throwing even through a SAX handler.
    error = ex.what();
    ok = false;
  }
  if (!ok) {
    error = error.empty() ? "the text is not JSON" : printable(error);
    out = Json();
  }
  // The text "null" succeeds and gives a null tree as well, so only this result tells success from
  // failure.
  return ok;
}

}  // namespace

bool parseJson(std::string_view text, nlohmann::json& out, std::string& error,
               const JsonLimits& limits, void (*renameKey)(std::string&)) {
  return parseBounded(text, out, error, limits, renameKey);
}

bool parseJsonObject(std::string_view text, nlohmann::json& out, std::string& error,
                     const JsonLimits& limits) {
  if (!parseJson(text, out, error, limits)) return false;
  if (out.is_object()) return true;
  error = "another kind of JSON value";
  out = nullptr;
  return false;
}

bool parseJson(std::string_view text, nlohmann::ordered_json& out, std::string& error,
               const JsonLimits& limits) {
  return parseBounded(text, out, error, limits, nullptr);
}

}  // namespace engine
