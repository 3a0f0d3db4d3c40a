/*
 * Draws a reward calendar onto the panels of a layout: eight day marks and four reward slots. show
 * hands each CalendarDay to its mark and then selects today; select lights one mark, previews that
 * day's rewards and tells the listener. Position i in days_ always belongs to position i in
 * sign_marks. showRewardsOnly does without days and uses the slots alone.
 */
#include "app/pages/activities/calendar_sheet.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/my_app.h"
#include "app/ui/ccs_con_node.h"
#include "app/ui/figures.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kRewardSlotCount = 4;
/// The glow is drawn for an item frame of this size.
constexpr float kGlowSize = 104;

Node& addGlow(Node& frame) {
  Node& glow = frame.addChild(getGodEquipAction());
  glow.setName("Glow");
  glow.setPosition(frame.size().center());
  // Fits the glow to the frame's width: a frame 52 wide gets a scale of 0.5.
  glow.setScale(frame.size().width / kGlowSize);
  return glow;
}

/// The pictures of currencies and marks are found through the search path.
std::string iconOf(int qzid, const ItemTemplate& info) {
  return info.TYPE == ItemType::Untyped ? "UI_RE/" + info.ICONIMAGE : app->qz.getImageByQZ(qzid);
}

}  // namespace

class DayMark : public CCSConNode {
 public:
  DayMark() : CCSConNode("giftitem") {}

  void onSelect(Callback action) { onClick(button_, std::move(action)); }
  void setSelected(bool selected) { light_.setVisible(selected); }

  void show(const CalendarDay& day) {
    dayName_.setText(day.today ? "今天" : fmt::format("第{}天", day.number));
    status_.setText(day.status);
    status_.setVisible(!day.claimed);
    finished_.setVisible(day.claimed);
    if (day.claimed) button_.setAllImages(ROOT_DIRECTORY + "public_073_shadow.png");

    // The old glow goes before a new one is added, so showing days again does not stack glows on
    // one button; the exchange also leaves no pointer to the removed node.
    if (glow_) std::exchange(glow_, nullptr)->removeFromParent();
    if (day.glows) glow_ = &addGlow(button_);
  }

 private:
  Node& light_ = control("IMG_Select");
  Button& button_ = control<Button>("Btn_Day");
  Label& dayName_ = control<Label>("tx_Day_zebtxwd");
  Label& status_ = control<Label>("tx_Status");
  Node& finished_ = control("IMG_Finished");
  Node* glow_ = nullptr;
};

CalendarSheet::CalendarSheet(Node& layout) {
  for (int number = 1; number <= kDayMarkCount; ++number) {
    DayMark& mark = signMarkGentor(controlIn(layout, fmt::format("Panel_GiftItem_0{}", number)));
    sign_marks.push_back(&mark);
  }
  for (int number = 1; number <= kRewardSlotCount; ++number) {
    Node& slot = controlIn(layout, fmt::format("Panel_Gift_0{}", number));
    // This glow belongs to the slot for good; the one that fillSlots may add comes on top of it.
    addGlow(controlIn(slot, "Btn_Icon"));
    rewards.push_back(&slot);
  }
}

DayMark& CalendarSheet::signMarkGentor(Node& panel) {
  auto& mark = panel.add<DayMark>();
  // The index is the size before the constructor appends this mark, so the first mark gets 0.
  // Appending earlier would shift each mark to the next day's rewards.
  mark.onSelect([this, index = sign_marks.size()] { select(index); });
  return mark;
}

void CalendarSheet::show(std::vector<CalendarDay> days) {
  days_ = std::move(days);
  for (std::size_t i = 0; i < sign_marks.size(); ++i) {
    DayMark& mark = *sign_marks[i];
    // Needed because select, which would clear the other marks, is not called when no day is
    // today.
    mark.setSelected(false);
    mark.parent()->setVisible(i < days_.size());
    if (i < days_.size()) mark.show(days_[i]);
  }

  const auto today = std::ranges::find_if(days_, &CalendarDay::today);
  // This already calls the listener, so onSelect has to be set before show for today's number to
  // be told.
  if (today != days_.end()) return select(today - days_.begin());
  // Today lies outside the calendar, so the day nearest to it stands in.
  if (days_.empty()) return preview({});
  // If the last day on show is claimed, the calendar lies behind the player and that day is
  // previewed; otherwise the first day is.
  preview((days_.back().claimed ? days_.back() : days_.front()).rewards);
}

void CalendarSheet::showRewardsOnly(const Rewards& entries) {
  // With no days left, select turns every index away.
  days_.clear();
  for (DayMark* mark : sign_marks) mark->parent()->setVisible(false);
  fillSlots(entries, /*glowGodPieces=*/true);
}

// Fills the slots from the left. An entry without a template uses up no slot: known, unknown,
// known fill slots 1 and 2. Entries beyond the last slot are dropped.
template <class Entries>
void CalendarSheet::fillSlots(Entries&& entries, bool glowGodPieces) {
  for (Node* slot : rewards) slot->setVisible(false);
  auto freeSlot = rewards.begin();
  for (const RewardEntry& entry : entries) {
    if (freeSlot == rewards.end()) break;
    const ItemTemplate* info = app->qz.getInfoByQZ(entry.QZID);
    if (!info) continue;
    Node& slot = **freeSlot++;
    slot.setVisible(true);
    controlIn<Label>(slot, "tx_Name").setText(info->NAME);
    controlIn<Label>(slot, "tx_Count_zebtxwd").setText(fmt::format("x{}", entry.COUNT));
    auto& icon = controlIn<Button>(slot, "Btn_Icon");
    icon.setAllImages(iconOf(entry.QZID, *info));
    const bool godPiece =
        info->TYPE == ItemType::Equipment && entry.record["PARAMS"]["GLEVEL"].toInt() > 0;
    if (glowGodPieces && godPiece) addGlow(icon);
  }
}

void CalendarSheet::select(std::size_t index) {
  if (index >= days_.size()) return;
  for (std::size_t i = 0; i < sign_marks.size(); ++i) sign_marks[i]->setSelected(i == index);
  preview(days_[index].rewards);
  if (selected_) selected_(days_[index].number);
}

void CalendarSheet::preview(const Rewards& entries) {
  // Cuts to four entries before templates are looked up, so an unknown one among them leaves a
  // slot empty. showRewardsOnly passes the whole list, and a later entry can take that place.
  fillSlots(entries | std::views::take(kRewardSlotCount), /*glowGodPieces=*/false);
}

}  // namespace vaxo
