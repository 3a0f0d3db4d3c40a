/*
 * Shows one text in a box and turns a tap on confirm or cancel into a `Choice` for the listener,
 * after which the box closes. The free functions fill an `Options` and open the box as a new page;
 * those that ask a question wrap the caller's callback so that it runs on confirm alone. The
 * setters return the box, so a caller can adjust it once it is open. The text is written in
 * `updateUI_`, not in the constructor.
 */
#include "app/ui/msg_box.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "engine/scene/label.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

constexpr std::uint8_t kBackdropOpacity = 230;
constexpr float kShareOfScreen = 0.9f;

constexpr float kLongTextSize = 22;
constexpr float kLongTextInset = 10;
constexpr float kLongTextExtraHeight = 340;

// Moves the node by the distance from its bounding box's centre to `x`, so its anchor doesn't
// matter and its height stays.
void setCenterX(Node& node, float x) {
  node.setPosition(node.position() + Vec2{x - node.boundingBox().center().x, 0});
}

MsgBox& ask(const Owner& asker, std::string question, bool money, Callback yes) {
  const auto listener = [yes = std::move(yes)](MsgBox::Choice choice) {
    // A cancel ends here, so the asker never hears of it. `yes` is called without a check and must
    // be callable.
    if (choice == MsgBox::Choice::kConfirm) yes();
  };
  return showNewPage<MsgBox>(MsgBox::Options{
      .msg = std::move(question), .listener = asker.whileAlive(listener), .money = money});
}

}  // namespace

MsgBox::MsgBox(Options options)
    : CCSNode("msg_box", kBackdropOpacity),
      options_(std::move(options)),
      confirm_(controlAtPath<Button>(rootNode(), "Btn_Confirm")),
      cancel_(controlAtPath<Button>(rootNode(), "Btn_Cancel")),
      close_(controlAtPath<Button>(rootNode(), "Btn_Back_to_HandBookPage_4")),
      hideBtn_(controlAtPath<Button>(rootNode(), "Hide_Button")),
      msgLabel_(controlAtPath<Label>(rootNode(), "Message_Sys")) {
  const Size screen = canvasSize();
  // The smaller ratio wins, so the layout fits both ways. A 640 x 960 layout on a 1280 x 1280
  // canvas has ratios 2 and 1.33, and is scaled by 0.9 * 1.33 = 1.2.
  rootNode().setScale(kShareOfScreen * std::min(screen.width / layoutSize().width,
                                                screen.height / layoutSize().height));

  onClick(confirm_, "confirm", [this] { choose(Choice::kConfirm); });
  onClick(cancel_, "cancel", [this] { choose(Choice::kCancel); });
  closeButton(close_.name());

  cancel_.setVisible(!options_.boxtype);
  // The hidden cancel button still has its position, so the confirm button can move halfway
  // between the two: from x 100 and 300 to 200.
  if (options_.boxtype) confirm_.setPosition((confirm_.position() + cancel_.position()) * 0.5f);
}

void MsgBox::choose(Choice choice) {
  // The box is still open while the listener runs. The listener must not destroy it, since `close`
  // uses it afterwards.
  if (options_.listener) options_.listener(choice);
  close();
}

void MsgBox::updateUI_() {
  if (!options_.money) return msgLabel_.setText(options_.msg);
  // The label is rebuilt from `options_.msg` each time, so repeated updates don't pile up balance
  // lines. Without a player both balances read 0.
  const Player* player = app->player.get();
  msgLabel_.setText(fmt::format("{}\n(剩余石币:{})\n(剩余钻石:{})", options_.msg,
                                player ? player->scoin : 0, player ? player->dcoin : 0));
}

MsgBox& MsgBox::showLongPage(Options options) {
  auto& box = showNewPage<MsgBox>(std::move(options));
  box.scrollText();
  return box;
}

void MsgBox::scrollText() {
  // The label only lends its place to the list. It is hidden rather than removed, because
  // `updateUI_` goes on writing to it.
  msgLabel_.setVisible(false);
  const Rect area = msgLabel_.worldRect();

  auto text = std::make_unique<Label>(options_.msg, TextStyle{.size = kLongTextSize});
  // With the height left at 0 the text takes what it needs at this width, which the next line
  // reads. The text is then made at least 340 taller than the label's area: for an area 400 high
  // it gets 740 or more in a list of 380, so even a short text can scroll.
  text->setArea({area.width, 0});
  text->setArea({area.width, std::max(text->size().height, area.height + kLongTextExtraHeight)});

  auto& list = add<ListView>(Size{area.width, area.height - 2 * kLongTextInset});
  list.setPosition({area.x, area.y + kLongTextInset});
  list.addItem(std::move(text));
}

MsgBox& MsgBox::setBtnStr(const std::string& confirm, const std::string& cancel) {
  if (!confirm.empty()) confirm_.setTitle(confirm);
  if (!cancel.empty()) cancel_.setTitle(cancel);
  return *this;
}

MsgBox& MsgBox::setHideBtnCb(const std::string& title, Callback callback) {
  hideBtn_.setVisible(true);
  hideBtn_.setTitle(title);
  // The listener isn't told of this button. The box closes even if the callback is empty.
  onClick(hideBtn_, [this, callback = std::move(callback)] {
    if (callback) callback();
    close();
  });

  // Spreads three buttons with equal gaps, taking this button's width for all of them. In a layout
  // 640 wide with buttons of 160 the gap is 40, and the centres are 120, 320 and 520. This
  // replaces the places that the constructor left them in.
  const float width = hideBtn_.size().width;
  const float gap = (layoutSize().width - 3 * width) / 4;
  setCenterX(hideBtn_, gap + width / 2);
  setCenterX(confirm_, 2 * gap + 1.5f * width);
  setCenterX(cancel_, 3 * gap + 2.5f * width);
  return *this;
}

MsgBox& MsgBox::onDismiss(Callback callback) {
  close_.onTap(std::move(callback));
  return *this;
}

Rect MsgBox::getRect() const { return confirm_.worldRect(); }

MsgBox& showMessage(std::string text) {
  return showNewPage<MsgBox>(MsgBox::Options{.msg = std::move(text), .boxtype = true});
}

// Without `vaxo::` the name would find this function again and recurse.
void routes::showMessage(const std::string& text) { vaxo::showMessage(text); }

MsgBox& confirm(const Owner& asker, std::string question, Callback yes) {
  return ask(asker, std::move(question), false, std::move(yes));
}

MsgBox& confirmPayment(const Owner& asker, std::string question, Callback yes) {
  return ask(asker, std::move(question), true, std::move(yes));
}

void offerVipGift(std::string question) {
  constexpr int kVipGiftList = 3;
  // Needs a player. The box opens only when the sum exceeds `kHighestVip`; an equal sum opens
  // nothing.
  if (app->player->vip + app->player->vipgift <= kHighestVip) return;
  confirm(*app, std::move(question), [] { routes::openActivityPage(kVipGiftList); });
}

void messagebox_Pay(const std::string& allowance) {
  const auto question = [&](std::string_view gift) {
    return fmt::format("你今日的{}已用完\n{}\n是否前去领取?", allowance, gift);
  };
  // The field stays above 0 until today's VIP reward is taken.
  if (app->player->vipreward > 0) {
    confirm(*app, question("但还有VIP当日奖励未领"), routes::openVipPage);
  } else {
    offerVipGift(question("但还有VIP充值大礼包未领"));
  }
}

}  // namespace vaxo
