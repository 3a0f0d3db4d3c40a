/*
 * Builds the hub page and keeps it in step with the player model. The constructor starts the
 * looping sky, ties the buttons to their pages and sets what is decided once, such as the shop
 * dot; updateUI then redraws what follows from the player's data. Many button actions are composed
 * from small wrappers that do their work at the tap, not while the page is built. The gift dot has
 * two users: a tap puts it out and the countdown lights it.
 */
#include "app/config/activity_tokens.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/role_hints.h"
#include "app/my_app.h"
#include "app/pages/hub/gift_countdown.h"
#include "app/pages/hub/role_summary.h"
#include "app/routes.h"
#include "app/ui/blink.h"
#include "engine/scene/stage.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr double kCloudSeconds = 20;
constexpr double kBirdSeconds = 10;
constexpr double kBlinkSeconds = 0.5;
// Higher than the shop gate's 5, so a role at levels 5 to 9 may enter the shop but gets no dot.
constexpr int kShopDotLevel = 10;

/// The level that a feature asks for. A reborn role passes every gate.
struct Gate {
  int level;
  const char* refusal;
};

constexpr Gate kSmeltingGate{3, "等级太低,3级后才能熔炼装备"};
constexpr Gate kShopGate{5, "等级太低,5级后才能进入商城"};
constexpr Gate kArenaGate{10, "等级太低,10级后才能参与竞技"};
constexpr Gate kHundredGate{20, "等级太低,20级以后才能进入百人道场!"};
constexpr Gate kWorkshopGate{25, "等级太低,25级以后才能进入宠物工坊!"};
constexpr Gate kRebirthGate{60, "等级太低,60级后才能踏上转生之路"};

// The level is read at each tap, so a role that has levelled up since the page was built gets in.
// Either condition is enough: a level 1 role with one rebirth passes the gate of 60.
Callback behind(Gate gate, Callback enter) {
  return [gate, enter = std::move(enter)] {
    if (app->player->level >= gate.level || app->player->reincarnation > 0) return enter();
    app->showNotic(gate.refusal);
  };
}

Callback showing(TabId page) {
  return [page] { app->game_logic->ShowPage(page); };
}

// Holds the dot by reference, so the dot must live as long as the button that carries this action.
Callback clearing(Node& dot, Callback open) {
  return [&dot, open = std::move(open)] {
    dot.setVisible(false);
    open();
  };
}

bool isRebirthNear(const Player& player) {
  // The levels are matched exactly, not as a range: 120 lights the dot and 121 does not.
  return (player.level == 120 || player.level == kFullLevel) && player.reincarnation < 5;
}

bool hasUnreadMail(const Player& player) {
  const auto isUnread = [](std::string_view lastLook, std::int64_t newest) {
    // Strictly less: mail whose time equals the stored look counts as read. One unread kind is
    // enough to light the dot.
    return Settings::current().getInt(lastLook) < newest;
  };
  return isUnread("MAILTIME0", player.socialmsg) || isUnread("MAILTIME1", player.pvpmsg) ||
         isUnread("MAILTIME2", player.noticmsg) || isUnread("MAILTIME3", player.familymsg);
}

/// Has a layer of the sky cross the screen for ever. The places are in screen widths.
void drift(Node& layer, double seconds, float to, float backTo) {
  // The first lap starts from wherever the layer stands; later laps start from backTo. With 1.5
  // and 0.5 a cloud layer crosses one screen width in each later lap, while the birds, going from
  // -1 to 1.5, cross two and a half.
  const Size screen = canvasSize();
  const auto at = [&](float widths) { return Vec2{widths * screen.width, screen.height / 2}; };
  layer.runAction(
      act::forever(act::sequence({act::moveTo(seconds, at(to)), act::place(at(backTo))})));
}

/// The island from which every feature is reached.
class MainPage final : public TabPage {
 public:
  MainPage() : TabPage("main_page") {
    startSky();
    wireBuildings();
    wireIcons();

    for (const auto* name : {"Menu_LuckCard_bg", "Btn_LuckCard", "Btn_Activity"}) {
      control(name).setVisible(!app->ReviewMode());
    }
    control("Btn_Rank").setVisible(!app->onReviewServer());
    reminder_notice_.setVisible(routes::hasUnseenNotice());
    // Set here and not in updateUI, so that an update does not relight a dot that a tap has put
    // out.
    reminder_shop_.setVisible(app->player->level >= kShopDotLevel);
    // Hides the three parts together, which gives showEvents a known state to compare with.
    showChristmas(false);
  }

