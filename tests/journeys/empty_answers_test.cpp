// The requests whose answer the page reads nothing of, against a server that answers each with
// `{}`: whatever comes without an error is a success, and the page goes on as after any other.

#include "app/model/player.h"
#include "app/model/server_connect.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");
const std::string kTenCoins = R"("props": [{"GUID": "c", "QZID": 30201, "count": 10}])";
constexpr double kRevealSeconds = 1.5;

// Declared ahead because Road points to a member function of the fixture, while the fixture takes
// Road as its parameter.
class EmptyAnswers;

struct Road {
  const char* name;
  /// What the role holds beside the usual.
  std::string role;
  /// Taps the way to the request, then tells what the page shows after its success.
  void (EmptyAnswers::*walk)();

  // GoogleTest calls this to print the parameter; without it a failure would show the raw bytes of
  // the struct.
  friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
};

class EmptyAnswers : public ScriptedSession, public testing::WithParamInterface<Road> {
 public:
  void SetUp() override {
    // The answers are in place before the role enters. A walk whose page does read an answer, such
    // as a list to pick from, sets that one itself.
    for (const char* path :
         {"/familyjoin", "/familymemberdonate", "/role/friends/req", "/role/friends/acp",
          "/deletemail", "/npreset", "/rein", "/timegift", "/suitup", "/excinv", "/strinher"}) {
      peer.answer(path, "{}");
    }
    enter(GetParam().role);
  }

  // The pause gives the answer time to arrive and the page time to redraw, so the next step meets
  // the finished state.
  void tap(const Selector& target) {
    game.tap(target);
    game.wait(0.2);
  }

  // A success needs both: the expected text on the screen, and no failure message beside it.
  void shows(std::string_view text) {
    EXPECT_TRUE(game.shows(text)) << text;
    EXPECT_FALSE(game.shows(kRequestFailed));
  }

  // The family list must hold a real entry to choose from. Only the request to join, sent after
  // the confirmation, is answered with nothing.
  void joinFamily() {
    peer.answer("/familylist", R"([{"fid": "8", "name": "星火部落", "num": 3, "lv": 1}])");
    routes::openFamilyJoin();
    game.wait(0.2);
    tap(byText("星火部落"));
    tap("Btn_Join");
    tap(kConfirm);
    shows("申请消息已发出,请等待家族回复吧");
  }

  void donate() {
    peer.answer("/familyinfo", R"({"fid": "8", "name": "星火部落", "donatetime": 3})");
    app->game_logic->ShowPage(TabId::Family_Main_Page);
    game.wait(0.2);
    tap("Btn_Guard");
    tap("Btn_Donate");
    tap(kConfirm);
    shows("恭喜你成功向家族贡献 100 钻石!");
    // 2000 diamonds less the 100 donated leave 1900. The empty answer to the donation names no
    // balance.
    EXPECT_EQ(app->player->dcoin, 1900);
  }

  // The page opens with an empty friend list, and the search is answered with a player to add. The
  // friend request that follows gets the empty answer.
  void askForFriendship() {
    peer.answer("/role/friends/seh", R"({"rid": "r2", "name": "阿龙", "level": 3})");
    routes::openFriends(Json::parse("[]").value(), {});
    game.wait(0.2);
    tap("Btn_AddFriend_zebtxwd");
    game.type("input_PlayerName", "阿龙");
    tap("Btn_Search_zebtxwd");
    tap("Btn_AddPlayer_zebtxwd");
    shows("发送好友请求成功,请等待该玩家确认");
  }

  void deleteMail() {
    peer.answer("/mailinfotag", R"([{"type": "text", "msgid": "m1", "text": "欢迎"}])");
    routes::openMailbox();
    game.wait(0.2);
    // The mailbox is emptied on the server side before the tap, so a new reading after the
    // deletion no longer lists the mail.
    peer.answer("/mailinfotag", "[]");
    tap(Selector("Btn_Delete").in("Mes_01"));
    shows("邮件删除成功");
    EXPECT_FALSE(game.shows("欢迎"));
  }

  void acceptFriend() {
    peer.answer("/mailinfotag", R"([{"type": "friend", "msgid": "m2", "name": "阿龙"}])");
    routes::openMailbox();
    game.wait(0.2);
    peer.answer("/mailinfotag", "[]");
    EXPECT_TRUE(game.shows("[ 阿龙 ]在"));
    tap(Selector("Btn_Avenge").in("Mes_01"));
    // Accepting is judged without a success text: the request must leave the mailbox, and no
    // failure may be shown.
    EXPECT_FALSE(game.shows("[ 阿龙 ]在"));
    EXPECT_FALSE(game.shows(kRequestFailed));
  }

  void resetElement() {
    routes::openResetPage();
    game.wait(0.2);
    tap("Btn_npoo");
    tap(kConfirm);
    shows("精灵重置成功!!!");
  }

  void beReborn() {
    app->game_logic->ShowPage(TabId::Transmigration_page);
    game.wait(0.2);
    tap("Btn_Start");
    tap(kConfirm);
    shows("转生成功!");
    // The empty answer tells nothing of the reborn role, so the role must be read again
    // afterwards. Only the start of that request is compared, as it may carry arguments.
    EXPECT_THAT(asked({"/rein", "/role"}), ElementsAre("/rein", StartsWith("/role")));
  }

