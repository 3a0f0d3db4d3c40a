#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/pages/social/mail_record.h"
#include "engine/core/json.h"

namespace vaxo {

/// The mail of one tab that the mailbox has fetched, in the server's order. Rows of a type that the
/// mailbox doesn't know keep their server places but are never shown, so that the next server page
/// follows the rows the server sent and the shown rows have no gaps.
class MailShelf {
 public:
  static constexpr int kRowsPerServerPage = 8;

  /// The rows that can be shown.
  int count() const { return static_cast<int>(shown_.size()); }
  /// From 1; null beyond the last.
  const MailRecord* at(int position) const;

  /// The server page that holds the first row not fetched yet.
  int nextServerPage() const { return static_cast<int>(entries_.size()) / kRowsPerServerPage; }

  /// Files a server page, replacing the rows of its places. A short page ends the tab.
  void file(int serverPage, const Json& answer);
  /// Forgets the mail that the server has just removed. False when it isn't here.
  bool remove(const std::string& msgid);

  /// The first position of the page on show: 1, 5, 9 …
  int first = 1;
  /// The server has no further rows.
  bool ended = false;
  /// The player has looked at it during this opening.
  bool looked = false;

 private:
  void index();

  std::vector<std::optional<MailRecord>> entries_;
  std::vector<const MailRecord*> shown_;
};

}  // namespace vaxo
