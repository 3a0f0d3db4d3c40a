#pragma once

#include "app/ui/tab_page.h"

namespace vaxo {

/// The main scene's menu: six tabs with their red dots, and the review-mode notice.
class TabBar : public CCSConNode {
 public:
  TabBar();

  void highlight(TabId selected);
  /// Empty for a page that has no tab.
  Rect rectOf(TabId page) const;

  void refreshDots();
  void refreshBagDot();
  void showReviewNotice(bool visible) { reviewNotice_.setVisible(visible); }

 private:
  void onTab(TabId page);
  void notePetsSeen();

  Node& reviewNotice_ = control("tx_remind_Main_zebtxwd");
  Node& reminderequip_ = control(35648);
  Node& reminderbag_ = control(35649);
  Node& reminderpet_ = control(35650);
  Node& reminderskill_ = control(35651);
};

}  // namespace vaxo
