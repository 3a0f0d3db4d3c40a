#pragma once

#include <functional>
#include <string>

#include "app/ui/ccs_node.h"

namespace vaxo {

class Button;
class Label;

/// The message box. For the common cases see `showMessage` and `confirm` below.
class MsgBox : public CCSNode {
 public:
  enum class Choice { kConfirm = 1, kCancel = 2 };

  struct Options {
    std::string msg = "nothing";
    /// Runs before the box closes. The close button doesn't call it.
    std::function<void(Choice)> listener;
    /// Only the confirm button.
    bool boxtype = false;
    /// The player's balances follow the text.
    bool money = false;
  };

  explicit MsgBox(Options options);

  /// Opens a box whose text scrolls.
  static MsgBox& showLongPage(Options options);

  /// An empty title stays as it is.
  MsgBox& setBtnStr(const std::string& confirm, const std::string& cancel = "");
  /// Shows a third button, left of the others.
  MsgBox& setHideBtnCb(const std::string& title, Callback callback);
  /// Also tells the caller when the close button dismisses the box.
  MsgBox& onDismiss(Callback callback);
  /// Where the confirm button is on the screen.
  Rect getRect() const;

  void updateUI_() override;

 private:
  void choose(Choice choice);
  void scrollText();

  Options options_;
  Button& confirm_;
  Button& cancel_;
  Button& close_;
  Button& hideBtn_;
  Label& msgLabel_;
};

/// A box with one button.
MsgBox& showMessage(std::string text);
/// Asks a question. `yes` is dropped with `asker`, so it may capture it.
MsgBox& confirm(const Owner& asker, std::string question, Callback yes);
/// The same, with the player's balances under the question.
MsgBox& confirmPayment(const Owner& asker, std::string question, Callback yes);

/// Offers the way to the VIP top-up gifts, unless the role has none to claim.
void offerVipGift(std::string question);
/// Says that a daily allowance, such as "快战次数", is used up, where a VIP gift would renew it.
void messagebox_Pay(const std::string& allowance);

}  // namespace vaxo
