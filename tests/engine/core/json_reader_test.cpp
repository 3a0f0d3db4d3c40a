#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace vaxo {
namespace {

/// What a text reads as, written out again; nothing when it is refused.
std::optional<std::string> reread(const std::string& text) {
  const auto json = Json::parse(text);
  return json ? std::optional(json->dump()) : std::nullopt;
}

TEST(JsonReader, ReadsStrictJsonAndNothingElse) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {R"( {"a" : [1, -0.5, 2e3, true, false, null], "b": {}} )",
       R"({"a":[1,-0.5,2000,true,false,null],"b":{}})"},
      // Whole numbers are exact as far as a double holds them; beyond its range they are refused.
      {"[9007199254740993, -9007199254740993, 18446744073709551615, 18446744073709551616]",
       "[9007199254740992,-9007199254740992,1.844674407371e+19,1.844674407371e+19]"},
      {"[1e-400, -0.0, 0e99999]", "[0,0,0]"},
      {"1e400", std::nullopt},
      {"1" + std::string(400, '0') + "e-10", std::nullopt},
      // Escapes, and a character beyond the first plane as two halves.
      {R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00"])",
       "[\"\\\"\\\\/\\b\\f\\n\\r\\t\",\"é中\",\"😀\"]"},
      {R"("\ud83d")", std::nullopt},
      {R"("\ude00\ud83d")", std::nullopt},
      {R"("\u12g4")", std::nullopt},
      {R"("\x")", std::nullopt},
      {"\"a\tb\"", std::nullopt},
      // A byte order mark may open the text, and a zero byte ends it.
      {"\xef\xbb\xbf[1]", "[1]"},
      {"\xef\xbb[1]", std::nullopt},
      {std::string("[1]\0[", 5), "[1]"},
      {"[1,]", std::nullopt},
      {"{\"a\":1,}", std::nullopt},
      {"[1 2]", std::nullopt},
      {"{\"a\" 1}", std::nullopt},
      {"[01]", std::nullopt},
      {"[1.]", std::nullopt},
      {"[.5]", std::nullopt},
      {"[+1]", std::nullopt},
      {"[NaN]", std::nullopt},
      {"[tru]", std::nullopt},
      {"[1] [2]", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(reread(text), expected) << text;
}

TEST(JsonReader, KeepsBothOfTwoMembersOfOneNameAndTheLaterCounts) {
  const Json json = *Json::parse(R"({"a": 1, "b": 2, "a": 3})");
  EXPECT_EQ(json.size(), 3u);
  EXPECT_EQ(json["a"].toInt(), 3);
}

TEST(JsonReader, BoundsTheDepth) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Json::parse(nested(128)));
  EXPECT_FALSE(Json::parse(nested(129)));
}

}  // namespace
}  // namespace vaxo
