// The members' line-ups for the two family contests, and the family's guard pet.

#include "server/rules/family_lineups.h"

#include <algorithm>

#include "server/fight/lineup.h"
#include "server/rules/family_access.h"
#include "server/rules/family_welfare.h"

namespace vaxo::server {
namespace {

constexpr int kFrontRow = 1;
constexpr int kBackRow = 2;
constexpr int kSlots = 6;
// Members of a family that holds a manor fill only slots 1 to 3 in the manor contest; otherwise
// slots 1 to 6 are open.
constexpr int kHolderSlots = 3;

/// The fighting pets stand in for a line-up that the member has never chosen.
std::vector<LineupPet> effectivePets(const Role& role, const FightLineup& lineup) {
  if (lineup.chosen) return lineup.pets;
  std::vector<LineupPet> pets;
  for (const Guid& pet : {role.onfightpet1, role.onfightpet2}) {
    // Counted from the pets already placed, so there is no gap: if the first fighting pet is
    // missing, the second one takes slot 1.
    const int index = static_cast<int>(pets.size()) + 1;
    if (role.findPet(pet)) pets.push_back({.petid = pet, .index = index});
  }
  return pets;
}

// Gives a pointer to the member, so that one choice serves both for reading a line-up and for
// changing it in place. The kind may come straight from the client, and an unknown one is refused
// here.
FightLineup FamilyLineups::*lineupOf(const std::string& kind) {
  require(kind == kFamilyFight || kind == kManorFight, kBadRequest);
  return kind == kManorFight ? &FamilyLineups::manor : &FamilyLineups::fight;
}

int requireRow(const Request& request) {
  const int pos = request.form.integer("pos");
  require(pos == kFrontRow || pos == kBackRow, kBadRequest);
  return pos;
}

Json changeRow(Request& request) {
  requireFamilyRank(request);
  const auto lineup = lineupOf(request.form.text("type"));
  const int pos = requireRow(request);
  (request.role.features.of<FamilyLineups>().*lineup).mypos = pos;
  return Json::object();
}

Json setFightPet(Request& request) {
  requireFamilyRank(request);
  Role& role = request.role;
  const std::string& kind = request.form.text("type");
  const auto member = lineupOf(kind);
  const int slots = kind == kManorFight && holdsManor(request, role) ? kHolderSlots : kSlots;
  const int index = request.form.integer("index");
  require(index >= 1 && index <= slots, kBadRequest);

  FightLineup& lineup = role.features.of<FamilyLineups>().*member;
  if (!lineup.chosen) {
    lineup = {.mypos = lineup.mypos, .pets = effectivePets(role, lineup), .chosen = true};
  }
  auto& pets = lineup.pets;
  // The slot is emptied before the check for duplicates, so a pet can be sent again for its own
  // slot, for example to change its row. A request without a pet ends here and just clears the
  // slot.
  std::erase_if(pets, [index](const LineupPet& pet) { return pet.index == index; });
  if (!request.form.has("petid")) return Json::object();

  const std::string& petid = request.form.text("petid");
  require(role.findPet(petid) != nullptr, "没有找到这只宠物");
  require(std::ranges::find(pets, petid, &LineupPet::petid) == pets.end(), "这只宠物已经出战");
  pets.push_back({.petid = petid, .pos = requireRow(request), .index = index});
  return Json::object();
}

Json setGuardPet(Request& request) {
  requireFamilyRank(request, FamilyRank::Leader, "只有族长才能设置家族守护兽");
  Role& role = request.role;
  require(holdsManor(request, role), "只有四大家族才有家族守护兽");
  // The guard is stored with the leader's role and not with the family, so after a change of
  // leader the new leader's own setting counts.
  auto& guard = role.features.of<FamilyLineups>().guard;
  if (!request.form.has("petid")) {
    guard.clear();
    return Json::object();
  }
  const std::string& petid = request.form.text("petid");
  require(role.findPet(petid) != nullptr, "没有找到这只宠物");
  guard = petid;
  return Json::object();
}

}  // namespace

Json lineupRecord(const Role& role, const std::string& kind) {
  const FightLineup lineup = role.features.read<FamilyLineups>().*lineupOf(kind);
  return {{"mypos", lineup.mypos}, {"pets", effectivePets(role, lineup)}};
}

int rowOf(const Role& role, const std::string& kind) {
  return (role.features.read<FamilyLineups>().*lineupOf(kind)).mypos;
}

fight::Team lineupParty(const Role& role, const std::string& kind, const Tables& tables,
                        const std::optional<std::string>& guard) {
  FightLineup lineup = role.features.read<FamilyLineups>().*lineupOf(kind);
  std::vector<Guid> pets;
  if (guard) pets.push_back(*guard);
  // The row decides before the slot: a front-row pet in slot 4 goes ahead of a back-row pet in
  // slot 1.
  std::ranges::sort(lineup.pets, {},
                    [](const LineupPet& pet) { return std::pair(pet.pos, pet.index); });
  for (const LineupPet& pet : lineup.pets) pets.push_back(pet.petid);
  // This asks whether there are pets, not whether the member has chosen, so a line-up that was
  // emptied by hand also fights with the two fighting pets.
  if (lineup.pets.empty()) pets.insert(pets.end(), {role.onfightpet1, role.onfightpet2});
  return fight::partyOf(role, pets, tables);
}

std::optional<std::string> guardPetOf(const Role& leader) {
  const std::string guard = leader.features.read<FamilyLineups>().guard;
  // A guard pet that the leader no longer has counts as none set.
  if (guard.empty() || !leader.findPet(guard)) return std::nullopt;
  return guard;
}

void addFamilyLineupRules(RuleBook& rules) {
  rules.add("/familychangepos", changeRow);
  rules.add("/familyfightpet", setFightPet);
  rules.add("/familyguardpet", setGuardPet);
}

}  // namespace vaxo::server
