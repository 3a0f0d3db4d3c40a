/*
 * Shows a list through callbacks and keeps only the page number. The length is asked for anew at
 * each fill and turn, so after the list changes, refill() is enough, with toFirstPage() before it
 * if the list may have become shorter.
 */
#include "app/pages/pets/skill_pages.h"

#include <fmt/core.h>

#include "app/my_app.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

SkillPages::SkillPages(const CCSConNode& layout, std::function<int()> count,
                       std::function<void(PetAbilityTargetCell&, int)> fill)
    : count_(std::move(count)), fill_(std::move(fill)) {
  for (int place = 0; place < kCellsPerPage; ++place) {
    cells_[place] = &layout.control(fmt::format("Cell_{}", place + 1)).add<PetAbilityTargetCell>();
  }
  onClick(layout.control("Btn_Next"), [this] { turn(1); });
  onClick(layout.control("Btn_Prev"), [this] { turn(-1); });
}

void SkillPages::refill() {
  const int first = (pageNum - 1) * kCellsPerPage;
  for (int place = 0; place < kCellsPerPage; ++place) {
    if (first + place < count_()) {
      fill_(*cells_[place], first + place);
    } else {
      cells_[place]->updateUI(std::nullopt);
    }
  }
}

void SkillPages::turn(int step) {
  // Tests whether the next page has a first entry. On page 2, 16 entries stop here (17 > 16),
  // while 17 entries open page 3.
  if (step > 0 && pageNum * kCellsPerPage + 1 > count_()) {
    return app->showNotic("已是最后一页技能");
  }
  if (step < 0 && pageNum <= 1) return app->showNotic("已是第一页技能");
  pageNum += step;
  refill();
}

}  // namespace vaxo
