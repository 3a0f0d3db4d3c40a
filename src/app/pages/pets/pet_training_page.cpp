// Feeding: meat for an ordinary pet, counted on the page and sent in one request per pet, and
// magatama for the special pet, which break the walls of its levels.

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/feeding_rules.h"
#include "app/pages/pets/pet_exp_table.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

using feeding::MagatamaBand;

// Each accepted meat tap shows one of these, picked at random.
const std::array<NoticeLine, 4> petMsg{{
    {"主人,伦家好饿哦 0_0!", NoticeColor::YELLOW},
    {"好好吃的肉排哦 ^3^!", NoticeColor::GREEN},
    {"主人我还要 >_< !", NoticeColor::BLUE},
    {"主人我要再吃10个 -_-!", NoticeColor::ORANGE},
}};

// Meat and magatama take different paths. A meat tap changes only `pending_` and `pendingExp_`,
// from which the page previews the level; the request goes out when the player browses, goes back
// or leaves for the shop. Magatama are sent as soon as the player confirms, and the local role is
// adjusted after the answer. updateUI_() redraws from the role and the pending meat after each
// change.
class PetTrainingPage : public CCSNode {
 public:
  // `finished` runs when the page closes through back() or because no pet is left, and also after
  // each level-up. `leave` runs on the way to the shop. Either may be empty.
  PetTrainingPage(std::vector<Guid> pets, int index, Callback finished, Callback leave)
      : CCSNode("pet_training_page"),
        petIds_(std::move(pets)),
        position_(index),
        finished_(std::move(finished)),
        leave_(std::move(leave)) {
    control("Panel_Meat").setVisible(true);
    control("Panel_Magatama").setVisible(false);
    for (std::size_t row = 0; row < feeding::kMeats.size(); ++row) setUpMeatRow(row);

    onClick(control("Btn_Back"), "cancel", [this] { back(); });
    control("Btn_Previous").onTap([this] { browse(-1); });
    control("Btn_Next").onTap([this] { browse(1); });
    onClick(control("Btn_Q"), [this] { help(); });
    onClick(control("Btn_Rule"),
            [] { MsgBox::showLongPage({.msg = feeding::TRAINMMRULE(), .boxtype = true}); });
    onClick(control("Btn_Find"), [] { routes::openMagatamaPage(); });
    onClick(control("Btn_LevelUp"), [this] { levelUp(); });
    onClick(control("Btn_Feed10"), [this] { feedTokens(10); });
    onClick(control("Btn_Feed100"), [this] { feedTokens(100); });
    control("Btn_FeedFull").onTap([this] { feedFull(); });
    // Pets can disappear with a change of the role's data, so the redraw also has to check the
    // list of pets.
    app->game_logic->dataChanged.connect(*this, [this] { updateUI_(); });
  }

  void updateUI_() override {
    // The order matters: dropGonePets() may close the page, and only when it returns true is there
    // a pet for current() to find. The test for a closed page stops a late signal from running
    // `finished_` again.
    if (isClosed() || !dropGonePets()) return;
    const Pet& pet = *current();
    control<Label>("Pet_Name").setText(pet.name);
    control<Label>("Pet_Name").setColor(REIN_TXT_COLOR(pet.rein));
    control<Sprite>("Pet_Type").setImage(PETTYPEICON(std::to_string(pet.petType)));
    control<Sprite>("Pet_Icon").setImage(pet.getImage());

    // Only this kind eats magatama; the panel for the other kind of food is hidden.
    const bool special = pet.QZID == MMPETQZID;
    control("Panel_Meat").setVisible(!special);
    control("Panel_Magatama").setVisible(special);
    if (special) {
      showMagatama(pet);
    } else {
      control<Label>("Train_Tips").setText("当宠物等级变高，喂高级的肉才能升级更快");
      for (std::size_t row = 0; row < feeding::kMeats.size(); ++row) {
        control<Label>(fmt::format("Meat_Count_{}", row + 1))
            .setText(std::to_string(spareMeats(feeding::kMeats[row])));
      }
    }
    showExperience(pet);
  }

 private:
  const Pet* current() const {
    // With an empty list there is no position to read. The result can also be null when the role
    // no longer has the pet, so callers test it.
    return petIds_.empty() ? nullptr : app->player->pets.find(petIds_.at(position_));
  }

