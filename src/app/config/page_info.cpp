/*
 * Holds the help texts of the pages and finds them by key. The search is linear and exact, and a
 * key without a row ends in an exception, not in an empty text. The line breaks are part of the
 * texts, so callers get them along with the words.
 */
#include "app/config/page_info.h"

#include <utility>

#include "engine/core/diagnostics.h"

namespace vaxo {
namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kHelpTexts[] = {
    {"battlereportpage",
     "战斗力达到地图推荐值，才有把握击败首领。\n"
     "锻造并换上评分更高的装备可以提升战斗力。\n"
     "让两只战宠都出战，别让它们落后太多等级。"},
    {"equipgodlevelup",
     "神器属性随神器等级提升，最高10级。\n"
     "每次升级消耗石币和神器灵石，必定成功。\n"
     "神器属性可以继承给同部位的橙色装备，\n"
     "继承后原装备失去神器属性。"},
    {"equipinherit",
     "把强化等级完整地移到同部位的另一件装备上。\n"
     "接受继承的装备必须未经强化，\n"
     "继承后原装备的强化等级归零。\n"
     "继承需要花费石币。"},
    {"equipintensifypage",
     "先选择一只幸运宠物，星级和等级越高，\n"
     "运气指数越高，强化越容易成功。\n"
     "普通强化失败会掉一级。\n"
     "强化7级以上可用守护之翼，失败不掉级；\n"
     "强化9级以上可用黄金之翼，\n"
     "成功率翻倍且失败不掉级。"},
    {"equipmentinfopage",
     "评分越高，装备越强。\n"
     "未转生时，最多可穿戴\n"
     "高出自身5级的装备。\n"
     "强化和神装等级都可以继承\n"
     "给同部位的另一件装备。\n"
     "140级装备可以升级为套装。\n"
     "锁定的装备不会被出售。"},
    {"equiponekeysellpage",
     "一次出售背包里某种品质的全部装备，\n"
     "换得石币和火种。\n"
     "出售时不再确认，也无法撤销，\n"
     "想留下的装备请先锁定。\n"
     "穿戴中的装备和神装不会被出售。"},
    {"giftpage",
     "每天都可以签到一次，\n"
     "漏签不会中断已有的天数。\n"
     "新手礼包共有七份，每天可领一份。\n"
     "红色按钮表示有奖励等你领取。"},
    {"petdetailpage",
     "最多可以带两只宠物出战，再骑乘一只。\n"
     "位置上原有的宠物会回兽栏休息。\n"
     "有些宠物要有骑宠证才能骑乘，\n"
     "竞技场的宠物不能作为骑宠。\n"
     "玛蕾菲雅只能出战一只。"},
    {"pvppetchangepage",
     "竞技场可以带两只战宠出战。\n"
     "先选择宠物，再点一个位置让它上场。\n"
     "战宠倒下后会虚弱15分钟，实力减半，\n"
     "花20钻石可以让它们立即恢复。"},
    {"settingpage",
     "在这里可以开关音乐和音效。\n"
     "切换服务器会回到登录界面，\n"
     "各服务器的角色互不影响。\n"
     "离线期间，角色仍会自动战斗。"},
    {"skillpointpage",
     "每次升级都会获得天赋点。\n"
     "体力：每点增加10生命值。\n"
     "腕力：增加攻击力和暴击。\n"
     "耐力：增加防御力和韧性。\n"
     "敏捷：增加敏捷力、命中和闪躲。\n"
     "后三项每点还增加3生命值。\n"
     "自动加点按4比1分配主副属性。"},
};
// clang-format on

}  // namespace

std::string PAGE_INFO(std::string_view key) {
  for (const auto& [page, text] : kHelpTexts) {
    // The keys have no underscores, unlike most layout keys: "settingpage" here is "setting_page"
    // there, so one cannot serve as the other. The caller gets a copy of its own, and the table
    // stays constant.
    if (page == key) return std::string(text);
  }
  // Reached only when no row matched; the message carries the key, so that a misspelt one can be
  // found.
  throw ProgrammingError("no help text has the key " + std::string(key));
}

}  // namespace vaxo
