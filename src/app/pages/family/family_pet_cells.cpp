/*
 * Draws the pet slots of a family line-up, in one cell for viewing and in another for editing. The
 * editing cell has to be given a line-up before its buttons do anything; it shares that line-up
 * with its page and remembers its slot and kind. A tap sends a request, and only a successful
 * answer changes the shared line-up and redraws the cell. The family's guard pet takes a path of
 * its own: it is stored apart from the numbered pets, only the leader may change it, and it has no
 * row to stand in.
 */
#include "app/pages/family/family_pet_cells.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_state.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

std::string noPet() { return ROOT_DIRECTORY + "ICON_Family_NoPet.png"; }

// Null stands for both a missing id and a pet that isn't in the player's bag; callers draw either
// as no pet.
const Pet* bagPet(const std::optional<std::string>& petid) {
  return petid ? app->player->pets.find(*petid) : nullptr;
}

constexpr std::string_view kOnlyLeaderSets = "只有族长才能设置家族守护兽";
constexpr std::string_view kOnlyLeaderRests = "只有族长才能休息家族守护兽";
constexpr std::string_view kPickFirst = "请先选择出战宠物";

}  // namespace

// Without a family the answer is no, so callers needn't test for one first.
bool familyHoldsManor() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  return family && family->manor != ManorKind::kNone;
}

bool isFamilyLeader() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  return family && family->right == FamilyRight::kLeader;
}

FamilyPetBattleTypeItem::FamilyPetBattleTypeItem()
    : CCSConNode("family_petbattletype_each"),
      picture_(control<Sprite>("Pet_Image")),
      position_(control<Sprite>("Pet_Position")),
      guardMark_(control("Pet_Guard")) {
  guardMark_.setVisible(false);
}

// The guard mark is hidden each time because the same cell may have shown the guard before.
void FamilyPetBattleTypeItem::updateUI(const FamilyFightPet* entry) {
  guardMark_.setVisible(false);
  position_.setVisible(entry != nullptr);
  if (!entry) return picture_.setImage(noPet());
  position_.setImage(positionImage(entry->pos));
  // The panels empty every slot first, so a pet that has left the bag leaves the slot empty.
  if (const Pet* pet = bagPet(entry->petid)) picture_.setImage(pet->getImage());
}

// Leaves the picture as it is when the pet isn't in the bag, so the cell should have been emptied
// beforehand with updateUI(nullptr).
void FamilyPetBattleTypeItem::updateUIbyFamilyPet(const std::optional<std::string>& petid) {
  position_.setVisible(false);
  guardMark_.setVisible(true);
  if (const Pet* pet = bagPet(petid)) picture_.setImage(pet->getImage());
}

// The handlers are attached once here and look up the line-up, slot and kind at the moment of the
// tap, so giving the cell another slot needs no new wiring.
FamilyPetBattleSettingItem::FamilyPetBattleSettingItem()
    : CCSConNode("family_petbattletsetting_each"),
      pet_(control<Button>("Btn_Pet")),
      level_(control<Label>("Pet_Level")),
      position_(control<Sprite>("Pet_Position")),
      positionButton_(control<Button>("Btn_Position")),
      rest_(control<Button>("Btn_Rest")),
      guardMark_(control("Pet_Guard")) {
  level_.setText("无宠物");
  onClick(pet_, [this] { tapPet(); });
  onClick(positionButton_, [this] { tapPosition(); });
  onClick(rest_, [this] { tapRest(); });
}

// Keeps shared ownership of the line-up, so the cell edits the same object that the page and its
// other cells show.
void FamilyPetBattleSettingItem::updateUI(std::shared_ptr<FamilyFightSetting> setting, int slot,
                                          FamilyFightKind kind) {
  setting_ = std::move(setting);
  slot_ = slot;
  kind_ = kind;
  refreshUI();
}

// Sets the slot and kind that isGuardSlot() looks for, so later taps take the guard's path as long
// as the family holds a manor.
void FamilyPetBattleSettingItem::updateUIbyFamilyPet(std::shared_ptr<FamilyFightSetting> setting) {
  setting_ = std::move(setting);
  slot_ = kGuardSlot;
  kind_ = FamilyFightKind::manor;
  refreshUIbyFamilyPet();
}

// Slot and kind alone don't decide: in a manor line-up of a family without a manor, the same slot
// behaves like an ordinary one.
bool FamilyPetBattleSettingItem::isGuardSlot() const {
  return kind_ == FamilyFightKind::manor && slot_ == kGuardSlot && familyHoldsManor();
}

// The level text is used only if the pet is in the bag, so callers may pass one without checking.
void FamilyPetBattleSettingItem::showPet(const std::optional<std::string>& petid,
                                         const std::string& levelText) {
  const Pet* pet = bagPet(petid);
  pet_.setAllImages(pet ? pet->getImage() : noPet());
  level_.setText(pet ? levelText : "无宠物");
}

void FamilyPetBattleSettingItem::refreshUI() {
  if (!setting_) return;
  const FamilyFightPet* entry = setting_->slot(slot_);
  // Goes by the line-up and not by the bag. A pet that has left the bag draws as empty, yet its
  // slot keeps the rest button and can still be cleared.
  const bool filled = entry && entry->petid;
  guardMark_.setVisible(false);
  rest_.setVisible(filled);
  position_.setVisible(filled);
  // Stays visible on an empty slot, where a tap answers with the request to pick a pet first.
  positionButton_.setVisible(true);
  if (!filled) return showPet(std::nullopt, "");
  position_.setImage(positionImage(entry->pos));
  const Pet* pet = bagPet(entry->petid);
  showPet(entry->petid, pet ? fmt::format("{}级", pet->level) : "");
}

