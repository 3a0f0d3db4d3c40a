/*
 * Works out the fire-seed price of a split and words the notices that follow a split, a fusion or
 * a rebirth.
 */
#include "app/pages/pets/workshop_rules.h"

#include <fmt/core.h>

#include "app/my_app.h"

namespace vaxo::workshop {

// A pet at level 80 with a split value of 2 costs (16 + 8) * 2 * 10 = 480. The cast makes the
// multiplication 64-bit.
std::int64_t splitFireSeeds(const Pet& pet) {
  return (16 + pet.level / 10) * static_cast<std::int64_t>(pet.split) * 10;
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
  // An empty grade is announced as "D".
  const GrowthGrade grade = growthGrade(pet.gradeSource);
  return {{title, NoticeColor::YELLOW},
          {fmt::format("你获得了{}级成长 {} 宠物一只!", grade.empty() ? "D" : grade,
                       app->qz.getNameByQZ(pet.QZID)),
           NoticeColor::YELLOW},
          {"快去查看你的宠物栏吧!", NoticeColor::YELLOW}};
}

}  // namespace vaxo::workshop
