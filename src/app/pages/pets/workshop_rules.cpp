#include "app/pages/pets/workshop_rules.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/my_app.h"

namespace vaxo::workshop {
namespace {

/// The kinds that may be the main pet of a family's fusion, and those that it gives.
struct FuseFamily {
  std::span<const int> old;
  std::span<const int> made;
};

constexpr std::array kOld1{20071, 20072, 20073, 20074, 20075};
constexpr std::array kNew1{20131, 20132, 20133, 20220};
constexpr std::array kOld2{20046, 20047, 20048, 20049, 20050};
constexpr std::array kNew2{20126, 20127, 20128};
constexpr std::array kOld3{20106, 20107, 20108, 20109, 20110};
constexpr std::array kNew3{20136, 20137, 20138};
constexpr std::array kOld4{20111, 20112, 20113, 20114, 20115};
constexpr std::array kNew4{20141, 20142, 20143, 20221, 20222};
constexpr std::array kOld5{20101, 20102, 20103, 20104, 20105};
constexpr std::array kNew5{20223, 20224};

constexpr std::array<FuseFamily, 5> FusePetQzidList{{
    {kOld1, kNew1},
    {kOld2, kNew2},
    {kOld3, kNew3},
    {kOld4, kNew4},
    {kOld5, kNew5},
}};

}  // namespace

std::int64_t splitFireSeeds(const Pet& pet) {
  return (16 + pet.level / 10) * static_cast<std::int64_t>(pet.split) * 10;
}

std::span<const int> fuseResults(int mainPet) {
  for (const FuseFamily& family : FusePetQzidList) {
    if (std::ranges::count(family.old, mainPet) + std::ranges::count(family.made, mainPet) > 0) {
      return family.made;
    }
  }
  return {};
}

std::vector<NoticeLine> splitNotice(const Rewards& rewards) {
  std::vector<NoticeLine> lines{{"宠物分解成功!", NoticeColor::YELLOW}};
  for (const RewardEntry& reward : rewards) {
    lines.push_back(
        {fmt::format("你获得了 {} X {}!", app->qz.getNameByQZ(reward.QZID), reward.COUNT),
         NoticeColor::YELLOW});
  }
  return lines;
}

std::vector<NoticeLine> newPetNotice(const std::string& title, const Pet& pet) {
  const GrowthGrade grade = growthGrade(pet.gradeSource);
  return {{title, NoticeColor::YELLOW},
          {fmt::format("你获得了{}级成长 {} 宠物一只!", grade.empty() ? "D" : grade,
                       app->qz.getNameByQZ(pet.QZID)),
           NoticeColor::YELLOW},
          {"快去查看你的宠物栏吧!", NoticeColor::YELLOW}};
}

}  // namespace vaxo::workshop
