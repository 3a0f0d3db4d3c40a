#pragma once

#include <functional>
#include <vector>

#include "app/pages/activities/calendars.h"

namespace vaxo {

class DayMark;
class Node;

/// The part of the calendar page that all calendars share: the day marks, and the preview of the
/// selected day's rewards.
class CalendarSheet {
 public:
  /// Fills the panels of the page's layout, which must last as long as the sheet.
  explicit CalendarSheet(Node& layout);
  CalendarSheet(const CalendarSheet&) = delete;
  CalendarSheet& operator=(const CalendarSheet&) = delete;

  /// Gives each day a mark, hides the other marks and selects today.
  void show(std::vector<CalendarDay> days);
  /// Tells which day's mark is selected, by its number: today's when the marks are shown, then
  /// each that the player taps.
  void onSelect(std::function<void(int day)> selected) { selected_ = std::move(selected); }
  /// Hides the marks and fills the slots with the first rewards that have a template; a god-level
  /// piece glows once more.
  void showRewardsOnly(const Rewards& entries);

 private:
  DayMark& signMarkGentor(Node& panel);
  void select(std::size_t index);
  void preview(const Rewards& entries);
  template <class Entries>
  void fillSlots(Entries&& entries, bool glowGodPieces);

  std::vector<CalendarDay> days_;
  std::function<void(int day)> selected_;
  std::vector<DayMark*> sign_marks;
  std::vector<Node*> rewards;
};

}  // namespace vaxo
