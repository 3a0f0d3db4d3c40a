#include "app/config/page_info.h"

#include <utility>

#include "engine/core/diagnostics.h"

namespace vaxo {
namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kHelpTexts[] = {
    {"petdetailpage",
     "最多可以带两只宠物出战，再骑乘一只。\n"
     "位置上原有的宠物会回兽栏休息。\n"
     "有些宠物要有骑宠证才能骑乘，\n"
     "竞技场的宠物不能作为骑宠。\n"
     "玛蕾菲雅只能出战一只。"},
    {"settingpage",
     "在这里可以开关音乐和音效。\n"
     "切换服务器会回到登录界面，\n"
     "各服务器的角色互不影响。\n"
     "离线期间，角色仍会自动战斗。"},
};
// clang-format on

}  // namespace

std::string PAGE_INFO(std::string_view key) {
  for (const auto& [page, text] : kHelpTexts) {
    if (page == key) return std::string(text);
  }
  throw ProgrammingError("no help text has the key " + std::string(key));
}

}  // namespace vaxo
