/*
 * Runs nearly every request of the player through the same few situations: success, a server
 * error, a busy player and malformed answers. One table holds, for each call, the request it
 * should send and what the outside should hear, and the first tests loop over it. Further tables
 * cover arguments that are refused before sending, fields that are left out, empty bodies and
 * answers whose content doesn't matter. A player has one request under way at a time, so each test
 * also watches that the busy state ends, or that it keeps further requests from being sent.
 */
#include "app/model/model_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using PlayerRequestsTest = ModelTest;

// The arguments are pasted after `role.`, so a row may hold several statements, as in `vip = 0;
// role.getVipReward(cb)`, where only the later ones need to name the role. Being variadic, the
// macro lets commas inside braces through. The lambda must capture nothing, or it couldn't become
// the plain function pointer below.
#define CALL(...) [](Player& role, [[maybe_unused]] Probe cb) { role.__VA_ARGS__; }
using Call = void (*)(Player&, Probe);

/// What the outside hears of a refusal while busy, and of the server's error "no".
struct Manner {
  // The whole journal is compared, so an empty string means that not even the callback was called.
  const char* busy;
  // For an answer that carries the error "no".
  const char* error;
};
constexpr Manner kTold{"error 正在连接网络请稍候...", "error no"};
constexpr Manner kSilent{"", "error no"};
// Stands in the success column for exchanges that need a list of gains: the shared answer is an
// object, so for them it counts as a failure.
constexpr auto kNoGains = "error 请求失败,请检查网络环境";
// The player sees the error as a notice, but the caller's callback isn't called.
constexpr Manner kNoticed{"", "notice no"};
// The order counts: the notice is shown before the callback hears the error.
constexpr Manner kNoticedAndTold{"", "notice no, error no"};
// Neither the host nor the callback hears of it, so a caller can't learn from its callback that
// the request failed.
constexpr Manner kLogged{"", ""};

