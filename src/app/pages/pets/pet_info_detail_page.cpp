/*
 * Shows one pet out of a list of ids, lets the player browse the others and starts whatever can be
 * done with it. Each button looks the pet up when it is tapped, and every change of the role's
 * data drops ids that no longer exist. Most actions hand over to another page or send a request,
 * then redraw or close this one. Sales made here share one refresh of the role's data, which waits
 * until the page closes.
 */
#include "app/pages/pets/pet_info_detail_page.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/controller/locks.h"
#include "app/my_app.h"
#include "app/pages/pets/change_pet.h"
#include "app/pages/pets/pet_detail_page.h"
#include "app/pages/pets/pet_exp_table.h"
#include "app/pages/pets/pet_sheet.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"

namespace vaxo {
namespace {

constexpr float kGuideDialogueY = 10;

class PetInfoDetailPage : public CCSNode {
 public:
  PetInfoDetailPage(std::vector<Guid> pets, int index);

  void updateUI_() override;
  void close() override;

 private:
  using PetAction = void (PetInfoDetailPage::*)(const Pet&);

  /// Null once no pet is left to show.
  const Pet* current() const;
  /// Has the named button act on the pet on show.
  void petButton(std::string_view name, PetAction action);
  void browse(int step);
  void dropGonePets();
  void updateSkill();
  void onShown() override;

  void askToSell(const Pet& pet);
  void sell(const Guid& pet);
  void toggleLock(const Pet& pet);
  void fightClick(const Pet& pet);
  void feed(const Pet& pet);
  void setSkills(const Pet& pet);
  void rename(const Pet& pet);
  void askToExchange(const Pet& pet);
  void exchange(int qzid);

  Callback redrawCallback() {
    return whileAlive([this] { updateUI_(); });
  }
  Callback closeCallback() {
    return whileAlive([this] { close(); });
  }

