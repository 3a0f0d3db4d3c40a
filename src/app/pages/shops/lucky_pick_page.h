#pragma once

#include "app/model/reward_entry.h"
#include "app/pages/shops/card_reveal.h"
#include "app/pages/shops/lucky_cards.h"
#include "app/ui/ccs_node.h"

namespace vaxo {

/// The dialog in which cards of one grade are drawn, and then revealed.
class LuckyPickPage : public CCSNode {
 public:
  /// `cb` runs when the dialog has closed for lack of lucky coins.
  explicit LuckyPickPage(const LuckyCardGrade& rule = LUCKY_LOW, Callback cb = {});

  /// Turns a new dialog into the reveal of the special pet.
  LuckyPickPage& showMMResult_();

  void updateUI_() override;

 private:
  void onShown() override;
  /// Where the button for one card is on the screen.
  Rect getLuckCoinRect() const;

  void askToDraw(LuckyDraw draw);
  void confirmDraw(LuckyDraw draw, std::string question);
  void sendDraw(LuckyDraw draw);
  void reveal(const Rewards& rewards);

  const LuckyCardGrade rule_;
  const Callback cb_;
  LuckyDraw lastDraw_ = kDrawOne;

  Node& drawView_ = control("Panel_Pick");
  CardReveal reveal_{control("Panel_Result")};
};

}  // namespace vaxo