  /// A pet can vanish in a fetch of the role: the special pet evolves in a boss fight. It goes
  /// with its meat, and the next one shows; with none left the page closes. False then.
  bool dropGonePets() {
    // A start index outside the list, as the opener may pass, falls back to the first pet.
    if (position_ < 0 || position_ >= std::ssize(petIds_)) position_ = 0;
    const auto isGone = [](const Guid& pet) { return !app->player->pets.contains(pet); };
    // This must come before the list changes, while `position_` still points at the pet that the
    // pending meat was meant for.
    if (!petIds_.empty() && isGone(petIds_[position_])) forgetPending();
    // Moves the position back by the number of vanished pets before it, so the same pet stays on
    // show. With A, B, C, D at position 2 and A gone, the position becomes 1, which is C again. If
    // C itself is gone, the position stays at 2 or moves back likewise, and so lands on the pet
    // after C.
    position_ -=
        static_cast<int>(std::count_if(petIds_.begin(), petIds_.begin() + position_, isGone));
    std::erase_if(petIds_, isGone);
    // When the vanished pet was the last in the list, the first one shows.
    if (position_ >= std::ssize(petIds_)) position_ = 0;
    if (!petIds_.empty()) return true;
    if (finished_) finished_();
    close();
    return false;
  }

  // Runs once for each row, from the constructor. The counts change with every tap and are
  // therefore left to updateUI_(). A meat without a template shows +0.
  void setUpMeatRow(std::size_t row) {
    const int meat = feeding::kMeats[row];
    const auto number = row + 1;
    const ItemTemplate* kind = app->qz.getInfoByQZ(meat);
    control<Sprite>(fmt::format("Meat_Icon_{}", number)).setImage(app->qz.getImageByQZ(meat));
    control<Label>(fmt::format("Meat_Name_{}", number)).setText(app->qz.getNameByQZ(meat));
    control<Label>(fmt::format("Meat_Exp_{}", number))
        .setText(fmt::format("+{}经验", kind ? kind->EXP : 0));
    onClick(control(fmt::format("Btn_Meat1_{}", number)), [this, meat] { eat(meat, 1); });
    onClick(control(fmt::format("Btn_Meat10_{}", number)), [this, meat] { eat(meat, 10); });
  }

  // The role's count doesn't drop until the meat is sent, so the pending part is taken off here:
  // 12 owned and 10 tapped leave 2.
  std::int64_t spareMeats(int meat) const {
    const auto pending = pending_.find(meat);
    return app->player->getProertyNumByQZID(meat) -
           (pending == pending_.end() ? 0 : pending->second);
  }

  void showMagatama(const Pet& pet) {
    const MagatamaBand& band = feeding::bandOf(pet.level);
    const bool full = pet.level >= feeding::kSpecialPetFullLevel;
    control<Label>("Train_Tips")
        .setText(full ? "玛蕾菲雅已经满级啦" : fmt::format("你需要给宠物喂养{}", band.name));
    control<Sprite>("Token_Icon").setImage(app->qz.getImageByQZ(band.token));
    control<Label>("Token_Count")
        .setText(fmt::format("x{}", app->player->getProertyNumByQZID(band.token)));
    control<Label>("Token_Name").setText(band.name);
    control<Label>("Token_Fed")
        .setText(full ? "已经满级啦"
                      : fmt::format("已喂养{}个", feeding::fedCount(pet, band.token)));
  }

  void showExperience(const Pet& pet) {
    const auto& cache = app->state<PetExpTable>().cache;
    // Until the experience table is in the cache, the preview gets an empty table.
    const auto preview =
        feeding::previewExp(pet, pendingExp_, cache ? *cache : std::vector<std::int64_t>());
    const int maxLevel = feeding::shownMaxLevel(pet.QZID);
    // eat() checks its limit against this previewed level, so the preview has to be renewed
    // whenever `pendingExp_` changes.
    curLevel = preview.level;
    control<Label>("Exp_Label").setText(feeding::expText(preview, maxLevel));
    control<LoadingBar>("Exp_Bar").setPercent(feeding::expPercent(preview, pet, maxLevel));
    control<Label>("Pet_Level").setText(fmt::format("{} 转 {} 级", pet.rein, curLevel));
  }