  std::vector<Guid> petArr;
  // Lies within petArr as long as that holds an id; browse() and dropGonePets() keep it so.
  int cur_pet_index;
  /// A request to rest the pet is under way.
  bool isConn = false;
  // Set by the first successful sale, and tells close() that the role's data has to be fetched.
  bool sellSuccess = false;
};

PetInfoDetailPage::PetInfoDetailPage(std::vector<Guid> pets, int index)
    : CCSNode("pet_info_detail", kDimmed), petArr(std::move(pets)), cur_pet_index(index) {
  onClick(control("Btn_Back"), [this] { close(); });
  onClick(control("Btn_Previous"), [this] { browse(-1); });
  onClick(control("Btn_Next"), [this] { browse(1); });
  petButton("Btn_Sell", &PetInfoDetailPage::askToSell);
  petButton("Btn_Lock", &PetInfoDetailPage::toggleLock);
  petButton("Btn_Fight", &PetInfoDetailPage::fightClick);
  petButton("Btn_Feed", &PetInfoDetailPage::feed);
  petButton("Btn_Skill", &PetInfoDetailPage::setSkills);
  petButton("Btn_Rename", &PetInfoDetailPage::rename);
  petButton("Btn_Exchange", &PetInfoDetailPage::askToExchange);

  // The ids may be older than the role's data, so they are pruned before the page is first shown.
  dropGonePets();
  app->game_logic->dataChanged.connect(*this, [this] { dropGonePets(); });
}

const Pet* PetInfoDetailPage::current() const {
  // Null also for an id whose pet has left the role's data but has not been dropped from petArr
  // yet.
  return petArr.empty() ? nullptr : app->player->pets.find(petArr.at(cur_pet_index));
}

void PetInfoDetailPage::petButton(std::string_view name, PetAction action) {
  // The reference is good for the action itself; whatever runs later takes a copy of the id or
  // looks the pet up again.
  onClick(control(name), [this, action] {
    if (const Pet* pet = current()) (this->*action)(*pet);
  });
}

void PetInfoDetailPage::updateUI_() {
  if (const Pet* pet = current()) showPetSheet(rootNode(), *pet);
}

void PetInfoDetailPage::updateSkill() {
  if (const Pet* pet = current()) showPetSheetSkills(rootNode(), *pet);
}

void PetInfoDetailPage::browse(int step) {
  const int count = static_cast<int>(petArr.size());
  // Adding count keeps the sum from going negative: with 5 pets, a step back from 0 gives 4, and a
  // step on from 4 gives 10 % 5 = 0. The list must not be empty here.
  cur_pet_index = (cur_pet_index + step + count) % count;
  updateUI_();
}

/// The pet on show stays; when it has gone itself, the next one takes its place.
void PetInfoDetailPage::dropGonePets() {
  const auto isGone = [](const Guid& pet) { return !app->player->pets.contains(pet); };
  // Asked before anything is erased, as the index may name another pet afterwards.
  const bool shownPetIsGone = !current();
  // Takes off the pets that went from before the one shown. With A, B, C, D and C on show at 2,
  // losing A gives 1, which is C in B, C, D. If C goes too, 1 is D in B, D.
  cur_pet_index -= std::count_if(petArr.begin(), petArr.begin() + cur_pet_index, isGone);
  std::erase_if(petArr, isGone);
  // When the last pet was on show and has gone, the index is one past the end and wraps to the
  // first.
  if (cur_pet_index == std::ssize(petArr)) cur_pet_index = 0;

  if (petArr.empty()) return close();
  if (shownPetIsGone) updateUI_();
}

void PetInfoDetailPage::close() {
  // The test for isClosed keeps a repeated close from fetching again.
  if (sellSuccess && !isClosed()) app->game_logic->refreshRoleData();
  CCSNode::close();
}

void PetInfoDetailPage::onShown() {
  // The guide has a text for each fighter and ends once both slots are taken.
  const bool firstIsFree = !app->player->petIn(PetSlot::kFight1);
  if (!firstIsFree && app->player->petIn(PetSlot::kFight2)) return endGuide(GuideKind::kNewUser);
  guideTo(GuideKind::kNewUser, control("Btn_Fight").worldRect(),
          firstIsFree ? "setPet_setFight_1st" : "setPet_setFight_2st", kGuideDialogueY);
}

void PetInfoDetailPage::askToSell(const Pet& pet) {
  if (pet.lock) return app->showNotic("宠物已被锁定,请先解锁!");
  const auto question =
      fmt::format("你是否出售 [{}级的] [{}] 宠物?{}", pet.level, pet.name,
                  pet.QZID == MMPETQZID ? "\n(出售可获得【来吉幸运值】x800)" : "");
  // The id is copied, because the pet may be gone from memory by the time the player answers.
  confirm(*this, question, [this, guid = pet.id] { sell(guid); });
}

void PetInfoDetailPage::sell(const Guid& pet) {
  // Holds the page weakly and remembers the role's object from the time of the request, since
  // either may be gone or replaced when the answer arrives.
  const auto onSold = [pet, page = Weak(*this), seller = app->player](const Result<>& sale) {
    if (!sale) return;
    // A model that was fetched meanwhile may still hold the pet.
    if (seller != app->player) {
      app->player->pets.erase(pet);
      app->game_logic->refreshCurrentPage();
    }
    if (const int count = app->player->pets.size(); count != getPetCount()) setPetCount(count);

    // Closing fetches the role once for all sales, but the page may have closed before its first.
    if (page && std::exchange(page->sellSuccess, true)) return;
    // With the page still open nothing is fetched here: sellSuccess is set by now, and close()
    // does it.
    if (!page || page->isClosed()) app->game_logic->refreshRoleData();
  };
  // Bound to the game logic and not to the page, so that the pet count is updated even after the
  // page has gone.
  app->player->sellGures(pet, ItemType::Pet, app->game_logic->whileAlive(onSold));
}

void PetInfoDetailPage::toggleLock(const Pet& pet) {
  // Redraws the lock of the pet on show when the answer comes, which may be another one after
  // browsing.
  const auto redraw = whileAlive([this] {
    if (const Pet* shown = current()) showPetSheetLock(rootNode(), *shown);
  });
  requestLock(pet.id, !pet.lock, redraw);
}

void PetInfoDetailPage::fightClick(const Pet& pet) {
  // A pet with a place in the team is sent to rest; one without gets the slot chooser, and this
  // page closes.
  const auto position = teamPositionOf(*app->player, pet.id);
  if (!position) {
    openSlotChooser(pet);
    return close();
  }

  // Drops further taps until the answer has come.
  if (std::exchange(isConn, true)) return;
  // The empty id leaves the place without a pet.
  changePet(*position, {}, {fmt::format("{}级 [{}]休息了", pet.level, pet.name), NoticeColor::BLUE},
            whileAlive([this](bool changed) {
              isConn = false;
              if (changed) close();
            }));
}

void PetInfoDetailPage::feed(const Pet&) {
  // The training page opens only once the table is there. The page may have been closed meanwhile
  // and still be alive, hence the extra test. List and index are read at that moment, so it is the
  // pet then on show that gets trained.
  loadPetExpTable(whileAlive([this] {
    if (isClosed()) return;
    routes::openPetTraining(petArr, cur_pet_index, redrawCallback(), closeCallback());
  }));
}

void PetInfoDetailPage::setSkills(const Pet&) {
  routes::openPetAbilitySetting(petArr, cur_pet_index, whileAlive([this] { updateSkill(); }));
}

void PetInfoDetailPage::rename(const Pet& pet) {
  routes::openPetRename(pet.id, redrawCallback(), closeCallback());
}

void PetInfoDetailPage::askToExchange(const Pet& pet) {
  const SparePets spare = sparePets(*app->player, pet.QZID);
  // The texts below spell out 30, so they have to change together with kPetsPerCertificate.
  if (spare.count < kPetsPerCertificate) {
    const auto question = fmt::format(
        "30只闲置的【{0}】宠物才能融合【{0}】骑宠证，您当前只有{1}只闲置【{0}】，"
        "还不足于融合【{0}】骑宠证哦！\n是否前往地图捕捉宠物？",
        pet.name, spare.count);
    confirm(*this, question, [this] {
      close();
      app->game_logic->ShowPage(TabId::battle_page);
    });
    return;
  }

  auto question = fmt::format(
      "包裹有超过30只闲置【{0}】！\n您是否确认消耗其中的【{0}】x30来融合出【{0}】骑宠证？",
      pet.name);
  // Both warnings can apply at once, and each adds its own line.
  if (spare.anyHighLevel) question += "\n(您有高等级宠物可能会被融合!!!)";
  if (spare.anyTopGrade) question += "\n(您有高评分宠物可能会被融合!!!)";
  confirm(*this, question, [this, qzid = pet.QZID] { exchange(qzid); });
}

void PetInfoDetailPage::exchange(int qzid) {
  // Only the closing depends on the page; the notice and the refresh happen even if it has gone.
  const auto onRewards = [closePage = closeCallback()](const Rewards& rewards) {
    std::vector<NoticeLine> lines{{"融合成功!!!", NoticeColor::YELLOW}};
    for (const RewardEntry& reward : rewards) {
      lines.push_back(
          {fmt::format("你获得了 {} x{}!", app->qz.getNameByQZ(reward.QZID), reward.COUNT),
           NoticeColor::YELLOW});
    }
    app->showArrNotic(lines);
    closePage();
    app->game_logic->refreshRoleData();
  };
  app->player->serverForPetExchangeRiding(qzid, app->game_logic->whileAlive(onRewards));
}

}  // namespace

// The index has to name an entry of pets, as the constructor counts the ids before it.
void openPetInfoDetail(std::vector<Guid> pets, int index) {
  showNewPage<PetInfoDetailPage>(std::move(pets), index);
}

}  // namespace vaxo