// Add a row here for a new request and the tests that loop over the table cover it. Rows show
// rules of the form as well: a true flag is sent as 1 and a false one is left out, lists are
// joined by semicolons with empty entries dropped, and a quality of 0 is sent, as zero is a real
// value. An argument can also be overruled: a strengthening preview goes to another path and
// leaves out the pet and the protection, although both were passed.
const struct {
  // Runs on a newly built role except in the busy test, so GUIDs such as e1 or p1 refer to the
  // fixture's starting record.
  Call call;
  // The path as the peer saw it, then the fields sorted by name, whatever order the arguments
  // have.
  const char* request;
  Manner manner;
  // The journal after a success. "event, ok" means that the model was updated and announced before
  // the callback ran, and "ok, event" the reverse, so changing that order in a method breaks its
  // row.
  const char* success = "ok";
} kMethods[] = {
    {CALL(changeEquipment("e2")), "/changeEquip guid=e2 pos=2", kNoticed, "event"},
    {CALL(sellByq(0, cb)), "/sellbyq quality=0", kLogged, "block, ok, event"},
    {CALL(lockAnything("e1", true, cb)), "/lock guid=e1 lock=1", kLogged,
     "notice 锁定成功, ok, event"},
    {CALL(sellGures("e2", ItemType::Equipment, cb)), "/sell guid=e2", kNoticedAndTold,
     "block, event, ok"},
    {CALL(smeltByGuids({"e2", "", "e3"}, true, cb)), "/smelt god=1 guids=e2;e3", kTold,
     "event, ok"},
    {CALL(getCurFEquip(cb)), "/nfequip", kTold},
    {CALL(forgeCurEquip(cb)), "/forged", kTold},
    {CALL(refreshForgeEquipment(true, cb)), "/rforge high=true", kTold},
    {CALL(getEquipStr("e1", "p1", false, false, Protection::kGold, cb)),
     "/srtequip eguid=e1 pguid=p1 pro=gold", kTold, "event, ok"},
    {CALL(getEquipStr("e1", "p1", true, true, Protection::kSave, cb)), "/strpre eguid=e1 god=1",
     kTold},
    {CALL(getEquipInherit("e1", "e2", true, false, cb)), "/strinher from=e1 god=1 to=e2", kTold,
     "event, ok"},
    {CALL(getEquipInherit("e1", "e2", false, true, cb)), "/strinher from=e1 pre=1 to=e2", kTold},
    {CALL(oneKeySellPet(cb)), "/onekeysellpet", kLogged, "block, ok, event"},
    {CALL(petEatMeats("p1", {{30172, 10}, {30173, 1}}, cb)),
     R"(/petmeats guid=p1 meats={"30172":10,"30173":1})", kTold, "event, ok"},
    {CALL(getPetFuseThings("p1", "p2", "p3", cb)), "/gures/pet/mix assist=p2;p3 main=p1", kNoticed,
     "event, ok"},
    {CALL(serverForMMLvUp("p1", cb)), "/mmlvup guid=p1", kNoticed, "event, ok"},
    {CALL(serverForPetRein("p1", "p2", cb)), "/petrein mmguid=p1 petguid=p2", kNoticed,
     "event, ok"},
    {CALL(resetPetName("p1", "阿宝", cb)), "/newPetName guid=p1 name=阿宝", kNoticed,
     "version, event, ok"},
    {CALL(pvpPetChange(1, "p1", cb)), "/pkcpp guid=p1 pos=1", kTold, "event, ok"},
    {CALL(cleanPetWeak(cb)), "/pkclean", kTold, "event, ok"},
    {CALL(changeMapNetwork(1002, cb)), "/changemap mapId=1002", kTold, "event, ok"},
    {CALL(resetRoleName("阿龙", cb)), "/newName name=阿龙", kTold, "event, ok"},
    {CALL(buyMagas(cb)), "/buymag", kTold},
    {CALL(buyBag(BagKind::kPets, cb)), "/buybag bag=2", kTold, "event, ok"},
    {CALL(getPvPTargets(true, cb)), "/pvpsearch refresh=1", kTold},
    {CALL(buyGuardTime(cb)), "/buygurad", kTold},
    {CALL(refreshShopList(cb)), "/shopsrefresh", kTold},
    {CALL(doHunt(true, cb)), "/hunt cast=1", kTold, "ok, refetch"},
    {CALL(chkTarget("r2", cb)), "/pkchk target=r2", kTold},
    {CALL(getVenueCache(cb)), "/vencache", kTold},
    {CALL(aboutGiftInfo100P(true, cb)), "/giftinfo100P get=1", kTold},
    {CALL(sweepVip100P(cb)), "/vip100PType", kTold},
    {CALL(venRebore100P(cb)), "/venRelive100P", kTold},
    {CALL(getLadderByType("vip", cb)), "/ladder type=vip", kTold},
    {CALL(getShopList(cb)), "/shopslist new=1", kTold},
    {CALL(buyGoods("g1", cb)), "/shopsbuy gid=g1", kTold},
    {CALL(getShopTypeList("honor", cb)), "/shoptypelist stype=honor", kNoticed, "ok, event"},
    {CALL(getRevel(true, {}, cb)), "/role/day7 get=1 time=1", kTold},
    {CALL(getRevel(false, 10, cb)), "/role/day7", kTold},
    {CALL(getVipReward(cb)), "/vipreward", kTold},
    {CALL(getBossGift(cb)), "/bossgift", kTold},
    {CALL(getVipGift(cb)), "/vipgift", kTold},
    {CALL(getTimeGift(true, true, cb)), "/timegift list=1", kTold},
    {CALL(getTimeGift(false, true, cb)), "/timegift double=1", kTold},
    {CALL(signinDaily(false, cb)), "/role/daysign", kTold},
    {CALL(remainDaily(true, cb)), "/role/remain get=1", kTold},
    {CALL(getLevelTask(true, cb)), "/role/lvtask get=1", kTold},
    {CALL(getRechargeTime(cb)), "/role/rctime", kTold},
    {CALL(getFiveStart(true, cb)), "/role/fsreward get=1", kTold},
    {CALL(getSerstart(true, cb)), "/role/serverstart get=1", kTold},
    {CALL(getSercharge(true, cb)), "/role/rechargereward get=1", kTold},
    {CALL(getSerPVP(true, cb)), "/role/serpvp get=1", kTold},
    {CALL(getSerTower(true, cb)), "/role/sertower get=1", kTold},
    {CALL(getGiftTask(cb)), "/role/dailytask/tasks", kTold},
    {CALL(getGiftReward(2, cb)), "/role/dailytask/reward type=2", kTold},
    {CALL(getLuckyGift(8, true, cb)), "/lukrou cache=1 time=8", kTold},
    {CALL(getChristmasInfo(cb)), "/christmasInfo", kTold},
    {CALL(getPlayerCost(cb)), "/gamecost", kTold},
    {CALL(serverForDefendMyInfo(cb)), "/defendmyinfo", kSilent},
    {CALL(serverForDefendRank(cb)), "/defendrank", kSilent},
    {CALL(serverForDefendDailyReward(cb)), "/defenddailyreward", kSilent},
    {CALL(serverForDefendFinishReward(cb)), "/defendfinishreward", kSilent},
    {CALL(goRein(cb)), "/rein", kTold},
    {CALL(resetAttributes(cb)), "/attrreset", kTold},
    {CALL(resetNp("npof", cb)), "/npreset np=npof", kTold},
    {CALL(setPetSkills("p1", {50001, 50002}, cb)), "/setpetsk guid=p1 skills=50001;50002", kTold},
    {CALL(skillUpGrade(true, 50001, cb)), "/skillUpGrade qzid=50001 ugad=1", kTold},
    {CALL(getExpList(1, cb)), "/explist lv=1", kTold},
    {CALL(getPetSpiltThings(true, "p1", cb)), "/gures/pet/dpos double=1 guid=p1", kTold},
    {CALL(getRidePieces(cb)), "/gures/cpiece/list", kTold},
    {CALL(upEquipSuit("e1", "dark", cb)), "/suitup equipid=e1 uptype=dark", kTold},
    {CALL(serverForEatStone("p1", 30176, 3, cb)), "/eatstone guid=p1 nums=3 qzid=30176", kSilent},
    {CALL(serverForPetExchangeRiding(20002, cb)), "/petexchangeriding qzid=20002", kNoticed},
    {CALL(serverForSellExpiredProps(30265, cb)), "/sellexpired qzid=30265", kSilent, kNoGains},
    {CALL(serverForFamilyInfo(cb)), "/familyinfo", kSilent},
    {CALL(serverForFamilyList(cb)), "/familylist", kSilent},
    {CALL(serverForFamilyCreat("虎族", "123", "f", cb)), "/familycreate fairy=f name=虎族 pin=123",
     kSilent},
    {CALL(serverForFamilyQuit(cb)), "/familyquit", kSilent},
    {CALL(serverForFamilyMembers(cb)), "/familymembers", kSilent},
    {CALL(serverForFamilyJoin("f1", cb)), "/familyjoin fid=f1", kSilent},
    {CALL(serverForFamilyAnno("", cb)), "/familyanno anno=", kSilent},
    {CALL(serverForFamilyT("r2", cb)), "/familyT rid=r2", kSilent},
    {CALL(serverForFamilyRight("r2", "elder", cb)), "/familyright rid=r2 right=elder", kSilent},
    {CALL(serverForFamilyFairy("f", cb)), "/familyfairy fairy=f", kSilent},
    {CALL(serverForFamilyWareHouse(cb)), "/familywarehouse", kSilent},
    {CALL(serverForFamilyDismiss("123", cb)), "/familydismiss pin=123", kSilent},
    {CALL(serverForFamilyWareHouseBuy(3, cb)), "/familywarehousebuy tag=3", kSilent},
    {CALL(serverForFamilyWareHouseGet("t", cb)), "/familywarehouseget tag=t", kSilent},
    {CALL(serverForFamilyCvalEdit("007", cb)), "/familycvaledit cval=007", kSilent},
    {CALL(serverForFamilyMemberDeal("m1", MemberDeal::kReject, cb)),
     "/familymemberdeal code=reject msgid=m1", kSilent},
    {CALL(serverForFamilyMemberDonate(cb)), "/familymemberdonate", kSilent},
    {CALL(serverForDonateRefresh(cb)), "/familyDonateRefresh", kSilent},
    {CALL(serverForFamilySkillUp(4, cb)), "/familyskillup skill=4", kSilent},
    {CALL(serverForFamilySkillList("life", cb)), "/familyskilllist type=life", kSilent},
    {CALL(serverForFamilyRankList("honor", cb)), "/familyranklist type=honor", kSilent},
    {CALL(serverForFamilyManor(cb)), "/familyManorlist", kSilent},
    {CALL(serverForManorGift(2001, cb)), "/familymapprofit mapid=2001", kNoticed, "event, ok"},
    {CALL(serverForFamilyManorChallenge("f1", cb)), "/familymanorchallenge fid=f1", kSilent},
    {CALL(serverForFamilyManorReport("f1", cb)), "/familymanorreport fid=f1", kSilent},
    {CALL(serverForFamilyBattle(cb)), "/familybattlelist", kSilent},
    {CALL(serverForFamilyChangePosInfo("manor", 2, cb)), "/familychangepos pos=2 type=manor",
     kSilent},
    {CALL(serverForFamilyFightPet("fight", "p1", 3, 1, cb)),
     "/familyfightpet index=3 petid=p1 pos=1 type=fight", kSilent},
    {CALL(serverForFamilyFightPet("fight", "", 3, {}, cb)), "/familyfightpet index=3 type=fight",
     kSilent},
    {CALL(serverForFamilyFightReport("v1", cb)), "/familyfightreport pvpid=v1", kSilent},
    {CALL(serverForFamilyGuardPet("p1", cb)), "/familyguardpet petid=p1", kSilent},
    {CALL(familyChangeLeader("123", "r2", cb)), "/familychange pin=123 rid=r2", kTold},
    {CALL(getMailInfoByTag(0, 1, cb)), "/mailinfotag pageno=1 tag=0", kLogged, "ok, event"},
    {CALL(DeleteMailInfo("m1", cb)), "/deletemail msgid=m1", kNoticed, "ok, event"},
    {CALL(getMyFirends(cb)), "/role/friends/ls", kSilent},
    {CALL(searchFriend("阿龙", cb)), "/role/friends/seh name=阿龙", kSilent},
    {CALL(getOnlineRoles({}, cb)), "/role/friends/ol pageno=0", kSilent},
    {CALL(sendFriendReq("r2", cb)), "/role/friends/req frid=r2", kSilent},
    {CALL(readFriendReq("m1", true, cb)), "/role/friends/acp acp=1 msgid=m1", kSilent},
    {CALL(removeFirend("r2", cb)), "/role/friends/rm frid=r2", kSilent},
    {CALL(shout("你好", cb)), "/role/broadcast text=你好", kSilent},
    // A record is no list of gains; see AnExchangeThatNamesNoListOfGainsFailed.
    {CALL(callExcByName("DAY_GIFT", cb)), "/excinv excid=DAY_GIFT", kTold, kNoGains},
    {CALL(callExcByName("GOTFASTFIGHT", cb, Gains::kOptional)), "/excinv excid=GOTFASTFIGHT",
     kTold},
};

