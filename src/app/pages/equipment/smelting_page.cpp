// The smelting dialog: up to six bag pieces melted at once for smelt points, or, in god mode, for
// stones. It starts the smelting tutorial, which goes on into the forge.

#include <array>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/exchange_equipment_page.h"
#include "app/pages/equipment/piece_views.h"
#include "app/pages/equipment/smelt_rules.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/guide_mask.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kGodFrame = 6;
const std::string BUTTON_IMAGE_GOD = "VAXO_ALL/UI_RE/ICON_Smelting_God.png";
const std::string BUTTON_IMAGE_NORMAL = "VAXO_ALL/UI_RE/ICON_Smelting.png";

std::string nameOf(int qzid) { return app->qz.getNameByQZ(qzid); }

/// What a smelt gave, as one block of notices.
std::vector<NoticeLine> smeltLines(const SmeltResult& result, bool god) {
  std::vector<NoticeLine> lines;
  const auto addItems = [&lines](const Rewards& items) {
    for (const RewardEntry& entry : items) {
      lines.push_back(
          {fmt::format("获得 {}x{}", nameOf(entry.QZID), entry.COUNT), NoticeColor::YELLOW});
    }
  };
  // God mode reports `gainRes` and nothing else. The normal mode reports the new pieces, the smelt
  // value, the coals if there are any, and then the items in `out`.
  if (god) {
    addItems(result.gainRes);
    return lines;
  }
  for (const Equipment& piece : result.pieces) {
    lines.push_back({"获得 " + piece.name, NoticeColor::YELLOW});
  }
  lines.push_back({fmt::format("获得 熔炼值 +{}", result.smeltVal)});
  if (result.coals > 0) lines.push_back({fmt::format("获得 未烧尽的炭火  +{}", result.coals)});
  addItems(result.out);
  return lines;
}

/// One of the six places for a piece.
class SmeltSlot {
 public:
  SmeltSlot(const CCSConNode& page, int number)
      : button_(page.control<Button>(fmt::format("Slot_{}", number))),
        frame_(page.control<Sprite>(fmt::format("Slot_{}_Frame", number)),
               page.control<Sprite>(fmt::format("Slot_{}_Badge", number))),
        frameImage_(page.control<Sprite>(fmt::format("Slot_{}_Frame", number))),
        level_(page.control<Label>(fmt::format("Slot_{}_Level_zebtxwd", number))) {}

  Button& button() const { return button_; }

  void empty(bool god) {
    button_.setAllImages(EQUIPMENT_DEFAULT_ICON);
    frame_.show(nullptr, false);
    // Has to follow show(), which puts the frame of an empty slot on the same sprite and would
    // overwrite this one.
    if (god) frameImage_.setImage(QUALITY_COLOR_FRAME(kGodFrame));
    level_.setText("");
  }

  void fill(const Equipment& piece) {
    button_.setAllImages(piece.getImage());
    frame_.show(&piece, false);
    level_.setText(fmt::format("{}级", piece.level));
  }

 private:
  Button& button_;
  PieceFrame frame_;
  // The same sprite that `frame_` draws on, held a second time so that empty() can replace its
  // image in god mode.
  Sprite& frameImage_;
  Label& level_;
};

// Each candidate piece is either in `equipList` or in one slot of `smeltEquipments`. put() moves
// it into a slot, a tap on a filled slot moves it back, and updateUI_ rebuilds both from the bag.
// A change to the slots has to be followed by calFireSeed_, because sendSmelt compares the stored
// cost with the player's fire seeds.
class SmeltingPage : public CCSNode {
 public:
  explicit SmeltingPage(Callback updateCb) : CCSNode("smelt_page", kDimmed), updateCb_(updateCb) {
    onClick(control("Btn_Back"), [this] { close(); });
    onClick(control("Btn_Q"), [this] { routes::showMessage(strinfo); });
    onClick(autoSelectButton_, [this] { autoSelect(); });
    onClick(smeltButton_, [this] { startSmelt(); });
    onClick(forgeButton_, [] { routes::openForge(); });
    // The two modes take different pieces, so a switch goes through updateUI_ and gives up the
    // current selection.
    onClick(modeButton_, [this] {
      godSmelt = !godSmelt;
      updateUI_();
    });
    for (int index = 0; index < kSmeltSlots; ++index) {
      // The slots are numbered from 1 in the layout and from 0 here.
      slots_[index] = std::make_unique<SmeltSlot>(*this, index + 1);
      onClick(slots_[index]->button(), [this, index] { selectEquip(index); });
    }
    // A piece can go in a fight's re-fetch: sold, or sold for want of room. Its slot empties.
    app->game_logic->dataChanged.connect(*this, [this] { dropVanished(); });
  }

