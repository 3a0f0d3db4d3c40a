/*
 * Builds a random name out of two words. A weighted draw picks one of four styles, and the name
 * joins one word from each of that style's two lists, which allows 782 pairs in all. Nothing here
 * checks whether a name is taken, so a caller that needs a free one draws again.
 */
#include "server/residents/invented_names.h"

#include <array>

namespace vaxo::server {

namespace {

constexpr std::array kSurnames{"林", "苏", "叶", "沈", "顾", "陆",   "白",   "江",   "洛",
                               "楚", "秦", "夏", "温", "唐", "慕容", "南宫", "上官", "司徒"};
constexpr std::array kGivenNames{"清歌", "子墨", "小满", "星河", "若曦", "长风",
                                 "晚晴", "云舒", "无忧", "念初", "知秋", "千寻",
                                 "青禾", "阿离", "凌霄", "半夏", "望舒", "朵朵"};

constexpr std::array kScenes{"北巷", "烟雨", "孤舟", "落日", "浅夏", "南风", "踏雪", "听涛",
                             "月下", "陌上", "云深", "长街", "荒原", "竹林", "星夜", "寒江"};
constexpr std::array kFigures{"旧人", "猎手", "独行", "微凉", "少年", "拾光", "听雨",
                              "浪客", "牧歌", "归人", "未央", "寻梦", "飞鸿", "渔火"};

constexpr std::array kHabits{"爱吃肉的", "迷路的", "不想起的", "会飞的", "打盹的", "路过的",
                             "暴走的",   "开心的", "倔强的",   "追风的", "隔壁的", "发呆的"};
constexpr std::array kCritters{"熊猫", "小鹿", "咸鱼", "兔子", "猛犸", "恐龙",
                               "橘猫", "松鼠", "海豹", "企鹅", "刺猬", "狐狸"};

constexpr std::array kFlavours{"芒果", "草莓", "抹茶", "椰香", "麻辣",
                               "糖醋", "奶油", "蜜桃", "芝麻", "桂花"};
constexpr std::array kSnacks{"布丁", "汤圆", "小丸子", "年糕",  "麻薯",
                             "锅巴", "团子", "泡芙",   "小笼包"};

std::string join(Dice& dice, const auto& heads, const auto& tails) {
  // Drawn in a statement of its own, because C++ leaves the order of the operands of + open: two
  // draws in one expression could give another name from the same dice.
  const std::string head = dice.pick(heads);
  return head + dice.pick(tails);
}

}  // namespace

std::string inventName(Dice& dice) {
  // In the order of the cases below. They add up to 100, and the last one belongs to `default`.
  constexpr std::array kStyleWeights{35.0, 30.0, 20.0, 15.0};
  switch (dice.weighted(kStyleWeights)) {
    case 0:
      return join(dice, kSurnames, kGivenNames);
    case 1:
      return join(dice, kScenes, kFigures);
    case 2:
      return join(dice, kHabits, kCritters);
    default:
      return join(dice, kFlavours, kSnacks);
  }
}

}  // namespace vaxo::server