void FamilyPetBattleSettingItem::refreshUIbyFamilyPet() {
  if (!setting_) return;
  positionButton_.setVisible(false);
  position_.setVisible(false);
  guardMark_.setVisible(true);
  // Resting needs both a guard to rest and the right to do it, so other members see the guard
  // without the button.
  rest_.setVisible(setting_->familypet && isFamilyLeader());
  // The guard is shown at the level that the family's guard fights at.
  showPet(setting_->familypet, "1000级");
}

// Opens the pet picker, whose choice goes to familyPetPicked_() for the guard slot and to
// petPicked_() otherwise. The ordinary slot also hands the picker the ids already in the line-up.
void FamilyPetBattleSettingItem::tapPet() {
  if (!setting_) return;
  if (isGuardSlot()) {
    if (!isFamilyLeader()) return app->showNotic(std::string(kOnlyLeaderSets));
    showNewPage<PvPPetPickPage>(whileAlive([this](const Pet& pet) { familyPetPicked_(pet); }),
                                std::nullopt, PetPickMode::familypet);
    return;
  }
  showNewPage<PvPPetPickPage>(whileAlive([this](const Pet& pet) { petPicked_(pet); }), std::nullopt,
                              PetPickMode::familypet, setting_->petIds());
}

// Puts the pet into the slot in the front row, even if the pet it replaces stood in the back row.
// The answer holds the line-up by shared ownership and the cell only weakly, so the cell may be
// gone by then.
void FamilyPetBattleSettingItem::petPicked_(const Pet& pet) {
  // The line-up learns of the change even when the page has closed before the answer.
  const auto done = [setting = setting_, slot = slot_, petid = pet.id,
                     item = Weak(*this)](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    FamilyFightPet* entry = setting->slot(slot);
    // A filled slot is overwritten in place and an empty one gets a new entry at the end. Order in
    // pets therefore says nothing about slots: filling slot 1 after slot 2 puts it second, and its
    // index field tells where it belongs.
    if (!entry) entry = &setting->pets.emplace_back();
    *entry = {.petid = petid, .pos = kFrontRow, .index = slot};
    if (item) item->refreshUI();
  };
  app->player->serverForFamilyFightPet(std::string(kindName(kind_)), pet.id, slot_, kFrontRow,
                                       app->game_logic->whileAlive(done));
}

// Writes the single familypet field instead of a slot entry, so the guard replaces the former one
// directly.
void FamilyPetBattleSettingItem::familyPetPicked_(const Pet& pet) {
  const auto done = [setting = setting_, petid = pet.id,
                     item = Weak(*this)](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    setting->familypet = petid;
    if (item) item->refreshUIbyFamilyPet();
  };
  app->player->serverForFamilyGuardPet(pet.id, app->game_logic->whileAlive(done));
}

void FamilyPetBattleSettingItem::tapPosition() {
  if (!setting_ || isGuardSlot()) return;
  const FamilyFightPet* entry = setting_->slot(slot_);
  if (!entry || !entry->petid) return app->showNotic(std::string(kPickFirst));
  // A pet in the back row goes to the front, and any other position goes to the back. The line-up
  // changes only with the answer, so a second tap before it works out the same target.
  const int moved = entry->pos == kBackRow ? kFrontRow : kBackRow;
  const auto done = [setting = setting_, slot = slot_, moved,
                     item = Weak(*this)](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    // The slot may have been emptied while the request was out, in which case there is nothing to
    // move.
    if (FamilyFightPet* entry = setting->slot(slot)) entry->pos = moved;
    if (item) item->refreshUI();
  };
  app->player->serverForFamilyFightPet(std::string(kindName(kind_)), *entry->petid, slot_, moved,
                                       app->game_logic->whileAlive(done));
}

// Takes the pet out of its slot. Resting the guard weakens the whole family, so it asks for
// confirmation first; an ordinary pet rests at once.
void FamilyPetBattleSettingItem::tapRest() {
  if (!setting_) return;
  if (isGuardSlot()) {
    if (!isFamilyLeader()) return app->showNotic(std::string(kOnlyLeaderRests));
    confirm(*this, "缺少家族守护兽会大大的降低你的家族战斗力，你是否确认休息家族守护兽？", [this] {
      // Built only after the player confirms, so it captures the line-up the cell holds at that
      // moment.
      const auto done = [setting = setting_, item = Weak(*this)](const Result<Json>& answer) {
        if (!answer) return app->showNotic(answer.error());
        setting->familypet.reset();
        if (item) item->refreshUIbyFamilyPet();
      };
      app->player->serverForFamilyGuardPet("", app->game_logic->whileAlive(done));
    });
    return;
  }
  const FamilyFightPet* entry = setting_->slot(slot_);
  if (!entry || !entry->petid) return app->showNotic(std::string(kPickFirst));
  const auto done = [setting = setting_, slot = slot_,
                     item = Weak(*this)](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    // Removes by slot number, so the others keep their places: resting slot 2 of 1, 2 and 3 leaves
    // entries for 1 and 3.
    std::erase_if(setting->pets, [slot](const FamilyFightPet& pet) { return pet.index == slot; });
    if (item) item->refreshUI();
  };
  // Uses the same request as picking and moving, but with no row, since a resting pet stands in
  // none.
  app->player->serverForFamilyFightPet(std::string(kindName(kind_)), "", slot_, std::nullopt,
                                       app->game_logic->whileAlive(done));
}

}  // namespace vaxo
