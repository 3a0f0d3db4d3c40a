// Being in a family: the own family's record, and the ways into one, by applying or founding.

#include "server/rules/family.h"

#include <algorithm>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "server/core/secrets.h"
#include "server/model/ids.h"
#include "server/model/names.h"
#include "server/model/rewards.h"
#include "server/model/sensitive_words.h"
#include "server/model/stats.h"
#include "server/rules/currency_shops.h"
#include "server/rules/family_access.h"
#include "server/rules/family_skills.h"
#include "server/rules/family_store.h"
#include "server/rules/family_warehouse.h"
#include "server/rules/family_welfare.h"
#include "server/rules/mail.h"

namespace vaxo::server {
namespace {

// The key needs both columns, because unusedFid numbers the families of each server separately and
// the same fid can occur on several.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS families (
    sid TEXT NOT NULL,
    fid TEXT NOT NULL,
    state TEXT NOT NULL,
    PRIMARY KEY (sid, fid));
)";

constexpr std::int64_t kFoundingPrice = 1000;
constexpr int kFoundingLevel = 40;
constexpr int kJoiningLevel = 50;
/// From this VIP level a role may apply at any level.
constexpr int kJoiningVip = 4;
constexpr int kLongestFamilyName = 6;
constexpr std::int64_t kFairyPrice = 10000;

constexpr std::string_view kHasFamily = "你已经有家族了";
constexpr std::string_view kNoSuchFamily = "这个家族不存在";
constexpr std::string_view kFamilyFull = "这个家族的人数已满";

/// A record without `fid` tells the client that the role has no family.
Json describeOwnFamily(Request& request) {
  const Role& role = request.role;
  const auto conversation = familyConversation(role);
  // The conversation is empty exactly when the role has no fid, so this also serves as the test
  // for being in a family.
  if (!conversation) return {};
  const auto families = familiesOf(request, role.sid);
  const auto family = std::ranges::find(families, role.fid, &Family::fid);
  // An fid whose family is not found is answered like having none.
  if (family == families.end()) return {};

  const auto member = role.features.read<Membership>();
  // The rank is the family's position in the list that familiesOf returns, counted from 1, so it
  // depends on that list's order. The values left for today come from the same helpers that other
  // rules use, such as familyShopBuysLeft, which also guards the family shop's purchases.
  return {{"fid", family->fid},
          {"name", family->name},
          {"fairy", family->fairy},
          {"manor", family->manor},
          {"anno", family->anno},
          {"familylv", family->level},
          {"familyexp", family->exp},
          {"familyexpnxt", family->expForNextLevel()},
          {"money", family->money},
          {"cval", family->cval},
          {"rank", family - families.begin() + 1},
          {"chatroom", *conversation},
          {"right", member.right},
          {"memberlv", member.level},
          {"memberexp", member.exp},
          {"memberexpnxt", member.expForNextLevel()},
          {"donatetime", donationsLeft(role)},
          {"guardeffect", guardEffects(*family, member, request.tables)},
          {"storeget", warehouseTakesLeft(role, request.now)},
          {"shopbuy", familyShopBuysLeft(role)},
          {"timemanor", welfareTimes(role, request.now)}};
}

// Counted from the members themselves and not from a number kept in the family's record, so there
// is no counter to keep in step when somebody joins.
int memberCount(const Call& call, const std::string& sid, const Family& family) {
  return static_cast<int>(familyMembers(call, sid, family.fid).size());
}

Json listFamilies(Request& request) {
  const std::string& sid = request.role.sid;
  Json entries = Json::array();
  for (const Family& family : familiesOf(request, sid)) {
    const int members = memberCount(request, sid, family);
    // Full families are left out, since applyToFamily would refuse them anyway.
    if (members >= kMostMembers) continue;
    entries.push_back({{"fid", family.fid},
                       {"name", family.name},
                       {"num", members},
                       {"lv", family.level},
                       {"cval", family.cval},
                       {"anno", family.anno}});
  }
  return entries;
}

/// The leader and elders, who answer the family's mail.
std::vector<RoleId> headsOf(const Call& call, const std::string& sid, const Family& family) {
  std::vector<RoleId> heads = familyMembers(call, sid, family.fid);
  std::erase_if(heads,
                [&](RoleId id) { return rankOf(call.roles.view(id)) == FamilyRank::Member; });
  return heads;
}