  void updateUI(bool /*afterFight*/) override {
    const Player& player = *app->player;
    // Comes before the version check, so the events are refreshed at every call, even when the
    // rest is skipped.
    showEvents(player.activity.value_or(""));
    if (!isNewVersion(app->game_logic->data_version())) return;

    summary_.show(player);
    reminder_trans_.setVisible(isRebirthNear(player));
    reminder_pvp_.setVisible(getPVP_PetInfo(player));
    reminder_vip_.setVisible(player.vip >= 1 && player.vipreward >= 1);
    reminder_mail_.setVisible(hasUnreadMail(player));
    timeLabel_.setShowReminderDayTime(player.timegift);
  }

 private:
  void startSky() {
    drift(control("Main_Map_Cloud_bg_01"), kCloudSeconds, 1.5f, 0.5f);
    // The second layer follows one screen behind, so that the sky never runs out of clouds.
    Node& follower = control("Main_Map_Cloud_bg_02");
    // Half a screen left of the edge is one screen behind the first layer's restart at 0.5. Both
    // then move one width in the same time, which keeps the gap constant.
    follower.setPosition({-canvasSize().width / 2, follower.position().y});
    drift(follower, kCloudSeconds, 0.5f, -0.5f);
    drift(control("Main_Map_Bird_bg"), kBirdSeconds, 1.5f, -1);
  }

  void wire(std::string_view button, Callback action) {
    onClick(control(button), std::move(action));
  }

  void wireBuildings() {
    wire("Btn_Smelting", behind(kSmeltingGate, [] { routes::openSmelting(); }));
    // The gate is outermost, so a refused tap leaves the dot lit.
    wire("Btn_Shoping", behind(kShopGate, clearing(reminder_shop_, showing(TabId::shop_page))));
    wire("Btn_PVP", behind(kArenaGate, showing(TabId::pvp_page)));
    wire("Btn_100P_Challenge", behind(kHundredGate, showing(TabId::challenge_100p_page)));
    wire("Btn_PetFusion", behind(kWorkshopGate, showing(TabId::Pet_FuseSplit_Page)));
    wire("Btn_Transmigration", behind(kRebirthGate, showing(TabId::Transmigration_page)));
    wire("Btn_Guild", showing(TabId::Family_Main_Page));
    wire("Btn_LuckCard", showing(TabId::lucky_page));
    onClick(tree_, routes::openChristmas);
  }

  void wireIcons() {
    wire("Btn_VIP", routes::openVipPage);
    // If a gift is still due, the next full update lights this dot again through the countdown.
    wire("Btn_Gift", clearing(reminder_gift_, [] { routes::openGiftPage(); }));
    wire("Btn_TimeGift", clearing(reminder_time_, [] { routes::openActivityPage(); }));
    wire("Btn_Activity", clearing(reminder_activity_, routes::openActivityIntro));
    wire("Btn_Notice", clearing(reminder_notice_, routes::openNoticeBoard));
    wire("Btn_DefendWar", routes::openDefendWar);
    wire("Btn_Mail", routes::openMailbox);
    wire("Btn_Rank", routes::openRankList);
    wire("Btn_Setting", routes::openSettings);
  }

  void showEvents(std::string_view tokens) {
    // In review mode the constructor has hidden this button, and skipping the line keeps it
    // hidden.
    if (!app->ReviewMode()) activity_.setVisible(routes::getPageVisible());
    defend_.setVisible(!app->onReviewServer() && getStrIsInSplit(tokens, "transfer"));
    const bool christmas = getStrIsInSplit(tokens, "chrismas");
    // Acts on a change only; otherwise each update during the event would start the star's
    // blinking anew.
    if (christmas != tree_.visible()) showChristmas(christmas);
  }

  void showChristmas(bool shown) {
    for (Node* part : {&tree_, &star_, &man_}) part->setVisible(shown);
    if (!shown) return star_.stopAllActions();
    blink(star_, kBlinkSeconds);
  }

  // These references are bound after the base class is built and before the constructor's body,
  // which already uses them.
  Node& activity_ = control("Btn_Activity");
  Node& defend_ = control("Btn_DefendWar");
  Node& tree_ = control("tree");
  Node& star_ = control("star");
  Node& man_ = control("man");

  Node& reminder_trans_ = control(35653);
  Node& reminder_pvp_ = control(35687);
  Node& reminder_shop_ = control(35652);
  Node& reminder_vip_ = control(35655);
  Node& reminder_gift_ = control(35654);
  Node& reminder_mail_ = control(50532);
  Node& reminder_time_ = control(73595);
  Node& reminder_notice_ = control(194048);
  Node& reminder_activity_ = control(266406);

  RoleSummary summary_{*this};
  // Must stay below reminder_gift_: members are initialised in the order of their declaration, and
  // this one is given that reference.
  GiftCountdown& timeLabel_ =
      control("Panel_PlayerInfo").add<GiftCountdown>(control("Btn_Gift"), reminder_gift_);
};

}  // namespace

std::unique_ptr<TabPage> routes::makeMainPage() { return std::make_unique<MainPage>(); }

}  // namespace vaxo
