/*
 * Runs two holiday boss pages from one base class, with their differences in text, fight and
 * analytics names held in a constant record. The base shows the role, the free tries and the
 * price, and handles both kinds of fight; each derived page adds its boss pictures and its
 * exchange. A fight must first be accepted by the battle logic, and only then is it reported, the
 * page closed and the battle page shown.
 */
#include <algorithm>

#include <fmt/core.h>

#include "app/config/activity_tokens.h"
#include "app/config/item_ids.h"
#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/event_pages.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr std::int64_t MONEYNEED = 200;
constexpr float kShownItemScale = 0.9f;

/// What tells one holiday's page from the other's.
struct Holiday {
  const char* layout;
  const char* help;
  /// The activity token that holds today's free tries.
  const char* token;
  FightType fight;
  const char* freeActivity;
  const char* diamondActivity;
  const char* freeUse;
  const char* diamondPurchase;
  const char* question;
};

// The values are positional and all but the fight are strings, so two swapped entries would still
// compile. The question needs its one placeholder for the price.
constexpr Holiday kNational{"activity_national_page",
                            "nationalpage",
                            "national",
                            FightType::JIBIBOSS,
                            "jibiboss_one",
                            "jibiboss_diamond",
                            "kJibiBoss",
                            "k_BuyLubi_PK",
                            "你是否确认花费【钻石】 x{}来挑战鲁比"};
constexpr Holiday kSingles{"activity_singles_page",
                           "singlespage",
                           "dsingles",
                           FightType::BRIGHTSHADOW,
                           "brightshadow_one",
                           "brightshadow_diamond",
                           "kBRBoss",
                           "k_BuyBRBOSS_PK",
                           "你是否确认花费【钻石】 x{}来挑战光明之影？"};

/// Today's free tries, as the role's token for the holiday says; never below 0.
int freeTries(const Player& player, const char* token) {
  // A role without activity data, a missing token and a value that isn't a number all count as 0,
  // and so does a negative number.
  const auto value = activityValue(player.activity.value_or(""), token);
  const auto tries = value ? parseNumber(*value) : std::nullopt;
  return std::max(0, tries ? static_cast<int>(wholePart(*tries)) : 0);
}

/// A holiday's boss: a free fight while tries are left, one for diamonds at any time, and the
/// exchange of what the boss leaves.
class HolidayPage : public CCSNode {
 public:
  // The record is kept by reference, so it must outlive the page, as the two constants above do.
  explicit HolidayPage(const Holiday& holiday)
      : CCSNode(holiday.layout, kDimmed), holiday_(holiday) {
    helpButton(PAGE_INFO(holiday.help));
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    onClick(control("Btn_Free_Fight"), [this] { freeFight(); });
    onClick(control("Btn_Diamond_Fight"), [this] { diamondFight(); });
  }

  void updateUI_() override {
    const Player& player = *app->player;
    control<Sprite>("IMG_VIP").setImage(VIPICON(player.vip));
    control<Sprite>("IMG_Role").setImage(player.getRoleIconImage());
    control<Label>("tx_Level")
        .setText(fmt::format("{} 转 {} 级", player.reincarnation, player.getCurLevel()));
    control<Label>("tx_Free_Count")
        .setText(fmt::format("剩余次数：{}", freeTries(player, holiday_.token)));
    control<Label>("Btn_Diamond_Fight_Price").setText(fmt::format("x{}", MONEYNEED));
  }

 protected:
  void showItem(std::string_view icon, std::string_view name, int qzid, float scale = 1) {
    auto& picture = control<Sprite>(icon);
    picture.setImage(app->qz.getImageByQZ(qzid));
    picture.setScale(scale);
    control<Label>(name).setText(app->qz.getNameByQZ(qzid));
  }

 private:
  void freeFight() {
    if (freeTries(*app->player, holiday_.token) <= 0) return app->showNotic("免费次数不足");
    // A refused fight ends here, before the use is reported or the page is left.
    if (!app->battle->setNextFight(holiday_.fight, std::nullopt, holiday_.freeActivity)) return;
    AnalyseModule::onUse(holiday_.freeUse);
    goToBattle();
  }

  void diamondFight() {
    // The price itself is enough: 200 diamonds pass and 199 don't.
    if (app->player->dcoin < MONEYNEED) return;
    // This call names no fight and is tested before the player is asked. The fight is named only
    // after the player confirms, so declining leaves none set by this page.
    if (!app->battle->setNextFight()) return;
    confirmPayment(*this, fmt::format(fmt::runtime(holiday_.question), MONEYNEED), [this] {
      // If the fight is refused now, the balance is left alone. With 350 diamonds, a refusal keeps
      // 350 and an accepted fight leaves 150 in the local role.
      if (!app->battle->setNextFight(holiday_.fight, std::nullopt, holiday_.diamondActivity)) {
        return;
      }
      // The server takes the diamonds with the fight.
      app->player->dcoin -= MONEYNEED;
      AnalyseModule::onPurchase(holiday_.diamondPurchase, 1, MONEYNEED);
      goToBattle();
    });
  }

  // Nothing of the page is used after close(), which is why the callers report to analytics first.
  void goToBattle() {
    close();
    app->game_logic->ShowPage(TabId::battle_page);
  }

  const Holiday& holiday_;
};

class ActivityNationalPage : public HolidayPage {
 public:
  static constexpr int BOSSQZID = 20206;
  static constexpr int SRCQZID = item::kNationalDayItem;
  // The same id as the boss, so the exchange shows the boss's own picture and name, at 0.9 of the
  // size.
  static constexpr int DESTQZID = 20206;

  ActivityNationalPage() : HolidayPage(kNational) {
    onClick(control("Btn_Exchange"), [this] { exchange(); });
  }

  void updateUI_() override {
    HolidayPage::updateUI_();
    showItem("IMG_Boss", "tx_Boss_Name", BOSSQZID);
    showItem("IMG_Src", "tx_Src_Name", SRCQZID, kShownItemScale);
    showItem("IMG_Dest", "tx_Dest_Name", DESTQZID, kShownItemScale);
    control<Label>("tx_Src_Count")
        .setText(fmt::format("您当前{}数量为：{}", app->qz.getNameByQZ(SRCQZID),
                             app->player->getProertyNumByQZID(SRCQZID)));
  }

 private:
  void exchange() {
    // The count is read again at the press, so an exchange that has used up the items is noticed
    // even if the label is older.
    if (app->player->getProertyNumByQZID(SRCQZID) <= 0) return app->showNotic("数量不足");
    // Closing the exchange closes this page too.
    routes::openItemExchange(SRCQZID, whileAlive([this] { close(); }));
  }
};

class ActivitySinglesPage : public HolidayPage {
 public:
  static constexpr int BOSSQZID[] = {20201, 20219, 20207};

  ActivitySinglesPage() : HolidayPage(kSingles) {
    // No callback is passed here, so this page isn't closed along with the exchange as the
    // national page is.
    onClick(control("Btn_Exchange"), routes::openPetPiecesExchange);
  }

  void updateUI_() override {
    HolidayPage::updateUI_();
    // The layout's names count from 1 and the array from 0: IMG_Boss_1 shows 20201 and IMG_Boss_3
    // shows 20207.
    for (int n = 1; n <= 3; ++n) {
      showItem(fmt::format("IMG_Boss_{}", n), fmt::format("tx_Boss_Name_{}", n), BOSSQZID[n - 1]);
    }
  }
};

}  // namespace

void openNationalPage() { showNewPage<ActivityNationalPage>(); }
void openSinglesPage() { showNewPage<ActivitySinglesPage>(); }

}  // namespace vaxo