/// Whoever is in a family has no application left open: those it sent before, to this family or
/// to others, are taken back from the heads' boxes, so that none of them admits it later.
void join(Call& call, Role& role, const Family& family, const char* right = kMember) {
  // Applying, being accepted and founding all end here. The role is enrolled before its open
  // requests are withdrawn.
  enrol(role, family, right);
  withdrawMailFrom(call, MailKind::kFamilyRequest, role.id);
}

// Joining plus a notice to the new member. A founder goes through join directly and gets no such
// message.
void admit(Call& call, Role& applicant, const Family& family) {
  join(call, applicant, family);
  postFamilyNotice(call, applicant.id, fmt::format("恭喜你加入了【{}】家族", family.name));
}

Json applyToFamily(Request& request) {
  Role& role = request.role;
  require(role.fid.empty(), kHasFamily);
  // Any one of the three is enough: a role at level 10 passes with VIP 4 or after one
  // reincarnation.
  require(role.vip >= kJoiningVip || role.level >= kJoiningLevel || role.reincarnation >= 1,
          "你的历练还不够，需要50级才能加入家族");
  const auto family = findFamily(request, role.sid, request.form.text("fid"));
  require(family.has_value(), kNoSuchFamily);
  require(memberCount(request, role.sid, *family) < kMostMembers, kFamilyFull);
  // The family's cval is the least combat power it accepts; a role exactly at it passes.
  require(combatPower(statsOf(role, request.tables)) >= family->cval,
          "你的战斗力还达不到这个家族的要求");

  std::vector<RoleId> heads = headsOf(request, role.sid, *family);
  // Leaves the heads that are played by people. If there is at least one, the application waits
  // for an answer, even when the other heads are run by the computer.
  std::erase_if(heads, [&](RoleId id) { return request.roles.view(id).account == kNoAccount; });
  // The computer-run leaders read no mail: they take in whoever meets their minimum at once.
  // The answer says which befell the application, so that an empty one reads as lost.
  if (heads.empty()) {
    admit(request, role, *family);
    return {{"fid", family->fid}, {"admitted", true}};
  }
  for (const RoleId head : heads) {
    // Keeps a head's box to one open request from this role. The check runs inside the loop, so a
    // refusal at a later head comes after mail was posted to earlier ones and relies on the
    // refused request being undone.
    require(!hasMailFrom(request, head, MailKind::kFamilyRequest, role.id),
            "你已经申请过这个家族了，请等待家族回复");
    postFamilyRequest(request, head, role.id, family->fid);
  }
  return {{"fid", family->fid}, {"admitted", false}};
}

/// The answer of a leader or an elder to a join request in its mailbox.
Json answerApplication(Request& request) {
  // A copy, so its sender and details can still be read after removeMail below.
  const Mail mail = ownMail(request, request.role.id);
  require(mail.kind == MailKind::kFamilyRequest, kBadRequest);
  const std::string code = request.form.text("code");
  require(code == "accept" || code == "reject", kBadRequest);
  // The rank is checked when the answer is given, not when the mail arrived: the reader may have
  // lost the post since. The comparison of fids below covers a head who has meanwhile moved to
  // another family.
  const FamilySeat seat = requireFamilyRank(request, FamilyRank::Elder);
  require(mail.details.value("fid", "") == seat.family.fid, "你已经不是这个家族的族长或长老了");
  // Takes away only this head's copy. After a rejection the other heads still hold theirs and may
  // accept; after an acceptance join withdraws those too.
  removeMail(request, mail.id);

  Role& applicant = request.roles.edit(mail.from);
  if (code == "reject") {
    postFamilyNotice(request, applicant.id,
                     fmt::format("【{}】家族拒绝了你的加入申请", seat.family.name));
    return Json::object();
  }
  // Time has passed since the application, so what was checked then is checked again: the
  // applicant may have joined or founded a family, and this one may have filled up.
  require(applicant.fid.empty(), "这位玩家已经加入了别的家族");
  require(memberCount(request, applicant.sid, seat.family) < kMostMembers, kFamilyFull);
  admit(request, applicant, seat.family);
  return Json::object();
}

