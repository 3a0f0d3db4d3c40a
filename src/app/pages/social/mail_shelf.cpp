/*
 * Keeps the fetched rows of one tab at their server places and a second list of pointers to those
 * that can be shown. Filing and removing change the first list and then rebuild the second, and at
 * reads only the second.
 */
#include "app/pages/social/mail_shelf.h"

#include <algorithm>

namespace vaxo {

const MailRecord* MailShelf::at(int position) const {
  if (position < 1 || position > count()) return nullptr;
  return shown_[static_cast<std::size_t>(position - 1)];
}

void MailShelf::file(int serverPage, const Json& answer) {
  const auto rows = answer.items();
  // Server page 1 with 8 rows fills places 8 to 15; with 3 rows it fills 8 to 10 and cuts off the
  // rest.
  const auto start = static_cast<std::size_t>(serverPage) * kRowsPerServerPage;
  const auto filled = start + std::min<std::size_t>(rows.size(), kRowsPerServerPage);
  // A short page is the last, so whatever was kept after it is gone from the server too.
  if (rows.size() < kRowsPerServerPage || entries_.size() < filled) entries_.resize(filled);
  for (std::size_t row = 0; start + row < filled; ++row) {
    entries_[start + row] = MailRecord::read(rows[row]);
  }
  if (rows.size() < kRowsPerServerPage) ended = true;
  index();
}

bool MailShelf::remove(const std::string& msgid) {
  const auto found = std::ranges::find_if(
      entries_, [&](const auto& entry) { return entry && entry->msgid == msgid; });
  if (found == entries_.end()) return false;
  // Later rows move up as they do on the server: 16 entries less one make nextServerPage 1 again,
  // so that page is fetched anew.
  entries_.erase(found);
  index();
  return true;
}

// The pointers lead into entries_, so this must follow every resize, erase or overwrite there.
void MailShelf::index() {
  shown_.clear();
  for (const auto& entry : entries_) {
    if (entry) shown_.push_back(&*entry);
  }
}

}  // namespace vaxo
