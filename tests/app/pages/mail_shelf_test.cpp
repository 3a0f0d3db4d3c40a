#include "app/pages/social/mail_shelf.h"

#include <gmock/gmock.h>

#include "app/pages/social/mail_record.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A server page of mails whose ids are given; "?" makes a row of a type the mailbox doesn't know.
Json page(std::vector<std::string> ids) {
  std::string rows;
  for (const std::string& id : ids) {
    if (!rows.empty()) rows += ",";
    rows += id == "?" ? R"({"type":"lottery","msgid":"?"})"
                      : R"({"type":"text","msgid":")" + id + R"("})";
  }
  return *Json::parse("[" + rows + "]");
}

std::vector<std::string> shown(const MailShelf& shelf) {
  std::vector<std::string> ids;
  for (int position = 1; position <= shelf.count(); ++position) {
    ids.push_back(shelf.at(position)->msgid);
  }
  return ids;
}

TEST(MailShelf, UnknownRowsKeepTheirServerPlacesButLeaveNoGaps) {
  MailShelf shelf;
  shelf.file(0, page({"1", "?", "3", "4", "5", "6", "7", "8"}));
  EXPECT_THAT(shown(shelf), ElementsAre("1", "3", "4", "5", "6", "7", "8"));
  EXPECT_FALSE(shelf.ended);
  // Counted by what the server sent, the next page is the second, not the first again.
  EXPECT_EQ(shelf.nextServerPage(), 1);
  shelf.file(1, page({"9"}));
  EXPECT_TRUE(shelf.ended);
  EXPECT_EQ(shelf.count(), 8);
  EXPECT_EQ(shelf.at(8)->msgid, "9");
  EXPECT_EQ(shelf.at(9), nullptr);
}

TEST(MailShelf, ARemovedMailShiftsTheServerPlacesAsTheServerDoes) {
  MailShelf shelf;
  shelf.file(0, page({"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_TRUE(shelf.remove("2"));
  EXPECT_FALSE(shelf.remove("2"));
  EXPECT_EQ(shelf.nextServerPage(), 0);
  // Fetched again, the first page now reaches one mail further, and nothing is kept twice.
  shelf.file(0, page({"1", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_THAT(shown(shelf), ElementsAre("1", "3", "4", "5", "6", "7", "8", "9"));
  shelf.file(1, Json::parse("[]").value());
  EXPECT_TRUE(shelf.ended);
  EXPECT_EQ(shelf.count(), 8);
}

TEST(MailShelf, AnAnswerThatIsNoListEndsTheTab) {
  MailShelf shelf;
  shelf.file(0, Json::parse(R"({"error":"x"})").value());
  EXPECT_TRUE(shelf.ended);
  EXPECT_THAT(shown(shelf), IsEmpty());
}

TEST(MailText, EachTypeSaysWhatHappenedAndWhen) {
  // 2024-01-10 12:05 in Shanghai, where the tests run.
  constexpr std::int64_t kTime = 1'704'859'500'000;
  const auto mail = [](std::string_view row) { return *MailRecord::read(*Json::parse(row)); };
  EXPECT_EQ(mailDate(kTime), "01月10日12时05分");
  EXPECT_EQ(mailText(mail(R"({"type":"pvp","time":1704859500000,"name":"大盗","rob":120})"), 0),
            "你在 01月10日12时05分\n被[ 大盗 ]挑战\n丢失了 [120] 石币\n\"我良辰,必有重谢!\"");
  EXPECT_EQ(mailText(mail(R"({"type":"friend","time":1704859500000,"name":"阿宝"})"), 3),
            "[ 阿宝 ]在01月10日12时05分请求加你为好友\n\"壕,我们做朋友吧!\"");
  EXPECT_EQ(mailText(mail(R"({"type":"text","time":1704859500000,"text":"<b>[红]"})"), 0),
            "时间是01月10日12时05分消息为<b>[红]");
  EXPECT_EQ(mailText(mail(R"({"type":"familyreq","time":1704859500000,"name":"小雨"})"), 0),
            "[ 小雨 ]在01月10日12时05分请求加入家族");
  EXPECT_EQ(MailRecord::read(*Json::parse(R"({"type":"lottery"})")), std::nullopt);
  EXPECT_TRUE(mail(R"({"type":"pvp"})").avenged);
  EXPECT_FALSE(mail(R"({"type":"pvp","venage":0})").avenged);
}

}  // namespace
}  // namespace vaxo
