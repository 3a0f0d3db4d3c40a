// The requests of `Player` about families.

#include "app/model/player.h"

namespace vaxo {

// Sends the family requests, from membership and warehouse to skills, manor and fights, each as
// one command with a small form. Nearly all of them hand the JSON answer to `reply` as it is and
// keep nothing in the player, so the caller has to read and store what it needs.
// `serverForManorGift` differs: it turns the answer into rewards and announces a data update.
// Where a method tests for a missing id, kind or tag, it returns without sending and without
// calling `reply`, so a caller must not wait for an answer in that case.
void Player::serverForFamilyInfo(Reply<Json> reply) { askSilently("familyinfo", {}, reply); }

void Player::serverForFamilyList(Reply<Json> reply) { askSilently("familylist", {}, reply); }

// The three texts are sent as given; an empty one does not stop the request here.
void Player::serverForFamilyCreat(const std::string& familyName, const std::string& pin,
                                  const std::string& fairy, Reply<Json> reply) {
  askSilently("familycreate", {{"name", familyName}, {"pin", pin}, {"fairy", fairy}}, reply);
}

void Player::serverForFamilyQuit(Reply<Json> reply) { askSilently("familyquit", {}, reply); }

void Player::serverForFamilyMembers(Reply<Json> reply) { askSilently("familymembers", {}, reply); }

void Player::serverForFamilyJoin(const std::string& familyId, Reply<Json> reply) {
  if (familyId.empty()) return;
  askSilently("familyjoin", {{"fid", familyId}}, reply);
}

// An empty `anno` is still sent, unlike the empty ids that other methods refuse.
void Player::serverForFamilyAnno(const std::string& anno, Reply<Json> reply) {
  askSilently("familyanno", {{"anno", anno}}, reply);
}

void Player::serverForFamilyT(const Guid& rid, Reply<Json> reply) {
  if (rid.empty()) return;
  askSilently("familyT", {{"rid", rid}}, reply);
}

void Player::serverForFamilyRight(const Guid& rid, const std::string& right, Reply<Json> reply) {
  // Only the member is required; `right` is passed on without a look at its value.
  if (rid.empty()) return;
  askSilently("familyright", {{"rid", rid}, {"right", right}}, reply);
}

void Player::serverForFamilyFairy(const std::string& fairy, Reply<Json> reply) {
  askSilently("familyfairy", {{"fairy", fairy}}, reply);
}

void Player::serverForFamilyWareHouse(Reply<Json> reply) {
  askSilently("familywarehouse", {}, reply);
}

void Player::serverForFamilyDismiss(const std::string& pin, Reply<Json> reply) {
  askSilently("familydismiss", {{"pin", pin}}, reply);
}

void Player::serverForFamilyWareHouseBuy(const FormValue& tag, Reply<Json> reply) {
  // A `FormValue` can hold no text at all, and that counts as no tag: nothing is sent.
  if (!tag.text()) return;
  askSilently("familywarehousebuy", {{"tag", tag}}, reply);
}

void Player::serverForFamilyWareHouseGet(const FormValue& tag, Reply<Json> reply) {
  if (!tag.text()) return;
  askSilently("familywarehouseget", {{"tag", tag}}, reply);
}

void Player::serverForFamilyCvalEdit(const std::string& cval, Reply<Json> reply) {
  askSilently("familycvaledit", {{"cval", cval}}, reply);
}

void Player::serverForFamilyMemberDeal(const std::string& mailId, MemberDeal deal,
                                       Reply<Json> reply) {
  if (mailId.empty()) return;
  // Only `kReject` is sent as `reject`; every other value of `deal` goes out as `accept`. The
  // mail's id travels as `msgid`.
  askSilently("familymemberdeal",
              {{"msgid", mailId}, {"code", deal == MemberDeal::kReject ? "reject" : "accept"}},
              reply);
}

void Player::serverForFamilyMemberDonate(Reply<Json> reply) {
  askSilently("familymemberdonate", {}, reply);
}

void Player::serverForDonateRefresh(Reply<Json> reply) {
  askSilently("familyDonateRefresh", {}, reply);
}

void Player::serverForFamilySkillUp(int skill, Reply<Json> reply) {
  askSilently("familyskillup", {{"skill", skill}}, reply);
}

void Player::serverForFamilySkillList(const std::string& kind, Reply<Json> reply) {
  if (kind.empty()) return;
  askSilently("familyskilllist", {{"type", kind}}, reply);
}

void Player::serverForFamilyRankList(const FormValue& kind, Reply<Json> reply) {
  // As with the warehouse tags, the test is for a value without text, since `kind` is a
  // `FormValue` here and a plain string in `serverForFamilySkillList`.
  if (!kind.text()) return;
  askSilently("familyranklist", {{"type", kind}}, reply);
}

void Player::serverForFamilyManor(Reply<Json> reply) { askSilently("familyManorlist", {}, reply); }

// Takes a success callback in place of a `Reply`, so `done` hears nothing of a failure;
// `OnError::kNotice` selects how that is handled.
void Player::serverForManorGift(int mapId, OnSuccess<Rewards> done) {
  const auto handOn = [this, done](const Json& answer) {
    // The event comes before `done` here, so listeners have already run when the caller gets its
    // rewards.
    EVENT_DATA_UPDATE.emit();
    if (done) done(readRewards(answer));
  };
  askSilently("familymapprofit", {{"mapid", mapId}}, OnError::kNotice, handOn);
}

void Player::serverForFamilyManorChallenge(const std::string& familyId, Reply<Json> reply) {
  if (familyId.empty()) return;
  askSilently("familymanorchallenge", {{"fid", familyId}}, reply);
}

void Player::serverForFamilyManorReport(const std::string& familyId, Reply<Json> reply) {
  if (familyId.empty()) return;
  askSilently("familymanorreport", {{"fid", familyId}}, reply);
}

void Player::serverForFamilyBattle(Reply<Json> reply) {
  askSilently("familybattlelist", {}, reply);
}

void Player::serverForFamilyChangePosInfo(const std::string& kind, const FormValue& pos,
                                          Reply<Json> reply) {
  // Both parts are needed: a kind without a position, or a position without a kind, sends nothing.
  if (kind.empty() || !pos.text()) return;
  askSilently("familychangepos", {{"type", kind}, {"pos", pos}}, reply);
}

void Player::serverForFamilyFightPet(const std::string& kind, const Guid& pet, int index,
                                     const FormValue& pos, Reply<Json> reply) {
  // Only `kind` is required. An empty `pet` goes through `unlessEmpty`, and `pos` may lack text,
  // which `serverForFamilyChangePosInfo` would refuse.
  if (kind.empty()) return;
  askSilently("familyfightpet",
              {{"type", kind}, {"petid", unlessEmpty(pet)}, {"index", index}, {"pos", pos}}, reply);
}

void Player::serverForFamilyFightReport(const std::string& fightId, Reply<Json> reply) {
  if (fightId.empty()) return;
  askSilently("familyfightreport", {{"pvpid", fightId}}, reply);
}

// An empty `pet` does not stop the request; it is passed through `unlessEmpty` instead.
void Player::serverForFamilyGuardPet(const Guid& pet, Reply<Json> reply) {
  askSilently("familyguardpet", {{"petid", unlessEmpty(pet)}}, reply);
}

void Player::familyChangeLeader(const std::string& pin, const Guid& rid, Reply<Json> reply) {
  // One of the two is enough: a `pin` with an empty `rid` is sent, and so is the reverse. Only
  // when both are empty does the call end here, without a reply. This is also the one family
  // request that goes through `ask`.
  if (pin.empty() && rid.empty()) return;
  ask("familychange", {{"rid", unlessEmpty(rid)}, {"pin", unlessEmpty(pin)}}, reply);
}

}  // namespace vaxo
