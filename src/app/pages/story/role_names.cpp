/*
 * Checks a typed role name on the client and composes random ones. refusalOf runs its tests in a
 * fixed order and gives the notice of the first that fails, or nothing when all pass. RandomNames
 * seeds its generator once, from the time, and each next() carries on the same sequence, so two
 * objects made in the same second give the same names.
 */
#include "app/pages/story/role_names.h"

#include <algorithm>
#include <span>

#include "app/config/text_helpers.h"

namespace vaxo {
namespace {

constexpr int kLongestName = 6;
constexpr std::size_t kSeedDigits = 6;

constexpr std::string_view kOpenings[] = {
    "卡梅", "乌力", "威威", "乌卡", "威比", "拉奇", "多萨", "鲁尼", "卡达", "洛",   "利则", "扬奇",
    "邦浦", "邦奇", "布鲁", "克雷", "克克", "克洛", "里斯", "克拉", "卡比", "凯",   "昆伊", "凯比",
    "卡卡", "卡",   "贝鲁", "格鲁", "金格", "佩露", "多利", "贝恩", "多洛", "加耶", "克邦", "加克",
    "邦恩", "迪加", "多鲁", "沙瓦", "布洛", "布尔", "布拉", "斯天", "玛恩", "恩摩", "摩吉", "帖拉",
    "洛卡", "朵拉", "霍尔", "奥卡", "左迪", "巴朵", "班尼", "布伊", "摩娜", "卡伊", "拉伊", "邦达",
};

constexpr std::string_view kMiddles[] = {
    "乌力", "斯坦", "鲁",   "兰恩", "鲁哥", "金格", "帖",   "卡",   "加",   "诺顿",
    "洛",   "诺",   "顿",   "尔",   "基",   "特",   "卡",   "伊卡", "西",   "萨贝",
    "夏",   "露夏", "诺布", "达",   "凯拉", "布",   "凯",   "吉拉", "奇",   "列",
    "多",   "摩",   "那斯", "诺斯", "摩洛", "摩吉", "格恩", "伦恩", "卡伦", "恩",
    "比",   "克",   "兰恩", "伊朵", "索恩", "所恩", "迪克", "德",   "西普", "霍恩",
};

constexpr std::string_view kEndings[] = {
    "鲁", "迪", "尔", "诺", "柯", "斯", "索", "伊", "卡", "安", "玛", "萨", "雷", "邦",
};

constexpr std::span<const std::string_view> kSyllableLists[] = {kOpenings, kMiddles, kEndings};

/// The last digits of the time, reversed, so that seconds in a row give seeds far apart.
std::uint32_t seedOf(std::int64_t epochSeconds) {
  // For example, 1700000123 reversed is 3210000071 and gives the seed 321000; one second later the
  // seed is 421000.
  std::string digits = std::to_string(epochSeconds);
  std::ranges::reverse(digits);
  return static_cast<std::uint32_t>(std::stoul(digits.substr(0, kSeedDigits)));
}

}  // namespace

std::optional<NameRefusal> refusalOf(std::string_view name) {
  if (name.empty()) return NameRefusal{"角色名不能空,请重新输入", APP_NOTIC_YELLO};
  if (charlen(name) > kLongestName) return NameRefusal{"角色名字长度为 1~6", APP_NOTIC_YELLO};
  if (name.find(' ') != name.npos) return NameRefusal{"角色名字不能包含空格", APP_NOTIC_RED};
  if (findSensitiveWord(name)) return NameRefusal{"角色名字包含敏感词汇", APP_NOTIC_RED};
  return std::nullopt;
}

RandomNames::RandomNames(std::int64_t epochSeconds) : generator_(seedOf(epochSeconds)) {}

std::string RandomNames::next() {
  const auto pick = [this](const auto& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0,
                                                              std::size(choices) - 1)(generator_)];
  };
  std::string name;
  for (int parts = std::uniform_int_distribution(2, 3)(generator_); parts > 0; --parts) {
    // The inner pick takes one of the three lists, the outer one a syllable from it, so an entry
    // of the short kEndings comes up more often than one of kOpenings, and any list can supply any
    // position. Entries have at most two characters, so three parts stay within kLongestName; a
    // longer entry could break that.
    name += pick(pick(kSyllableLists));
  }
  return name;
}

}  // namespace vaxo