/// Serves as a role, a piece and a pet, and holds the pieces that some answers nest.
constexpr auto kUniversalAnswer = R"({"GUID": "new", "QZID": 20001,
  "equip": {"QZID": 10001}, "from": {"QZID": 10001}, "to": {"QZID": 10001}})";

TEST_F(PlayerRequestsTest, EachSendsItsFieldsAndReportsASuccessInItsOrder) {
  // Each round starts from a new player, so what one method changes can't help or hinder the next.
  for (const auto& method : kMethods) {
    method.call(build(), probe);
    // Busy from the call until the answer is delivered; the check after settling makes sure that
    // it ends.
    EXPECT_TRUE(player->busy()) << method.request;
    EXPECT_EQ(settleWith(kUniversalAnswer), method.success) << method.request;
    // Taking the summaries also clears them, so each round sees its own request and would notice a
    // second one.
    EXPECT_THAT(peer.takeSummaries(), ElementsAre(method.request));
    EXPECT_FALSE(player->busy()) << method.request;
  }
}

TEST_F(PlayerRequestsTest, EachReportsAnErrorInItsMannerAndChangesNothing) {
  for (const auto& method : kMethods) {
    SCOPED_TRACE(method.request);
    method.call(build(), probe);
    // The cast and scoin beside the error are bait: a method that read them before looking at the
    // error would change the totals checked below.
    EXPECT_EQ(settleWith(R"({"error": "no", "cast": 5, "scoin": 5})"), method.manner.error);
    EXPECT_FALSE(player->busy());
    // These are the values of the starting record: 500 dcoin, 50000 scoin, three pieces and four
    // pets.
    EXPECT_EQ(fmt::format("{} {} {} {} {}", player->name, player->dcoin, player->scoin,
                          player->equips.size(), player->pets.size()),
              "阿虎 500 50000 3 4");
  }
}

