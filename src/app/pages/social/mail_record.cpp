/*
 * Turns a row of the server's mail answer into a MailRecord, and a record into the text that a
 * mailbox cell shows. Reading fails only for an unknown type; other missing fields get defaults.
 * The random choice of a saying is left to the caller, who asks sayingsOf for the number and
 * passes an index to mailText.
 */
#include "app/pages/social/mail_record.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "app/model/qz_manager.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

// The server's words for the types. A type missing here makes read drop its rows.
constexpr std::array<std::pair<std::string_view, MailType>, 6> kTypes{{
    {"pvp", MailType::pvp},
    {"friend", MailType::friend_},
    {"gift", MailType::gift},
    {"text", MailType::text},
    {"familyreq", MailType::familyreq},
    {"familynotic", MailType::familynotic},
}};

constexpr std::array<std::string_view, 12> kAvengeLines{
    "我良辰,必有重谢!",
    "有钱,任性!",
    "你这样,也是蛮拼的...",
    "石币多,怪我咯?",
    "快把抢来的上交给国家!",
    "才这点钱,吓死本宝宝了",
    "且抢且珍惜...",
    "明明可以靠脸吃饭",
    "城会玩!!!",
    "君子报仇,十年不晚!",
    "以眼还眼,以牙还牙!",
    "哪里跌倒从哪里爬起!",
};

constexpr std::array<std::string_view, 4> kFriendLines{
    "有朋自远方来，不亦乐乎!",
    "交友广阔!",
    "基友遍天下",
    "壕,我们做朋友吧!",
};

std::string saying(auto const& lines, int line) {
  const auto count = static_cast<int>(lines.size());
  return fmt::format("\"{}\"", lines[static_cast<std::size_t>(((line % count) + count) % count)]);
}

// Entries follow each other without a separator, and no rewards give an empty string.
std::string gifts(const Rewards& out) {
  std::string text;
  for (const RewardEntry& entry : out) {
    text += fmt::format("{}个{}", entry.COUNT, QZManager::current().getNameByQZ(entry.QZID));
  }
  return text;
}

}  // namespace

std::optional<MailRecord> MailRecord::read(const Json& row) {
  const auto type = row["type"].text();
  // A row without a type is looked up as "", which matches no entry.
  const auto known =
      std::ranges::find(kTypes, type.value_or(""), &decltype(kTypes)::value_type::first);
  if (known == kTypes.end()) return std::nullopt;

  MailRecord mail;
  mail.type = known->second;
  mail.msgid = row["msgid"].text().value_or("");
  mail.time = row["time"].integer().value_or(0);
  mail.name = row["name"].text().value_or("");
  // Kept optional, so that a missing face stays distinct from face 0.
  mail.face = row["face"].toInt();
  mail.vip = row["vip"].toInt().value_or(0);
  mail.level = row["level"].toInt().value_or(0);
  mail.rein = row["rein"].toInt().value_or(0);
  mail.rob = row["rob"].integer().value_or(0);
  // An empty optional is unequal to 0, so a row without the field counts as avenged.
  mail.avenged = row["venage"].integer() != 0;
  mail.text = row["text"].text().value_or("");
  mail.out = readRewards(row["out"]);
  return mail;
}

std::string mailDate(std::int64_t timeMs) {
  // localTime is given seconds. The month in std::tm counts from 0, hence the 1 added below.
  const std::tm local = localTime(timeMs / 1000);
  return fmt::format("{:02}月{:02}日{:02}时{:02}分", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min);
}

// These sizes must be those of the lists that mailText uses for the same types.
int sayingsOf(MailType type) {
  if (type == MailType::pvp) return kAvengeLines.size();
  if (type == MailType::friend_) return kFriendLines.size();
  return 0;
}

std::string mailText(const MailRecord& mail, int line) {
  const std::string date = mailDate(mail.time);
  switch (mail.type) {
    case MailType::pvp:
      return fmt::format("你在 {}\n被[ {} ]挑战\n丢失了 [{}] 石币\n{}", date, mail.name, mail.rob,
                         saying(kAvengeLines, line));
    case MailType::friend_:
      return fmt::format("[ {} ]在{}请求加你为好友\n{}", mail.name, date,
                         saying(kFriendLines, line));
    case MailType::gift:
      return "系统在" + date + "赠送给你" + gifts(mail.out);
    case MailType::text:
      return "时间是" + date + "消息为" + mail.text;
    case MailType::familyreq:
      return fmt::format("[ {} ]在{}请求加入家族", mail.name, date);
    case MailType::familynotic:
      return mail.text;
  }
  // Reached only by a value outside the enum, since each type returns above.
  return {};
}

}  // namespace vaxo
