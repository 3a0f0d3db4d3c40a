/*
 * Plays a short intro, then shows what a hunt caught and offers another one for diamonds.
 * `onShown` hides the layout and starts a timer; each tick tells one line, and the tick after the
 * last line reveals the layout. The catch lives in `data`, which `updateUI_` draws and `huntAgain`
 * replaces before drawing again, so one page serves repeated hunts. A table ties each kind of
 * catch to its reward list, node names and words, so that all three share the same drawing and
 * confirming code.
 */
#include "app/pages/battle/hunting_page.h"

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/battle/hunt_rules.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "engine/core/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr int kHuntPrice = 30;
constexpr double kIntroInterval = 0.8;

constexpr const char* HuntingInfo[] = {
    "地图经过殊死搏斗，成功捕猎归来", "地图利用灵活的大脑戏耍了敌人，成功捕猎归来",
    "地图经过九死一生，历经千难万险，成功捕猎归来", "地图轻松虐翻所有怪物，成功捕猎归来"};

const NoticeLine MSGARR_CATCHPET[] = {{"你躲在草丛里安静的注视着前方!", NoticeColor::YELLOW},
                                      {"一个黑影慢吞吞走进了草丛!", NoticeColor::RED},
                                      {"(*&%#^@*%*@#%$...)", NoticeColor::GREEN},
                                      {"(QWERDFQWERDF...)", NoticeColor::GREEN},
                                      {"(正在清理战场...)", NoticeColor::YELLOW},
                                      {"(恭喜完成野外捕猎!)", NoticeColor::GREEN}};

/// One of the three things that a hunt can catch.
struct CatchKind {
  // A pointer to member, so that the same code reads the list from whichever result `data` holds
  // at that moment.
  Rewards HuntResult::*list;
  /// The part that the names of its nodes share.
  std::string_view node;
  /// The word that counts it, and what it is called.
  std::string_view measure;
  std::string_view noun;
};

const CatchKind kCatchKinds[] = {{&HuntResult::pet, "Pet", "只", "宠物"},
                                 {&HuntResult::equip, "Equipment", "件", "装备"},
                                 {&HuntResult::treas, "Treasture", "件", "宝物"}};

std::string nameOf(const RewardEntry& entry) {
  const ItemTemplate* item = app->qz.getInfoByQZ(entry.QZID);
  return item && !item->NAME.empty() ? item->NAME : "unknow";
}

std::string frameOf(const Json& piece) {
  if (!piece["QUALITY"].present()) return getEquipFrame(0);
  return getEquipFrame(piece["quality"].toInt().value_or(0), piece["suit"].toInt().value_or(0));
}

// Does nothing when no mask exists or another guide is running, so callers needn't check for
// either.
void setGuideVisible(bool visible) {
  GuideMask* mask = GuideMask::existing();
  if (mask && app->guidType == GuideKind::kNewUser) mask->setVisible(visible);
}

class HuntingPage : public CCSNode {
 public:
  explicit HuntingPage(HuntResult result)
      : CCSNode("hunting_page", kDimmed), data(std::move(result)) {
    onClick(btn_close, "cancel", [this] {
      close();
      guideToPetTab();
    });
    onClick(control("Btn_Hunting_Again"), [this] { offerAnotherHunt(); });
    // The handlers keep a reference to `kind`. That holds because it names an element of the
    // static table, not a copy local to the loop.
    for (const CatchKind& kind : kCatchKinds) {
      onClick(takeButton(kind), [this, &kind] { take(kind); });
    }
  }

  // Runs again after each further hunt, so it has to set both the filled and the empty look of
  // every kind.
  void updateUI_() override {
    if (isClosed()) return;
    for (const CatchKind& kind : kCatchKinds) showCatch(kind);
    if (!data.equip.empty()) equipBg_.setImage(frameOf(data.equip.front().record));
    label_huntinginfo.setText(report());
  }

 private:
  std::string report() const {
    if (data.pet.empty() && data.equip.empty() && data.treas.empty()) {
      return "非常遗憾,这次捕猎你并没有任何收获,不要放弃,再接再厉吧!";
    }
    return "你在[" + app->player->getMapName() + "]" + Random::current().pick(HuntingInfo);
  }

  Node& takeButton(const CatchKind& kind) { return control(fmt::format("Btn_Get_{}", kind.node)); }

  void showCatch(const CatchKind& kind) {
    // A kind may hold several entries, but only the first is drawn and confirmed.
    const Rewards& caught = data.*kind.list;
    control(fmt::format("Panel_Hunting_{}", kind.node)).setVisible(!caught.empty());
    control(fmt::format("Nothing_{}", kind.node)).setVisible(caught.empty());
    // `take` hides this button, so it must come back for the catch of the next hunt.
    takeButton(kind).setVisible(true);
    if (caught.empty()) return;

    const RewardEntry& entry = caught.front();
    control<Sprite>(fmt::format("ICON_Item_{}", kind.node))
        .setImage(app->qz.getImageByQZ(entry.QZID));
    control<Label>(fmt::format("Item_{}_Count_zebtxwd", kind.node))
        .setText(fmt::format("X {}", entry.COUNT));
    control<Label>(fmt::format("tx_{}_Name_zebtxwd", kind.node)).setText(nameOf(entry));
  }