TEST_F(PlayerRequestsTest, EachIsRefusedInItsMannerWhileAnotherIsUnderWay) {
  // Set before the first request, so that its answer is held back and the player stays busy
  // through the whole loop. The request itself still reaches the peer, as the last check shows.
  http.setHeld(true);
  build().goRein(nullptr);
  for (const auto& method : kMethods) {
    method.call(*player, probe);
    EXPECT_EQ(settle(), method.manner.busy) << method.request;
  }
  // One entry for the whole loop: none of the refused calls was sent.
  EXPECT_THAT(peer.takeSummaries(), ElementsAre("/rein"));
}

TEST_F(PlayerRequestsTest, NoAnswerMakesOneThrowOrStayBusy) {
  // The bodies range from nothing at all, through single values and a mixed list, to an object
  // whose fields have the wrong type or numbers far outside an int. A method may succeed or fail
  // on them, but it has to survive and finish.
  for (const char* body :
       {"", "null", "-1e300", R"("text")", "[[], null, 5]",
        R"({"GUID": [], "QZID": 1e300, "cast": -1e300, "scoin": 1e300, "fireVal": 1e300, "map": {},
            "strengthlevel": 1e300, "glevel": 1e300, "got": [7, {"QZID": 30176, "COUNT": 1e300}],
            "pets": [null, "gone"], "gainRes": [1, {}], "equip": 3, "skills": [{}], "att": 1e308})"}) {
    for (const auto& method : kMethods) {
      method.call(build(), probe);
      // The journal is emptied but not compared, since the outcome differs from method to method.
      // Errors in the diagnostics would still fail the test at its end.
      settleWith(body);
      EXPECT_FALSE(player->busy()) << method.request << " " << body;
    }
  }
}

