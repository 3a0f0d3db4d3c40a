/*
 * Draws the two teams of a challenge from VenueTeam and VenueEntry values. PartyPanel chooses
 * between the revive offer, the player's present team and a saved team, while OpponentList fills
 * three fixed rows, the role first and up to two pets after it. Fighters taken straight from the
 * player are first turned into entries by unhurt, so that fresh and saved teams share the same
 * drawing helpers. Both classes keep only references and pointers to the page's nodes, so those
 * nodes have to outlive them.
 */
#include "app/pages/arena/hundred_teams.h"

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/pictures.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/ui/bag_grid_cell.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

constexpr std::array kElementIcons{"Boss_NPOX_01", "Boss_NPOX_02"};

// Sets the present life equal to the full life, so that showLife draws a full bar. Without a qzid
// the entry stands for a role, with one for a pet.
VenueEntry unhurt(const Target& fighter, std::optional<int> qzid = {}) {
  return {.qzid = qzid,
          .name = fighter.name,
          .level = fighter.level,
          .cur_hp = fighter.hp,
          .hp = fighter.hp};
}

std::string levelText(const VenueEntry& entry) {
  return entry.level ? std::to_string(*entry.level) : "XX";
}

void showLife(LoadingBar& bar, Label& label, const VenueEntry& member) {
  // Multiplying before dividing keeps the share even in whole numbers: 50 of 200 gives 5000 / 200
  // = 25. The full life is the divisor and must not be zero.
  bar.setPercent(100 * member.cur_hp / member.hp);
  label.setText(numberText(member.cur_hp) + "/" + numberText(member.hp));
}

void showRole(Node& panel, const VenueEntry& role) {
  const Player& player = *app->player;
  panel.setVisible(true);
  showLife(controlIn<LoadingBar>(panel, "ProgressBar_Player_Hp"),
           controlIn<Label>(panel, "Battle_Player_Hp_zebtxwd"), role);
  // An entry without a name falls back to the player's own.
  controlIn<Label>(panel, "Battle_Player_Name").setText(role.name.value_or(player.name));
  controlIn<Label>(panel, "Battle_Player_Level").setText(levelText(role));
  controlIn<Sprite>(panel, "Player_ICON").setImage(player.getRoleIconImage());
  controlIn<Sprite>(panel, "Self_VIP_Level").setImage(VIPICON(player.vip));
}

void showPet(Node& panel, const VenueEntry& pet, const std::string& name) {
  panel.setVisible(true);
  showLife(controlIn<LoadingBar>(panel, "ProgressBar_Pet_Hp"),
           controlIn<Label>(panel, "Battle_Pet_HP_zebtxwd"), pet);
  controlIn<Label>(panel, "Battle_Pet_Name").setText(name);
  controlIn<Label>(panel, "Battle_Pet_Level").setText(levelText(pet));
  // The qzid is read without a test, so a caller has to pass a pet's entry, never a role's.
  controlIn<Sprite>(panel, "Pet_IMG").setImage(app->qz.getImageByQZ(*pet.qzid));
}

void describe(Node& info, const std::string& name, const ElementValues& points) {
  controlIn<Label>(info, "Boss_Level").setText(name);
  const auto elements = strongestElements(points);
  for (std::size_t i = 0; i < kElementIcons.size(); ++i) {
    auto& icon = controlIn<Sprite>(info, kElementIcons[i]);
    // There may be fewer strong elements than icons. With one element the first icon is set and
    // the second is hidden, which also clears what an earlier opponent left there.
    icon.setVisible(i < elements.size());
    if (i < elements.size()) icon.setImage(SNPICON(elements[i]));
  }
}

}  // namespace

PartyPanel::PartyPanel(const CCSConNode& page)
    : role_(page.control("Player_InfoBar")),
      pets_{&page.control("Pet_01_InfoBar"), &page.control("Pet_02_InfoBar")},
      relive_(page.control("Panel_Relive")) {}

void PartyPanel::updatePlay(const VenueTeam& saved) {
  const Player& player = *app->player;
  // The branches below only switch panels on, so a pet that is no longer in the team would stay on
  // show without this.
  for (Node* panel : {&role_, pets_[0], pets_[1]}) panel->setVisible(false);
  relive_.setVisible(saved.dead());

  if (saved.dead()) {
    controlIn<Label>(relive_, "Relive_Cost")
        .setText(fmt::format("X{}", player.getProertyNumByQZID(item::kHealingWing)));
  } else if (saved.empty()) {
    showRole(role_, unhurt(player));
    for (std::size_t i = 0; i < pets_.size(); ++i) {
      const Pet* pet = player.petIn(i == 0 ? PetSlot::kFight1 : PetSlot::kFight2);
      if (pet) showPet(*pets_[i], unhurt(*pet, pet->QZID), pet->name);
    }
  } else {
    if (saved.role) showRole(role_, *saved.role);
    // Both bounds are needed: a saved team with one pet fills the first panel and leaves the
    // second hidden, and a third pet would have no panel.
    for (std::size_t i = 0; i < pets_.size() && i < saved.pets.size(); ++i) {
      showPet(*pets_[i], saved.pets[i], app->qz.getNameByQZ(*saved.pets[i].qzid));
    }
  }
}

OpponentList::OpponentList(const CCSConNode& page) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Node& box = page.control(fmt::format("ShowBoss_0{}", i + 1));
    rows_[i] = {&box, &box.add<BagGridCell>(),
                &page.control(fmt::format("Panel_Boss_Info_0{}", i + 1))};
  }
  // Starts from an empty team, which hides the rows until a floor is given.
  updateBoss({});
}

void OpponentList::updateBoss(const VenueTeam& floor) {
  show(rows_[0], floor.role ? &*floor.role : nullptr);
  // Row 0 belongs to the role, so pets shift by one: pets[0] goes to row 1 and pets[1] to row 2. A
  // missing pet passes null.
  for (std::size_t pet = 0; pet + 1 < rows_.size(); ++pet) {
    show(rows_[pet + 1], pet < floor.pets.size() ? &floor.pets[pet] : nullptr);
  }
}

void OpponentList::show(const Row& row, const VenueEntry* opponent) {
  row.box->setVisible(opponent != nullptr);
  row.info->setVisible(opponent != nullptr);
  if (!opponent) return;

  row.cell->getLabelUI().setText(levelText(*opponent) + "级");
  // A missing qzid marks the role, whose name and elements come with the entry. A pet's are looked
  // up by its qzid instead.
  if (!opponent->qzid) {
    row.cell->setNormalImage(app->qz.roleIcon(opponent->roleImageId));
    return describe(*row.info, opponent->name.value_or(""), opponent->elements);
  }
  row.cell->setNormalImage(app->qz.getImageByQZ(*opponent->qzid));
  const PetRow* pet = app->qz.getPetInfo(*opponent->qzid);
  // Without a table row the pet still has its picture and level, and only the name is left blank.
  if (!pet) return describe(*row.info, "", {});
  describe(*row.info, pet->NAME, {pet->NPOE, pet->NPOO, pet->NPOW, pet->NPOF});
}

}  // namespace vaxo
