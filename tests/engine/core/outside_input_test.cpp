/*
 * Feeds broken, extreme and escaping input to the JSON reader, the number printer, the UTF-8
 * decoder and the resource lookup. Bad input is expected to come back as an empty result, a
 * clamped number or a replacement character. Each test stands alone; only the one for resources
 * touches the disk, in a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/resources.h"
#include "engine/core/unicode.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

TEST(Json, ReadersAcceptNumbersAsTextAndGiveNothingForTheRest) {
  const Json json = *Json::parse(R"({"z":"12","a":12.0,"huge":1e300,"word":"x","none":null})");
  EXPECT_EQ(json["z"].toInt(), 12);
  EXPECT_EQ(json["a"].text(), "12");
  // Whole numbers are clamped, so 1e300 gives a thousand million instead of overflowing an int.
  EXPECT_EQ(json["huge"].toInt(), 1'000'000'000);
  EXPECT_EQ(json["word"].number(), std::nullopt);
  EXPECT_FALSE(json["none"].present());
  // A lookup in something that isn't there gives another absent value, so chains need no check at
  // each step.
  EXPECT_FALSE(json["word"]["deeper"].at(3).present());
  // Members keep the order of the text: z stays before a.
  EXPECT_EQ(json.members().front().first, "z");
}

TEST(Json, RefusesWhatIsNotADocument) {
  // Well formed, so its depth is the only reason to refuse it.
  const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
  for (const std::string& text :
       {std::string(), std::string("<html>"), std::string(R"({"a":)"), tooDeep}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
  }
}

TEST(Numbers, PrintAsPlayersExpect) {
  EXPECT_EQ(numberText(12), "12");
  EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(numberText(1798261200000), "1798261200000");
}

TEST(Unicode, InvalidBytesAreReplacedAndNeverReadPast) {
  // The last two bytes begin a three-byte character; together they give one replacement.
  EXPECT_EQ(decodeUtf8("好\xff!\xe5\xa5"), U"好\uFFFD!\uFFFD");
  EXPECT_EQ(Json::parse("\"\xff!\xe5\"").value().text(), "\uFFFD!\uFFFD");
  EXPECT_EQ(utf8Characters("a，\x80\xf0\x9f").size(), 4u);
}

TEST(Resources, LookupsStayInsideTheRoot) {
  const TempFolder folder;
  folder.write("secret.txt", "secret");
  folder.write("res/ui/a.txt", "a");
  Resources resources(folder.path() / "res");
  resources.addSearchPath("ui");

  EXPECT_EQ(resources.resolve("a.txt"), "ui/a.txt");
  // The file exists, so an empty result shows that the path was refused.
  EXPECT_FALSE(resources.read("../secret.txt"));
  EXPECT_FALSE(resources.read("ui/../../secret.txt"));
  EXPECT_FALSE(resources.read((folder.path() / "secret.txt").string()));
}

}  // namespace
}  // namespace vaxo
