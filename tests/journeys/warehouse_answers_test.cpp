// The family warehouse against a server whose goods may lack what names them.

#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WarehouseAnswers : public ScriptedSession {
 protected:
  /// Opens the warehouse of a family in which the role holds that right, with one batch of goods
  /// described by `goods`.
  void openWarehouse(const std::string& right, const std::string& goods) {
    enter();
    peer.answer("/familyinfo", R"({"fid": "3", "name": "晨星", "familylv": 5, "money": 90000,
                                   "storeget": 2, "right": ")" +
                                   right + R"("})");
    peer.answer("/familywarehouse", "[" + goods + "]");
    app->game_logic->ShowPage(TabId::Family_Main_Page);
    game.waitFor("Panel_HaveFamily");
    game.tap("Btn_Warehouse");
    game.waitFor(Selector("Goods_Stock").in("Goods_01"));
  }

  void tapAndConfirm(const char* button) {
    game.tap(Selector(button).in("Goods_01"));
    game.waitFor("Btn_Confirm");
    game.tap("Btn_Confirm");
    game.wait(0.2);
  }
};

TEST_F(WarehouseAnswers, GoodsWithoutATagAreNeitherBoughtNorTaken) {
  const struct {
    const char* right;
    const char* button;
    const char* path;
  } cases[] = {
      {"kfamily_right_leader", "Btn_Buy", "/familywarehousebuy"},
      {"kfamily_right_member", "Btn_Take", "/familywarehouseget"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.button);
    openWarehouse(each.right, R"({"QZID": 30171, "COUNT": 5, "LEFTCOUNT": 1, "PRICE": 10})");
    peer.answer(each.path, "{}");
    tapAndConfirm(each.button);
    EXPECT_THAT(asked({each.path}), IsEmpty());

    // The same goods with their tag go out under it.
    openWarehouse(each.right,
                  R"({"TAG": "7", "QZID": 30171, "COUNT": 5, "LEFTCOUNT": 1, "PRICE": 10})");
    tapAndConfirm(each.button);
    EXPECT_THAT(asked({each.path}), ElementsAre(std::string(each.path) + " tag=7"));
  }
}

}  // namespace
}  // namespace vaxo