TEST_F(PlayerRequestsTest, ChecksStandBeforeOrAfterTheBusyTest) {
  const char* const kBusy = kTold.busy;
  const struct {
    Call call;
    // Heard when no other request is under way.
    const char* idle;
    // Defaults to the idle text, which means that the check stands before the busy test and
    // answers the same either way. A row with its own text has the busy test first: smelting no
    // GUID says "NO GUID" when idle, but asks to wait when busy.
    const char* busy = idle;
  } checks[] = {
      {CALL(changeEquipment("e3")), "notice 不能使用大于5级的装备", ""},
      {CALL(changeEquipment("gone")), ""},
      {CALL(changeEquipment("", 9)), ""},
      {CALL(sellByq(5, cb)), ""},
      {CALL(lockAnything("", true, cb)), ""},
      {CALL(smeltByGuids({""}, false, cb)), "error NO GUID", kBusy},
      {CALL(upEquipSuit("e1", "", cb)), ""},
      {CALL(petEatMeats("p1", {{30172, 0}}, cb)), "ok"},
      {CALL(pvpPetChange(0, "p1", cb)), "error 位置错误"},
      {CALL(changeMapNetwork({}, cb)), "error 缺少地图信息"},
      {CALL(buyBag({}, cb)), "error 无效包裹 - c1", kBusy},
      {CALL(getLadderByType("", cb)), "error 无效排行类型"},
      {CALL(buyGoods("", cb)), "error 无效商品 - c1", kBusy},
      {CALL(vip = 0; role.getVipReward(cb)), "error 不让你领,你又不是vip,哼!", kBusy},
      {CALL(vipreward = 0; role.getVipReward(cb)), "error 你今天已经领取过奖励,请明天再来哟~",
       kBusy},
      {CALL(bossgift = 0; role.getBossGift(cb)), "error 你已经攻关所有的地图", kBusy},
      {CALL(getGiftReward(3, cb)), ""},
      {CALL(serverForFamilyJoin("", cb)), ""},
      {CALL(familyChangeLeader("", "", cb)), ""},
      {CALL(sendFriendReq("", cb)), "error 非法用户"},
      {CALL(removeFirend("", cb)), "error 非法用户"},
      {CALL(readFriendReq("", true, cb)), "error 无效邮件"},
      {CALL(shout({}, cb)), "error 什么都没说"},
      {CALL(callExcByName("", cb)), "error no exc name"},
  };
  for (const auto& check : checks) {
    SCOPED_TRACE(&check - checks);
    check.call(build(), probe);
    EXPECT_EQ(settle(), check.idle);
    // Makes the player busy for the second call. Without a callback this request adds nothing to
    // the journal.
    player->goRein(nullptr);
    check.call(*player, probe);
    EXPECT_EQ(settle(), check.busy);
    // Neither of the two checked calls sent anything. That includes feeding zero meats, which
    // reports "ok" without asking the server.
    EXPECT_THAT(peer.takeSummaries(), ElementsAre("/rein"));
  }
}