  // Counts the meat on the page without a request. Taps are ignored while a send is under way,
  // because the answer's handler may clear the pending meat.
  void eat(int meat, int count) {
    const Pet* pet = current();
    if (busy_ || !pet) return;
    // The previewed level counts here, not the pet's own, so meat that is tapped but not yet sent
    // can already reach the limit.
    if (curLevel >= feeding::meatMaxLevel(pet->QZID)) return app->showNotic("你的宠物已满级！");
    if (spareMeats(meat) < count) {
      const auto question =
          count == 1 ? "肉肉没有啦,是否前往商店购买肉肉？" : "肉肉不足10个,是否前往商店购买肉肉？";
      confirmPayment(*this, question, [this] { toShop(); });
      return;
    }
    pending_[meat] += count;
    app->showArrNotic({Random::current().pick(petMsg)});
    const ItemTemplate* kind = app->qz.getInfoByQZ(meat);
    // Ten pieces of a meat worth 50 add 500. This has to grow together with `pending_`, or the
    // preview would differ from what is sent.
    pendingExp_ += count * (kind ? kind->EXP : 0);
    updateUI_();
  }

  /// Sends the meat tapped for the pet on show; `then` learns whether it was eaten. An error is
  /// told first. Taps wait meanwhile, so that no meat is sent twice or lost.
  void sendPending(std::function<void(bool)> then) {
    const Pet* pet = current();
    // With nothing to send, `then` runs at once with true, so browsing and closing need no
    // request. After a send the pending meat is still there; the caller either forgets it or
    // closes the page.
    if (!pet || pending_.empty()) return then(true);
    busy_ = true;
    app->player->petEatMeats(pet->id, pending_, whileAlive([this, then](const Result<>& sent) {
                               // Cleared before `then` runs, so that a page that stays open takes
                               // taps again, after a failure too.
                               busy_ = false;
                               if (!sent) app->showNotic(sent.error());
                               then(sent.has_value());
                             }));
  }

  // The meat and its experience are cleared together, since the one is worked out from the other.
  void forgetPending() {
    pending_.clear();
    pendingExp_ = 0;
  }

  void toShop() {
    if (busy_) return;
    // The player goes to the shop whether or not the meat was eaten. `leave_` runs before this
    // page closes, and the shop opens last.
    sendPending([this](bool) {
      if (leave_) leave_();
      close();
      app->game_logic->ShowPage(TabId::shop_page);
    });
  }

  /// A failed send is not tried again: the meat stays in the bag.
  void browse(int step) {
    if (busy_) return;
    sendPending([this, step](bool) {
      // The pending meat belongs to the pet being left, so it is dropped before the position
      // moves; otherwise the next pet would be fed with it.
      forgetPending();
      // Counted in the answer, because the list may have become shorter while the request was
      // under way.
      const int count = static_cast<int>(petIds_.size());
      // Adding `count` keeps the left side from going negative when stepping back: from position 0
      // of 5, (0 - 1 + 5) % 5 gives 4, the last pet.
      if (count > 0) position_ = (position_ + step + count) % count;
      updateUI_();
    });
  }

  void back() {
    if (busy_) return;
    sendPending([this](bool eaten) {
      // After a failed send the page stays open and the meat stays pending, so another tap on the
      // button sends it again.
      if (!eaten) return;
      if (finished_) finished_();
      close();
    });
  }

  void help() {
    const Pet* pet = current();
    // Without a pet the ordinary help is shown.
    showMessage(PAGE_INFO(pet && pet->QZID == MMPETQZID ? "pettrainingmm" : "pettraining"));
  }

  /// The special pet below its full level, or null after telling that it is full.
  const Pet* growingSpecialPet() const {
    const Pet* pet = current();
    if (!pet) return nullptr;
    if (pet->level >= feeding::kSpecialPetFullLevel) {
      app->showNotic("玛蕾菲雅已经满级啦");
      return nullptr;
    }
    return pet;
  }

