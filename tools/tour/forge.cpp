/*
 * Tours smelting, the forge and the information pages of bag items. visitSmelting leaves its page
 * open, visitForge starts from there and closes both, and visitItems then works in the bag. The
 * items come last because they replace what the bag holds, while smelting picks its pieces from
 * the sample's own belongings. Waits after smelting and refreshing let the notices go before the
 * next picture.
 */
#include "driver/bag_roads.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

const std::string kRole = "逐风旅人";
constexpr double kGreetingsFade = 5;
constexpr double kNoticeSeconds = 3;
const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

void visitSmelting(Tour& tour, Driver& game) {
  game.tap(kHubTab);
  game.tap("Btn_Smelting");
  game.wait(0.3);
  tour.shot("smelting");
  game.tap("Btn_AutoSelect");
  tour.shot("smelting_filled");
  game.tap("Btn_Smelt");
  game.wait(0.5);
  tour.shot("smelting_done");
  game.wait(kNoticeSeconds);
  // The second mode is only filled for its picture. Nothing is smelted in it.
  game.tap("Btn_Mode");
  game.tap("Btn_AutoSelect");
  tour.shot("smelting_god");
}

void visitForge(Tour& tour, Driver& game) {
  game.tap("Btn_Forge");
  game.wait(0.5);
  tour.shot("forge");
  game.tap("Btn_StoneRefresh");
  tour.shot("forge_refresh_question");
  game.tap(kConfirm);
  game.wait(0.5);
  tour.shot("forge_refreshed");
  game.wait(kNoticeSeconds);

  game.tap("Btn_Mode");
  // A very high target, so that the automatic refresh is still running for its picture and for
  // Btn_Stop.
  game.type("Input_Score", "999999");
  tour.shot("forge_auto_panel");
  game.tap("Btn_AutoRefresh");
  game.wait(1.5);
  tour.shot("forge_auto_refresh");
  game.tap("Btn_Stop");
  game.tap(kConfirm);
  game.wait(0.5);
  game.tap(Selector("Btn_Back").in("fore_page"));
  game.tap(Selector("Btn_Back").in("smelt_page"));
  game.wait(0.5);
}

// Reduces the bag to the given pairs of item id and amount, then taps the item by its shown name.
// The name must therefore belong to one of those items. With so few items left, the one wanted is
// easy to reach.
void openAlone(Driver& game, const std::vector<std::pair<int, std::int64_t>>& items,
               const std::string& name) {
  keepOnlyItems(game, items);
  tapBagItem(game, name);
}

void visitItems(Tour& tour, Driver& game) {
  openAlone(game, {{30304, 12}}, "普通宠物蛋");
  tour.shot("item_info_eggs");
  game.tap(Selector("Btn_Back").in("iteminfo_each_page"));
  openAlone(game, {{30005, 3}}, "炎之圣石");
  tour.shot("item_info_use");
  game.tap(Selector("Btn_Back").in("iteminfo_each_page"));

  // Marks item 30205 as expired before the loop, where the row with 45 of them is to show the
  // expired form.
  game.server().patchRole(kRole, R"({"expiredItem": "30205"})");
  // One picture of an exchange page: what the bag holds, which item to tap and the picture's name.
  // Some rows hold a second item that the exchange also involves, such as 30307 beside 30303.
  struct Form {
    std::vector<std::pair<int, std::int64_t>> items;
    const char* name;
    const char* shot;
  };
  const Form forms[] = {
      {{{30007, 11}}, "多彩灵石", "item_exchange_gem"},
      {{{30302, 500}}, "骑证碎片", "item_exchange_permit_pieces"},
      {{{30265, 80}}, "月饼", "item_exchange_festival"},
      {{{30303, 3}, {30307, 25}}, "沉睡的宠物蛋", "item_exchange_sleeping_egg"},
      {{{30211, 9}}, "失落的雕像", "item_exchange_statue"},
      {{{30315, 3}, {30316, 1}}, "红旗", "item_exchange_flag"},
      {{{30313, 40}}, "活动积分", "item_exchange_points"},
      {{{30323, 2}, {30324, 1}}, "银宝箱", "item_exchange_chest"},
      {{{30205, 45}}, "鞭炮", "item_exchange_expired"},
      {{{30314, 60}}, "鲁比碎片", "item_exchange_pet_piece"},
  };
  for (const Form& form : forms) {
    openAlone(game, form.items, form.name);
    tour.shot(form.shot);
    // The page has to go before the next round changes the bag and taps in it.
    game.tap(Selector("Btn_Back").in("itemintro_new"));
  }

  // The same egg as in the table, but with 5 of item 30307 instead of 25. Now Btn_X1 brings up a
  // message box, which is cancelled so that nothing is spent.
  openAlone(game, {{30303, 3}, {30307, 5}}, "沉睡的宠物蛋");
  game.tap("Btn_X1");
  tour.shot("item_exchange_coal_box");
  game.tap(Selector("Btn_Cancel").in("msg_box"));
}

}  // namespace

void tourForge(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  game.wait(kGreetingsFade);
  visitSmelting(tour, game);
  visitForge(tour, game);
  visitItems(tour, game);
}

}  // namespace vaxo