  // The guide is pointed at its button first and hidden afterwards, because `setGuideVisible` can
  // only hide a mask that already exists. The pet button is the target when there is a pet to
  // confirm, otherwise the close button.
  void onShown() override {
    if (data.pet.empty()) {
      guideTo(GuideKind::kNewUser, btn_close.worldRect());
    } else {
      guideTo(GuideKind::kNewUser, control("Btn_Get_Pet").worldRect(), "hunting_getPet");
    }
    setGuideVisible(false);
    rootNode().setVisible(false);
    rustleBush();
    intro_ = every(kIntroInterval, [this] { tellNextLine(); });
  }

  void rustleBush() {
    bush_.setAnchor({0.5, -0.4f});
    // The turns add up to 2 - 4 + 2 = 0, so the bush doesn't drift from its angle over the rounds.
    // One round lasts 0.1 + 0.2 + 0.1 + 0.4 = 0.8 seconds, as long as `kIntroInterval`.
    bush_.setPosition(size().center());
    bush_.runAction(act::forever(act::sequence(
        {act::rotateBy(0.1, 2), act::rotateBy(0.2, -4), act::rotateBy(0.1, 2), act::delay(0.4)})));
  }

  void tellNextLine() {
    // The flag stays true for the six calls that tell a line. The seventh call finds `linesTold_`
    // at 6, sets it to false and ends the intro.
    app->hideMsgStr = linesTold_ < std::size(MSGARR_CATCHPET);
    if (app->hideMsgStr) return app->showArrNotic({MSGARR_CATCHPET[linesTold_++]});
    // The timer stops before the bush goes, so this branch runs once and `bush_` isn't used after
    // its removal.
    intro_.cancel();
    bush_.removeFromParent();
    rootNode().setVisible(true);
    setGuideVisible(true);
  }

  /// The catch is in the bags already; the button only confirms it.
  void take(const CatchKind& kind) {
    // `front` needs a list with at least one entry.
    const RewardEntry& entry = (data.*kind.list).front();
    app->showArrNotic(
        {{fmt::format("恭喜你收获{}{}[{}]{}", entry.COUNT, kind.measure, nameOf(entry), kind.noun),
          NoticeColor::YELLOW}});
    takeButton(kind).setVisible(false);
    // Moves the guide on from the pet button to the close button, where `onShown` would have
    // pointed it had there been no pet.
    if (kind.list == &HuntResult::pet) guideTo(GuideKind::kNewUser, btn_close.worldRect());
  }

  void offerAnotherHunt() {
    const Player& player = *app->player;
    // Without 30 diamonds the tap has no effect: neither a question nor a notice appears.
    if (player.dcoin < kHuntPrice) return;

    // The snapshot is copied into the callback, so the answer is carried out under the same bag
    // state that the question described. With a full pet bag, agreeing closes the page and opens
    // the pet bag instead of requesting a hunt.
    const FullBags full = fullBagsOf(player);
    confirmPayment(*this, paidHuntQuestion(full, huntCooldownLeft(player)), [this, full] {
      if (!full.pets) return huntAgain();
      close();
      sendToPetBag();
    });
  }

  // Two guards of different reach are nested here: the outer callback is bound to the game logic
  // and makes the announcement, while `show` is bound to this page and touches its members.
  void huntAgain() {
    const auto show = whileAlive([this](HuntResult result) {
      data = std::move(result);
      updateUI_();
    });
    // The diamonds are spent, so the outcome is announced even when the page has closed.
    app->player->doHunt(true, app->game_logic->whileAlive([show](Result<HuntResult> result) {
      // On failure `data` is left alone, so the page goes on showing the previous catch.
      if (!result) return app->showNotic(result.error());
      app->showArrNotic({{"恭喜你,捕猎成功!!!", NoticeColor::YELLOW}});
      show(std::move(*result));
    }));
  }

  HuntResult data;
  Label& label_huntinginfo = control<Label>("Hunting_Report");
  Node& btn_close = control("Btn_Back");
  Sprite& equipBg_ = controlIn<Sprite>(control("Panel_Hunting_Equipment"), "ICON_bg");
  /// Shows only during the intro.
  Sprite& bush_ = add<Sprite>(ROOT_DIRECTORY + "battle/bush.png");
  Timer intro_;
  std::size_t linesTold_ = 0;
};

}  // namespace

void showHuntResult(HuntResult result) { showNewPage<HuntingPage>(std::move(result)); }

}  // namespace vaxo