/// A missing argument is left out of the form, and a request that needs it isn't sent at all.
TEST_F(PlayerRequestsTest, AnAbsentArgumentSendsNoEmptyField) {
  const struct {
    Call call;
    // An empty list means that no request reached the peer.
    std::vector<std::string> sent;
  } cases[] = {
      {CALL(serverForFamilyWareHouseBuy({}, cb)), {}},
      {CALL(serverForFamilyWareHouseGet({}, cb)), {}},
      {CALL(familyChangeLeader("", "r2", cb)), {"/familychange rid=r2"}},
      {CALL(familyChangeLeader("abc123", "", cb)), {"/familychange pin=abc123"}},
  };
  // familyChangeLeader may lack one of its two arguments and is still sent with the other; with
  // both empty it sends nothing, as the table of checks above shows.
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    each.call(build(), probe);
    settleWith("{}");
    EXPECT_EQ(peer.takeSummaries(), each.sent);
  }
}

TEST_F(PlayerRequestsTest, AnEmptyBodyNeverReachesTheModel) {
  const Call calls[] = {
      CALL(changeEquipment("", 2)),
      CALL(sellGures("p3", ItemType::Pet, nullptr)),
      CALL(sellByq(0, cb)),
      CALL(getCurFEquip(cb)),
      CALL(refreshForgeEquipment(false, cb)),
      CALL(getEquipStr("e1", "", true, false, Protection::kNone, cb)),
      CALL(getEquipInherit("e1", "e2", false, false, cb)),
      CALL(petEatMeats("p4", {{30172, 1}}, cb)),
      CALL(getPetFuseThings("p4", "p2", "p3", cb)),
      CALL(serverForMMLvUp("p4", cb)),
      CALL(serverForPetRein("p1", "p4", cb)),
      CALL(doHunt(true, cb)),
      CALL(callExcByName("EXC_30007_2_30003", cb)),
      CALL(serverForSellExpiredProps(30265, cb)),
  };
  // One player serves all the calls. A change made by any of them would show in the totals at the
  // end, and one that stayed busy would make the next call report something else.
  build();
  for (const Call& call : calls) {
    call(*player, probe);
    // The expression has to match the whole journal, so there is exactly one report and no block,
    // event or "ok" beside it.
    EXPECT_THAT(settleWith(""), testing::MatchesRegex("(error|notice) 请求失败,请检查网络环境"))
        << &call - calls;
  }
  // No sale was paid, no refresh charged, no meat eaten and no pet used up. The last two checks
  // show that neither the pet p4 nor the worn piece was replaced by a blank one.
  EXPECT_EQ(player->scoin, 50000);
  EXPECT_EQ(player->getProertyNumByQZID(30172), 12);
  EXPECT_EQ(player->pets.size(), 4);
  EXPECT_EQ(player->pets.find("p4")->QZID, 20002);
  EXPECT_EQ(player->wornIn(2)->QZID, 10001);
}

