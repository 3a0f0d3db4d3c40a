/*
 * Pins down the small text helpers for splitting, counting and formatting, the lookup of activity
 * tokens, and the choice of pictures, mostly at empty, malformed or out-of-range input.
 */
#include "app/config/text_helpers.h"

#include <gmock/gmock.h>

#include "app/config/activity_tokens.h"
#include "app/config/emoji.h"
#include "app/config/pictures.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(TextHelpers, SplitDropsEmptyFields) {
  EXPECT_THAT(split(";a;;b:c;", ";:"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(split("", ";"), IsEmpty());
}

TEST(TextHelpers, EveryCharacterCountsTowardsALengthLimit) {
  EXPECT_EQ(charlen("ab你好"), 4);
  EXPECT_EQ(charlen("ééé"), 3);
  // A character beyond the basic Unicode plane counts as two, as in UTF-16.
  EXPECT_EQ(charlen("😀"), 2);
}

TEST(TextHelpers, FormatsBitsAndTimes) {
  EXPECT_EQ(hex2byte("0"), "0");
  EXPECT_EQ(hex2byte("a"), "1010");
  EXPECT_EQ(hex2byte("zz"), "0");
  EXPECT_EQ(timeFormatBySec(3661), "01:01:01");
  // Hours run on past 24 instead of turning into days.
  EXPECT_EQ(timeFormatBySec(100 * 3600), "100:00:00");
}

TEST(TextHelpers, CountsOnlyGroupsOfTheEmojiShape) {
  // Only [微笑] and [再见] count; the Latin group and the unclosed one don't.
  EXPECT_EQ(findcount("[[微笑]好[abc][再见][晕"), 2);
}

TEST(ActivityTokens, TheFirstTokenOfAFeatureDecides) {
  EXPECT_TRUE(getStrIsInSplit("gamecost:diamond;fivestar", "gamecost", "diamond"));
  // The later, matching token is ignored.
  EXPECT_FALSE(getStrIsInSplit("gamecost:stone;gamecost:diamond", "gamecost", "diamond"));
  EXPECT_TRUE(getStrIsInSplit(";gamecost", "gamecost"));
  EXPECT_FALSE(getStrIsInSplit("fivestar", "gamecost"));
}

TEST(Pictures, ValuesOutOfRangeStillNameAPicture) {
  EXPECT_EQ(getEquipFrame(1, 2), QUALITY_COLOR_FRAME(6));
  EXPECT_EQ(getEquipFrame(9), QUALITY_COLOR_FRAME(6));
  // Strengthening counts stop at 20, whereas a VIP level of 16 falls back to badge 0.
  EXPECT_THAT(EQUIPSTRENGCOUNT(7), EndsWith("07.png"));
  EXPECT_THAT(EQUIPSTRENGCOUNT(25), EndsWith("20.png"));
  EXPECT_THAT(getDialogueVipIcon(16), EndsWith("ICON_V0.png"));
}

}  // namespace
}  // namespace vaxo
