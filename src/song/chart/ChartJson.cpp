#include "src/song/chart/ChartJson.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "src/song/chart/ShortKeys.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Builds the tree like the library's own parser does, with two additions: keys are renamed
// before they are stored and the depth is bounded, since downloaded charts are untrusted.
class ChartTreeBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  ChartTreeBuilder(Json& root, int maxDepth, std::string& error)
      : root_(root), maxDepth_(maxDepth), error_(error) {}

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
    expandShortKey(name);
    member_ = &(*stack_.back())[std::move(name)];
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    error_ = ex.what();
    return false;
  }

 private:
  template <typename Value>
  Json* add(Value&& value) {
    if (stack_.empty()) {
      root_ = Json(std::forward<Value>(value));
      return &root_;
    }
    Json& parent = *stack_.back();
    if (parent.is_array()) {
      auto& items = parent.get_ref<Json::array_t&>();
      items.emplace_back(std::forward<Value>(value));
      return &items.back();
    }
    *member_ = Json(std::forward<Value>(value));
    return member_;
  }

  bool open(Json::value_t kind) {
    if (static_cast<int>(stack_.size()) >= maxDepth_) {
      error_ = "the document nests deeper than " + std::to_string(maxDepth_) + " levels";
      return false;
    }
    stack_.push_back(add(kind));
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  Json& root_;
  int maxDepth_;
  std::string& error_;
  std::vector<Json*> stack_;
  Json* member_ = nullptr;
};

}  // namespace

bool parseChartJson(std::string_view text, int maxDepth, Json& out, std::string& error) {
  out = Json();
  error.clear();
  ChartTreeBuilder builder(out, maxDepth, error);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const Json::exception& ex) {
    error = ex.what();
    ok = false;
  }
  if (!ok) {
    if (error.empty()) error = "the text is not JSON";
    out = Json();
  }
  return ok;
}

}  // namespace game
