// Reading, claiming and deleting mail, and avenging an arena defeat from its mail.

#include "server/rules/arena.h"
#include "server/rules/mail.h"

namespace vaxo::server {
namespace {

/// The client shows a box in pages of this many.
constexpr int kMailsPerPage = 8;
constexpr int kLastTab = static_cast<int>(MailTab::kFamily);

Json mailRecord(const Call& call, const Mail& mail) {
  Json record{
      {"type", typeOf(mail.kind)}, {"msgid", std::to_string(mail.id)}, {"time", mail.sent.ms}};
  if (mail.from != 0) {
    const Role& other = call.roles.view(mail.from);
    record.update({{"name", other.name},
                   {"face", other.roleImageId},
                   {"vip", other.vip},
                   {"level", other.level},
                   {"rein", other.reincarnation}});
  }
  for (const char* key : {"rob", "venage", "out", "text"}) {
    if (mail.details.contains(key)) record[key] = mail.details[key];
  }
  return record;
}

Json listMail(Request& request) {
  const auto tab = static_cast<MailTab>(request.form.integer("tag", 0, kLastTab));
  const int page = request.form.integer("pageno", 0, 1'000'000);
  Json records = Json::array();
  for (const Mail& mail :
       mailsOf(request, request.role.id, tab, page * kMailsPerPage, kMailsPerPage)) {
    records.push_back(mailRecord(request, mail));
  }
  return records;
}

/// A gift is granted here, in the transaction that removes its mail, so it is granted once.
Json deleteMail(Request& request) {
  const Mail mail = ownMail(request, request.role.id);
  Rewards gifts;
  if (mail.kind == MailKind::kGift) {
    gifts = grant(request.role, mail.details.value("out", Rewards{}), request);
  }
  removeMail(request, mail.id);
  return gifts;
}

Json avenge(Request& request) {
  Mail mail = ownMail(request, request.role.id);
  require(mail.kind == MailKind::kArenaDefeat, kBadRequest);
  require(mail.details.value("venage", 1) == 0, "你已复仇,请删除此邮件");
  mail.details["venage"] = 1;
  updateMail(request, mail);
  return duel(request, mail.from).answer;
}

}  // namespace

void addMailboxRules(RuleBook& rules) {
  rules.add("/mailinfotag", listMail);
  rules.add("/deletemail", deleteMail);
  rules.add("/venage", avenge);
}

}  // namespace vaxo::server