  void claimTimedGift() {
    routes::promptTimedGift();
    game.wait(0.2);
    asked({"/"});
    tap("Btn_Get");
    shows("领取成功");
    tap("Btn_Double");
    tap(kConfirm);
    shows("领取成功");
    // Each of the two claims is followed by its own reading of the role. The first goes without an
    // argument, the second asks for the double gift with double=1.
    EXPECT_THAT(
        asked({"/timegift", "/role"}),
        ElementsAre("/timegift", StartsWith("/role"), "/timegift double=1", StartsWith("/role")));
  }

  void upgradeSuit() {
    routes::openEquipSuitUp({.guid = "s"});
    game.wait(0.2);
    tap("Btn_Suit_Normal");
    tap(kConfirm);
    shows("套装升级成功");
  }

  // Sending by horn brings up a question first, and confirming it buys a pack of ten.
  void buyHorns() {
    game.tap("Image_24");
    game.wait(0.3);
    game.type("input_Dialogue", "喂");
    tap("Btn_Send_Horn");
    tap(kConfirm);
    shows("你获得了10个 [喇叭]");
  }

  void buyFastFight() {
    routes::openQuickFightMenu();
    game.wait(0.2);
    tap("Btn_Diamond");
    tap(kConfirm);
    // The /quick request after the purchase shows that the empty answer was taken as a success:
    // the fast fight starts without another tap.
    EXPECT_THAT(asked({"/excinv", "/quick"}), ElementsAre("/excinv excid=GOTFASTFIGHT", "/quick"));
    EXPECT_FALSE(game.shows(kRequestFailed));
  }

  void drawLuckyCard() {
    app->game_logic->ShowPage(TabId::lucky_page);
    game.wait(0.2);
    tap("Btn_LuckCard_Low");
    tap("Btn_PickOne");
    tap(kConfirm);
    // The result button is looked for only after the card has had time to be revealed.
    game.wait(kRevealSeconds);
    EXPECT_TRUE(game.has("Btn_Result_Back"));
    // Besides showing the result, a successful draw reports one LUCKY_LOW purchase and reads the
    // role again.
    EXPECT_THAT(callsOf("onPurchase"), Contains(StartsWith(R"(["LUCKY_LOW",1)")));
    EXPECT_THAT(asked({"/role"}), Contains(StartsWith("/role")));
    EXPECT_FALSE(game.shows(kRequestFailed));
  }

  void previewInheritance() {
    routes::openEquipInherit({.guid = "s"}, /*god=*/false);
    game.wait(0.2);
    tap("Btn_Target");
    // Several rows may carry a button of this name, so the first is tapped by its place.
    game.tapAt(game.findAll("Btn_Choose").front().rect.center());
    game.wait(0.2);
    // The empty answer holds no cost, so the page shows -1, and the question below repeats it as
    // 石币x-1.
    EXPECT_EQ(game.textOf("Coin_Cost"), "-1");
    tap("Btn_Inherit");
    shows("你确定使用［石币x-1］将");
  }
};

// The piece to upgrade has the GUID that upgradeSuit opens. The four props beside it, 60 of each,
// are there for the upgrade.
const std::string kSuitPiece = R"("equips": [{"GUID": "s", "QZID": 10215, "quality": 4}],
  "props": [{"GUID": "m1", "QZID": 30321, "count": 60}, {"GUID": "m2", "QZID": 30317, "count": 60},
            {"GUID": "m3", "QZID": 30322, "count": 60}, {"GUID": "m4", "QZID": 30320, "count": 60}])";
// Inheritance needs two pieces: the strengthened one with GUID s, which the page is opened for,
// and a target to choose.
const std::string kTwoSwords = R"("equips": [{"GUID": "s", "QZID": 10215, "strengthlevel": 3},
                                             {"GUID": "t", "QZID": 10215}])";

// Calls the road's member function on this fixture. SetUp has already entered with that road's
// role, so the roads share no state.
TEST_P(EmptyAnswers, IsASuccess) { (this->*GetParam().walk)(); }

// The lambda at the end makes each road's name the suffix of its test. GoogleTest wants these
// names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Roads, EmptyAnswers,
    testing::Values(Road{"FamilyJoin", "", &EmptyAnswers::joinFamily},
                    Road{"Donation", R"("dcoin": 2000)", &EmptyAnswers::donate},
                    Road{"FriendRequest", "", &EmptyAnswers::askForFriendship},
                    Road{"MailDeletion", "", &EmptyAnswers::deleteMail},
                    Road{"FriendAnswer", "", &EmptyAnswers::acceptFriend},
                    Road{"ElementReset", R"("dcoin": 2000, "npoe": 5)",
                         &EmptyAnswers::resetElement},
                    Road{"Rebirth", R"("level": 120, "reinmark": 1)", &EmptyAnswers::beReborn},
                    Road{"TimedGift", R"("dcoin": 100)", &EmptyAnswers::claimTimedGift},
                    Road{"SuitUpgrade", kSuitPiece, &EmptyAnswers::upgradeSuit},
                    Road{"HornPack", R"("dcoin": 300)", &EmptyAnswers::buyHorns},
                    Road{"FastFight", R"("dcoin": 100, "dffmark": 2)", &EmptyAnswers::buyFastFight},
                    Road{"LuckyCard", kTenCoins, &EmptyAnswers::drawLuckyCard},
                    Road{"InheritancePreview", kTwoSwords, &EmptyAnswers::previewInheritance}),
    [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vaxo