  void levelUp() {
    const Pet* pet = growingSpecialPet();
    if (!pet) return;
    const MagatamaBand& band = feeding::bandOf(pet->level);
    // Two conditions hold for a level-up: at least `band.min` tokens of this band fed, and the
    // band's level `lv` reached. The tokens are checked first, so a pet that lacks both is told
    // about the tokens.
    if (feeding::fedCount(*pet, band.token) < band.min) {
      return app->showNotic(fmt::format("你需要喂养{} {}~{}个", band.name, band.min, band.max));
    }
    if (pet->level < band.lv)
      return app->showNotic(fmt::format("等级到达{}级才能在此升级", band.lv));
    confirm(*this, "你是否确认升级【玛蕾菲雅】\n(喂养勾玉的数量会影响到玛蕾菲雅升级后的属性哦)？",
            [this, guid = pet->id] {
              // The question and the request take time, so the pet's id is kept rather than the
              // pointer, which a new fetch of the role could outdate.
              app->player->serverForMMLvUp(guid, whileAlive([this](const Pet&) {
                                             updateUI_();
                                             // The page stays open after a level-up, so
                                             // `finished_` can run several times in its life, and
                                             // once more when it closes.
                                             if (finished_) finished_();
                                           }));
            });
  }

  void offerToFindTokens(const MagatamaBand& band) {
    confirm(*this, fmt::format("你的{}不足,快去寻找勾玉吧!", band.name),
            [] { routes::openMagatamaPage(); });
  }

  void feedTokens(int count) {
    const Pet* pet = growingSpecialPet();
    if (!pet) return;
    const MagatamaBand& band = feeding::bandOf(pet->level);
    const std::int64_t owned = app->player->getProertyNumByQZID(band.token);
    // Owning exactly `count` is enough. With fewer, the player is offered the magatama page and
    // nothing is sent.
    if (count > owned) return offerToFindTokens(band);
    const auto question = fmt::format(
        "你是否确认给宠物喂养{}个{}？(喂养勾玉的数量会影响到玛蕾菲雅升级后的属性哦)\n(剩余{}:{})\n("
        "已喂养{}:{})",
        count, band.name, band.name, owned, band.name, feeding::fedCount(*pet, band.token));
    // The same number goes to the server and into the local count. The band is copied, so the
    // token is the one that the question named, even if the level changes meanwhile.
    confirm(*this, question,
            [this, guid = pet->id, band, count] { sendTokens(guid, band.token, count, count); });
  }

  void feedFull() {
    const Pet* pet = growingSpecialPet();
    if (!pet) return;
    const MagatamaBand& band = feeding::bandOf(pet->level);
    const int fed = feeding::fedCount(*pet, band.token);
    // With a maximum of 100 and 37 fed, 63 are needed. At zero or below, the pet has had its fill
    // and should level up instead.
    const int need = band.max - fed;
    if (need <= 0) return app->showNotic("勾玉已喂满,快给宠物升级吧!");
    if (need > app->player->getProertyNumByQZID(band.token)) return offerToFindTokens(band);
    const auto question =
        fmt::format("你是否确认给宠物喂满{}？\n(已喂养:{})\n(还需喂养:{})", band.name, fed, need);
    confirm(*this, question, [this, guid = pet->id, band, need] {
      // The request leaves the number out, while `need` serves to adjust the local counts after
      // the answer.
      sendTokens(guid, band.token, std::nullopt, need);
    });
  }

  /// Without `nums` the server feeds the pet its fill, which is `eaten`.
  void sendTokens(const Guid& pet, int token, std::optional<int> nums, int eaten) {
    const auto onFed = [this, pet, token, eaten](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      // The bag and the pet are brought up to date here without fetching the role again. On an
      // error both stay as they were.
      app->player->addProertyNum(token, -eaten);
      // The pet is looked up again by id, because it may have left the role before the answer
      // came. The tokens are taken off the bag in either case.
      if (Pet* fed = app->player->pets.find(pet)) feeding::addFed(*fed, token, eaten);
      updateUI_();
    };
    app->player->serverForEatStone(pet, token, nums, whileAlive(onFed));
  }

  std::vector<Guid> petIds_;
  // An index into `petIds_`, put back into range by dropGonePets() before each redraw.
  int position_;
  Callback finished_;
  Callback leave_;
  /// Meat tapped for the pet on show and not yet sent, by template id, and its experience.
  std::map<int, int> pending_;
  std::int64_t pendingExp_ = 0;
  // The level with the pending experience counted in, set by showExperience().
  int curLevel = 1;
  /// The page's own "petmeats" is under way.
  bool busy_ = false;
};

}  // namespace

void routes::openPetTraining(const std::vector<std::string>& pets, int index, Callback changed,
                             Callback leave) {
  // Without pets no page opens, and neither callback is ever called.
  if (pets.empty()) return;
  showNewPage<PetTrainingPage>(pets, index, std::move(changed), std::move(leave));
}

}  // namespace vaxo