// Compares ranges of ASCII directly, so the result does not depend on the locale, and bytes of
// Chinese characters fail.
bool isProtectionCode(const std::string& pin) {
  return pin.size() == 6 && std::ranges::all_of(pin, [](unsigned char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

bool isFairy(const std::string& fairy) { return fairy == kBrightFairy || fairy == kDarkFairy; }

// One above the highest number in use on the server: "3" and "7" give "8", and no families at all
// give "1". An fid that is not a number counts as 0.
std::string unusedFid(const std::vector<Family>& families) {
  std::int64_t highest = 0;
  for (const Family& family : families) {
    highest = std::max(highest, parseInteger(family.fid).value_or(0));
  }
  return std::to_string(highest + 1);
}

Json foundFamily(Request& request) {
  Role& role = request.role;
  const Form& form = request.form;
  require(role.fid.empty(), kHasFamily);
  require(role.level >= kFoundingLevel || role.reincarnation >= 1, "创建家族要求等级达到40级");
  const std::string& name = form.text("name");
  const std::string& pin = form.text("pin");
  require(!name.empty(), "请先输入家族名字");
  require(!pin.empty(), "家族保护码不能为空！");
  // The length is tested apart from the characters so that each mistake gets its own message.
  require(pin.size() == 6, "家族保护码为6位数");
  require(isProtectionCode(pin), "家族保护码只能是数字或字母");
  require(isFairy(form.text("fairy")), "请先选择你的家族精灵！");
  // Counts code points, not bytes: six Chinese characters take 18 bytes in UTF-8 and still pass.
  // It comes before isWellFormedName, which gets the same limit, so that a long name is told about
  // its length.
  require(utf8::distance(name.begin(), name.end()) <= kLongestFamilyName, "家族名字最长6个字！");
  require(isWellFormedName(name, kLongestFamilyName), "家族名字不能有空格或符号");
  require(!hasSensitiveWord(name), "家族名字包含敏感词汇！");

  const auto families = familiesOf(request, role.sid);
  // The list holds the families of the role's server, so a name has to be unique there but may be
  // taken on another server.
  require(std::ranges::find(families, name, &Family::name) == families.end(),
          "这个家族名字已经有人用了");
  // Payment follows all the checks on the form and the name; from here on the family is created.
  pay(role, {item::kDiamonds, kFoundingPrice}, request.tables);

  // Only the hash of the protection code is stored, so the code itself cannot be shown again
  // later. Fields not named here, such as level and money, start at their defaults.
  const Family family{.fid = unusedFid(families),
                      .name = name,
                      .fairy = form.text("fairy"),
                      .pin = hashPassword(pin, request.settings.hashingCost)};
  // Must come before the answer is built: describeOwnFamily reads the families anew and would
  // return an empty record if this one were not saved.
  saveFamily(request, role.sid, family);
  join(request, role, family, kLeader);
  return describeOwnFamily(request);
}

Json changeFairy(Request& request) {
  FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader, "只有族长才能修改家族精灵");
  const std::string& fairy = request.form.text("fairy");
  require(isFairy(fairy), kBadRequest);
  Family& family = seat.family;
  // Without this a leader could spend the family's money on the fairy it already has.
  require(fairy != family.fairy, "家族守护精灵已经是它了");
  require(family.money >= kFairyPrice, "家族资金不足");
  // The price comes out of the family's funds, not the leader's diamonds. The seat is a local
  // value, so the new amount and fairy last only through saveFamily.
  family.money -= kFairyPrice;
  family.fairy = fairy;
  saveFamily(request, request.role.sid, family);
  return Json::object();
}

}  // namespace

std::optional<std::string> familyConversation(const Role& role) {
  if (role.fid.empty()) return std::nullopt;
  // The server is part of the name because families on different servers can share an fid: family
  // 7 on server 2 gets "family-2-7".
  return fmt::format("family-{}-{}", role.sid, role.fid);
}

void addFamilyRules(RuleBook& rules) {
  rules.addSchema(kSchema);
  rules.add("/familyinfo", describeOwnFamily);
  rules.add("/familylist", listFamilies);
  rules.add("/familyjoin", applyToFamily);
  rules.add("/familymemberdeal", answerApplication);
  rules.add("/familycreate", foundFamily);
  rules.add("/familyfairy", changeFairy);
}

}  // namespace vaxo::server
