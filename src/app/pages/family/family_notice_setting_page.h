#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/pages/family/family_entries.h"
#include "app/ui/ccs_node.h"
#include "engine/core/json.h"
#include "engine/core/result.h"

namespace vaxo {

class Button;
class EditBox;
class Label;

/// What the notice page asks the player to confirm by typing, instead of showing the notice.
enum class FamilyConfirmMode { kQuit = 2, kExpel = 3, kHandOver = 4 };

/// The family notice, which the leader rewrites; or, in a confirmation mode, the phrase or the
/// protection code that a quit, an expulsion or a hand-over needs.
class FamilyNoticeSettingPage final : public CCSNode {
 public:
  /// `done` runs after a success. `member` is the one to expel or to hand over to.
  FamilyNoticeSettingPage(std::optional<FamilyConfirmMode> mode, Callback done,
                          std::optional<FamilyMemberEntry> member = std::nullopt);

  void updateUI_() override;
  void close() override;

 private:
  void confirmBtnClick();
  void writeNotice(const std::string& text);
  void quit(const std::string& text);
  void expel(const std::string& text);
  void handOver(const std::string& text);
  /// Marks the page busy while `request` is out, and runs `succeeded` after a success.
  void send(const std::function<void(Reply<Json>)>& request, std::function<void()> succeeded);

  std::optional<FamilyConfirmMode> mode_;
  Callback done_;
  std::optional<FamilyMemberEntry> member_;
  EditBox& input_;
  Label& notice_;
  bool isBusy_ = false;
};

/// Offers the leader to call on the members for donations, in the notice.
void askForDonations();

}  // namespace vaxo