/// Requests of which nothing of the answer is read: whatever came without an error did the deed.
TEST_F(PlayerRequestsTest, ARequestWhoseAnswerIsUnreadSucceedsWithAnyAnswer) {
  const struct {
    Call call;
    // Deleting a mail also announces an update, after the callback.
    const char* success = "ok";
  } calls[] = {
      {CALL(resetNp("npoo", cb))},
      {CALL(goRein(cb))},
      {CALL(serverForFamilyMemberDonate(cb))},
      {CALL(serverForFamilyJoin("8", cb))},
      {CALL(getTimeGift(false, false, cb))},
      {CALL(sendFriendReq("r2", cb))},
      {CALL(readFriendReq("m1", true, cb))},
      {CALL(DeleteMailInfo("m1", cb)), "ok, event"},
      {CALL(callExcByName("LABA_EXC_10", cb, Gains::kOptional))},
  };
  // None of these names an error, and that alone decides; neither the type nor the content
  // matters.
  for (const char* answer : {"{}", "[]", R"({"QZID": 30200, "COUNT": 10})", "7"}) {
    for (const auto& call : calls) {
      call.call(build(), probe);
      EXPECT_EQ(settleWith(answer), call.success) << answer << " " << &call - calls;
    }
  }
}

TEST_F(PlayerRequestsTest, AMoveAnsweredWithNothingLeavesTheRoleWhereItWas) {
  build();
  // The role stands on 1001. If the requested id were taken over when the answer lacks a map, this
  // would become 2102.
  const int before = player->map;
  player->changeMapNetwork(2102, probe);
  EXPECT_EQ(settleWith("{}"), "error 请求失败,请检查网络环境");
  EXPECT_EQ(player->map, before);
}

TEST_F(PlayerRequestsTest, AnExchangeThatNamesNoListOfGainsFailed) {
  // An object with a single gain fails as well, because the gains have to come as a list.
  for (const char* answer : {R"({"QZID": 30003, "COUNT": 1})", "1", R"("ok")"}) {
    build().callExcByName("EXC_30007_2_30003", probe);
    EXPECT_EQ(settleWith(answer), "error 请求失败,请检查网络环境") << answer;
  }
  build().callExcByName("EXC_30007_2_30003", probe);
  // An empty list is still a list: the exchange succeeded and brought nothing.
  EXPECT_EQ(settleWith("[]"), "ok");
  // Where the caller reads nothing of the answer, no list is needed.
  build().callExcByName("EXC_30007_2_30003", probe, Gains::kOptional);
  EXPECT_EQ(settleWith(R"({"QZID": 30003, "COUNT": 1})"), "ok");
}

TEST_F(PlayerRequestsTest, AnAnswerOutlivesItsModelButNotItsSession) {
  build().resetRoleName("阿龙", probe);
  // Only a weak reference, so that the test itself doesn't keep the old player alive.
  const std::weak_ptr<Player> old = player;
  // The busy state belongs to the player and not to the link: the new one is free while the old
  // request is still under way.
  EXPECT_FALSE(build().busy());
  // The pending request keeps the replaced player alive until its answer comes. That player
  // handles it, so the new one keeps its name.
  EXPECT_EQ(settleWith("{}"), "event, ok");
  EXPECT_EQ(player->name, "阿虎");
  // Once answered, the request was the last owner, and the old player is gone.
  EXPECT_TRUE(old.expired());

  player->lockAnything("e1", false, probe);
  // Dropping the host's callbacks ends the session's interest: the answer still comes in, but no
  // notice, event or callback follows.
  host.dropCallbacks();
  EXPECT_EQ(settle(), "");
}

}  // namespace
}  // namespace vaxo