  // Sets the flag only. The candidates, titles and frames follow at the next updateUI_, so the
  // mode has to be set before the page is filled.
  SmeltingPage& setGodSmelt(bool god) {
    godSmelt = god;
    return *this;
  }

  void updateUI_() override {
    // Empties the slots before the candidates are gathered anew; otherwise a chosen piece would be
    // in a slot and in the list at once.
    smeltEquipments.fill(Guid());
    equipList = smeltCandidates(*app->player, godSmelt);
    strinfo = PAGE_INFO(godSmelt ? "smeltingpage_god" : "smeltingpage");
    // The title and the icon stand for the mode that a tap leads to, not for the current one.
    modeButton_.setTitle(godSmelt ? "普通熔炼" : "神器熔炼");
    control<Sprite>("Btn_Mode_Icon").setImage(godSmelt ? BUTTON_IMAGE_NORMAL : BUTTON_IMAGE_GOD);
    for (auto& slot : slots_) slot->empty(godSmelt);
    showBalances();
    cur_frie_need = 0;
    if (!firstFill_) cost_.setText("");
    firstFill_ = false;
  }

  // Does nothing while a smelt awaits its answer. If nothing was smelted the page closes at once;
  // otherwise the role is fetched first, so that `updateCb_` runs on current data. The result of
  // that fetch isn't looked at, so a failure closes the page too.
  void close() override {
    if (isConn) return;
    if (!hasSmelt) return CCSNode::close();
    // The dialog goes from the screen at once, and from the scene once the role is current.
    setVisible(false);
    app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) {
      if (updateCb_) updateCb_();
      CCSNode::close();
    }));
  }

 protected:
  void onShown() override {
    // The tutorial starts only while no other guide is running. It begins at the auto-select
    // button; autoSelect then points to the smelt button, and startSmelt to the forge.
    if (app->guidType || !getIsBeginSmeltTeach(*app->player)) return;
    setSmeltTeach();
    startGuide(GuideKind::kSmelt, autoSelectButton_.worldRect(), "start_smelt");
  }

 private:
  void showBalances() {
    control<Label>("Smelt_Value").setText(fmt::format("{}", app->player->smelt));
    control<Label>("Fire_Seed").setText(fmt::format("{}", app->player->getFireSeed()));
  }

  // Adds up all slots afresh instead of adjusting the old sum. A piece of quality 2 and level 35
  // costs 16 + 18 = 34 and one of quality 0 and level 20 costs 4, so the two make 38. A GUID
  // without a piece adds nothing.
  void calFireSeed_() {
    cur_frie_need = 0;
    for (const Guid& guid : smeltEquipments) {
      if (const Equipment* piece = app->player->equips.find(guid)) {
        cur_frie_need += fireSeedCost(*piece);
      }
    }
    cost_.setText(fmt::format("{}", cur_frie_need));
  }

  /// By value: auto-select hands it the first candidate itself, which the erase below overwrites.
  void put(int index, Guid guid) {
    const Equipment* piece = app->player->equips.find(guid);
    // For a piece that has gone, both the list and the slot stay as they were.
    if (!piece) return;
    std::erase(equipList, guid);
    smeltEquipments[index] = guid;
    slots_[index]->fill(*piece);
  }

  void selectEquip(int index) {
    // A reference, so the exchange below empties the slot itself.
    Guid& chosen = smeltEquipments[index];
    if (!chosen.empty()) {
      // The piece goes to the end of the list whatever its quality, so auto-select comes to it
      // after the other candidates.
      equipList.push_back(std::exchange(chosen, Guid()));
      slots_[index]->empty(godSmelt);
      return calFireSeed_();
    }
    std::vector<const Equipment*> pieces;
    for (const Guid& guid : equipList) {
      if (const Equipment* piece = app->player->equips.find(guid)) pieces.push_back(piece);
    }
    const auto picked = whileAlive([this, index](const Guid& guid, bool) {
      // The choice comes later, and the slot may have been filled by then. Putting a second piece
      // there would lose the first from both the slots and the list.
      if (!smeltEquipments[index].empty()) return;
      put(index, guid);
      calFireSeed_();
    });
    openPiecePicker({.items = pieces, .listener = picked});
  }

  void autoSelect() {
    // Fills only the empty slots, from the front of the list, where the lowest quality stands
    // after a refill. With slots 0 and 2 taken and three candidates left, they go to 1, 3 and 4.
    // Each put() erases its piece, which brings the next one to the front.
    for (int index = 0; index < kSmeltSlots && !equipList.empty(); ++index) {
      if (smeltEquipments[index].empty()) put(index, equipList.front());
    }
    calFireSeed_();
    guideTo(GuideKind::kSmelt, smeltButton_.worldRect(), "smelt_doSmelt");
  }

  void startSmelt() {
    sendSmelt();
    guideTo(GuideKind::kSmelt, forgeButton_.worldRect(), "start_forge");
  }

  void sendSmelt() {
    // Seeds equal to the cost are enough. With no piece chosen the cost is 0, so this test passes
    // and the notice about choosing pieces appears instead.
    if (app->player->getFireSeed() < cur_frie_need) return app->showNotic("当前火种不足以熔炼");
    std::vector<Guid> guids;
    for (const Guid& guid : smeltEquipments) {
      if (!guid.empty()) guids.push_back(guid);
    }
    if (guids.empty()) return app->showNotic("请选择需要熔炼的装备");

    // Keeps the dialog from closing until smelted() clears it.
    isConn = true;
    // A copy, because the mode button still works while the answer is awaited, and the notices
    // must fit the mode that was sent.
    const bool god = godSmelt;
    // The notices and the re-fetch at closing belong to the session; the refill to the dialog.
    const Weak<SmeltingPage> page(*this);
    app->player->smeltByGuids(
        guids, god, app->game_logic->whileAlive([page, god](const Result<SmeltResult>& result) {
          // The dialog is told first, on success and on failure, and is skipped if it no longer
          // exists.
          if (SmeltingPage* open = page.get()) open->smelted(result.has_value());
          if (!result) return app->showNotic(result.error());
          app->showArrNotic(smeltLines(*result, god));
        }));
  }

  // Refills the dialog after a failure as well, so the selection is given up either way.
  // `hasSmelt` stays set after one success, which makes closing fetch the role.
  void smelted(bool succeeded) {
    isConn = false;
    if (succeeded) hasSmelt = true;
    updateUI_();
  }

  // Takes lost pieces out of the slots and out of the list. New bag pieces aren't added here; they
  // join at the next updateUI_.
  void dropVanished() {
    bool changed = false;
    for (int index = 0; index < kSmeltSlots; ++index) {
      if (!smeltEquipments[index].empty() &&
          !app->player->equips.contains(smeltEquipments[index])) {
        smeltEquipments[index].clear();
        slots_[index]->empty(godSmelt);
        changed = true;
      }
    }
    std::erase_if(equipList, [](const Guid& guid) { return !app->player->equips.contains(guid); });
    showBalances();
    // Only when a slot was emptied, so that a fetch which changes nothing here leaves the cost
    // text alone.
    if (changed) calFireSeed_();
  }

  bool godSmelt = false;
  Callback updateCb_;
  bool isConn = false;
  /// The GUID in each slot; empty for an empty slot.
  std::array<Guid, kSmeltSlots> smeltEquipments;
  // The candidates that are in no slot; the picker and auto-select draw from it.
  std::vector<Guid> equipList;
  std::int64_t cur_frie_need = 0;
  bool hasSmelt = false;
  std::string strinfo;
  /// The cost reads "--" until the first change.
  bool firstFill_ = true;

  // Held by pointer because a slot consists of references into the layout and can't exist before
  // the constructor looks them up.
  std::array<std::unique_ptr<SmeltSlot>, kSmeltSlots> slots_;
  Label& cost_ = control<Label>("Fire_Cost");
  Button& modeButton_ = control<Button>("Btn_Mode");
  Button& autoSelectButton_ = control<Button>("Btn_AutoSelect");
  Button& smeltButton_ = control<Button>("Btn_Smelt");
  Button& forgeButton_ = control<Button>("Btn_Forge");
};

}  // namespace

void routes::openSmelting(bool god, Callback updated) {
  auto page = std::make_unique<SmeltingPage>(std::move(updated));
  // Comes before showPage, so the page is never shown in the wrong mode.
  page->setGodSmelt(god);
  showPage(std::move(page));
}

}  // namespace vaxo
