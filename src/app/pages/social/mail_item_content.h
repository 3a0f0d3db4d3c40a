#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/pages/social/mail_record.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Button;

/// One mail row of the mailbox, with the buttons that answer it.
class MailItemContent : public CCSConNode {
 public:
  /// Takes away a mail that the server has deleted or answered. The tab and the id are those of
  /// the tap, since the page may have turned before the answer came.
  using Removal = std::function<void(MailTab, const std::string& msgid)>;

  MailItemContent(Removal deleteMsg, Callback close);

  void updateUI(const MailRecord& mail, MailTab tab);

 private:
  void firstAction();
  void secondAction();
  void deleteMail(const MailRecord& mail);
  void answerFriend(const MailRecord& mail, bool accept);
  void answerFamily(const MailRecord& mail, bool accept);
  void avenge(const MailRecord& mail);

  Removal deleteMsg_;
  Callback close_;
  std::optional<MailRecord> mail_;
  MailTab tab_ = MailTab::kArena;

  Button& first_;
  Button& second_;
  /// The buttons' own heights in the layout; a lone button stands halfway between them.
  float firstY_;
  float secondY_;
  /// A role's portrait fills it; the system's pictures are smaller.
  Size portraitBox_;
};

}  // namespace vaxo
