// A family's members and their ranks, and what the leader decides for all: the notice, the
// combat power that joining asks, who leads.

#include <algorithm>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "server/core/secrets.h"
#include "server/model/sensitive_words.h"
#include "server/rules/family_access.h"
#include "server/rules/family_store.h"
#include "server/rules/mail.h"

namespace vaxo::server {
namespace {

constexpr int kMostElders = 3;
constexpr int kLongestNotice = 30;
constexpr std::int64_t kHandOverPrice = 5000;

Json listMembers(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  std::vector<const Role*> members;
  for (const RoleId id : familyMembers(request, request.role.sid, seat.family.fid)) {
    members.push_back(&request.roles.view(id));
  }
  // The leader first, then the elders, each rank by what its members gave.
  std::ranges::stable_sort(members, std::greater(), [](const Role* member) {
    // The pair compares rank before donations, so an elder who gave 100 stands above a plain
    // member who gave 9000. The stable sort leaves full ties in the order in which familyMembers
    // returned them.
    return std::pair(rankOf(*member), member->features.read<Membership>().donate);
  });

  Json entries = Json::array();
  for (const Role* member : members) {
    const auto standing = member->features.read<Membership>();
    entries.push_back({{"rid", std::to_string(member->id)},
                       {"name", member->name},
                       {"right", standing.right},
                       {"familylv", standing.level},
                       {"donate", standing.donate}});
  }
  return entries;
}

/// A member other than the caller, of the caller's family.
Role& otherMember(Request& request) {
  Role& member = requireFellowMember(request, request.form.text("rid"));
  // The rules below rely on this: a leader cannot change its own rank, expel itself or become its
  // own heir.
  require(member.id != request.role.id, kBadRequest);
  return member;
}

// Moves a member between elder and plain member. The leader's rank is not accepted here; it passes
// through handOver.
Json changeRank(Request& request) {
  const FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader);
  Role& member = otherMember(request);
  const std::string& right = request.form.text("right");
  require(right == kElder || right == kMember, kBadRequest);
  auto& standing = member.features.of<Membership>();
  // Asking for the rank that the member already has is refused, so the elders counted below do not
  // include this member.
  require(standing.right != right, right == kElder ? "他已经是长老了" : "他已经是普通成员了");

  if (right == kElder) {
    const auto members = familyMembers(request, request.role.sid, seat.family.fid);
    const auto elders = std::ranges::count_if(
        members, [&](RoleId id) { return rankOf(request.roles.view(id)) == FamilyRank::Elder; });
    // The count is taken before the promotion: with two elders a third passes, with three the
    // request fails. Demotions skip the count.
    require(elders < kMostElders, fmt::format("家族最多只能有{}位长老", kMostElders));
  }
  standing.right = right;
  return Json::object();
}

Json setJoinMinimum(Request& request) {
  FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader);
  const std::string& text = request.form.text("cval");
  require(!text.empty(), "请输入你想设置的战斗力");
  // The sign is taken off before parsing so that a negative number gets its own message: "-5"
  // parses as 5 and fails the last check, while "-0" passes and stores 0.
  const bool negative = text.front() == '-';
  const auto value = parseInteger(negative ? text.substr(1) : text);
  require(value.has_value(), "只能输入数字");
  require(!negative || *value == 0, "最低战斗力要求不能小于0");
  seat.family.cval = *value;
  saveFamily(request, request.role.sid, seat.family);
  return Json::object();
}

Json quitFamily(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  // A leader has to go through handOver first, so quitting does not leave the family without one.
  require(seat.rank != FamilyRank::Leader, "族长不能退出家族，请先转让家族");
  release(request.role);
  return Json::object();
}

Json expel(Request& request) {
  const FamilySeat seat = requireFamilyRank(request, FamilyRank::Elder);
  Role& member = otherMember(request);
  const FamilyRank rank = rankOf(member);
  // The caller is already ruled out as the target, so this answers an elder who aims at the
  // leader.
  require(rank != FamilyRank::Leader, "想T族长？不想活了吧！");
  // This binds the leader too: an elder must first be demoted through changeRank.
  require(rank != FamilyRank::Elder, "先降级为普通成员再T吧");
  release(member);
  // The name comes from the seat because release has just cleared the member's own copy.
  postFamilyNotice(request, member.id, fmt::format("你已被请出【{}】家族", seat.family.name));
  return Json::object();
}

// The checks all come before the first write, so a refused request changes neither funds nor
// ranks. The price is paid by the family, and exactly 5000 is enough, leaving 0.
Json handOver(Request& request) {
  FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader);
  Family& family = seat.family;
  // The code is compared with its hash only, and never written anywhere.
  require(!family.pin.empty() && passwordMatches(request.form.text("pin"), family.pin),
          "家族保护码错误");
  Role& heir = otherMember(request);
  require(family.money >= kHandOverPrice, "家族资金不足");

  family.money -= kHandOverPrice;
  saveFamily(request, request.role.sid, family);
  // The ranks live in the two roles' standings, not in the family record, so both must change
  // together or the family would have two leaders or none. The old leader becomes a plain member,
  // which keeps the number of elders from growing here.
  heir.features.of<Membership>().right = kLeader;
  request.role.features.of<Membership>().right = kMember;
  postFamilyNotice(request, heir.id, fmt::format("你已成为【{}】家族的族长", family.name));
  return Json::object();
}

Json writeNotice(Request& request) {
  FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader);
  const std::string& anno = request.form.text("anno");
  require(!anno.empty(), "请先输入新的家族公告");
  // Counts code points, not bytes: 30 Chinese characters usually take 90 bytes in UTF-8 and still
  // pass. Malformed UTF-8 makes utf8::distance throw, so such text is not saved.
  require(utf8::distance(anno.begin(), anno.end()) <= kLongestNotice, "家族公告不能超过30字");
  require(!hasSensitiveWord(anno), "家族公告包含敏感词汇！");
  seat.family.anno = anno;
  saveFamily(request, request.role.sid, seat.family);
  return Json::object();
}

}  // namespace

void addFamilyMemberRules(RuleBook& rules) {
  rules.add("/familymembers", listMembers);
  rules.add("/familyright", changeRank);
  rules.add("/familycvaledit", setJoinMinimum);
  rules.add("/familyquit", quitFamily);
  rules.add("/familyT", expel);
  rules.add("/familychange", handOver);
  rules.add("/familyanno", writeNotice);
}

}  // namespace vaxo::server
