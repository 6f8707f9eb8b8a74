#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace engine {
namespace {

// Settings files and answers that must be objects: any other document fails with a reason the
// log line can name, and leaves nothing behind.
TEST(JsonParseObject, OnlyAnObjectPassesAndAnythingElseSaysWhy) {
  struct Case {
    const char* text;
    const char* error;  // empty: it passes
  };
  const Case cases[] = {
      {R"({"a": [1, 2]})", ""},
      {"[1, 2]", "another kind of JSON value"},
      {"3", "another kind of JSON value"},
      {R"("text")", "another kind of JSON value"},
      {"null", "another kind of JSON value"},
      {R"({"a": )", "syntax error"},
  };
  for (const Case& c : cases) {
    nlohmann::json out = "left over";
    std::string error = "left over";
    const bool passed = parseJsonObject(c.text, out, error);
    EXPECT_EQ(passed, *c.error == '\0') << c.text;
    if (passed) {
      EXPECT_TRUE(out.is_object()) << c.text;
      EXPECT_TRUE(error.empty()) << c.text;
    } else {
      EXPECT_TRUE(out.is_null()) << c.text;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
}

}  // namespace
}  // namespace engine
