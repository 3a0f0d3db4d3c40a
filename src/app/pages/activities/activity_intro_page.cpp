/*
 * Offers the activities that are on as a row of pictures and leads into the chosen one. updateUI_
 * asks activitiesOn for positions in activityInfo, keeps them in shown_ and adds one carousel cell
 * for each in the same order. A tap goes back through shown_ to the entry, whose picture, text and
 * button title onTouchIndex then shows; go runs the action of the entry last chosen. The routes at
 * the end open the page and tell whether it has anything to offer.
 */
#include <optional>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/activity_entries.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

constexpr int kSlots = 4;
/// The carousel reaches this far above and below the slots, and parts its cells by as much.
constexpr float kCarouselMargin = 20;

std::string slotName(int slot) { return "Activity_0" + std::to_string(slot); }

/// The activities that are on for the role, one picture each, and the chosen one's way in.
class ActivityIntroPage : public CCSNode {
 public:
  ActivityIntroPage() : CCSNode("activityintro_page", kDimmed) {
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    onClick(goButton_, [this] { go(); });
    for (int slot = 1; slot <= kSlots; ++slot) {
      control(slotName(slot)).setVisible(false);
      control("Btn_Goto_Activity_0" + std::to_string(slot)).setVisible(false);
    }
    carousel_.setBounces(false);
    carousel_.itemTapped.connect(*this, [this](int index, Vec2) {
      // The carousel counts its own cells, so shown_ turns that into a position in activityInfo:
      // with shown_ holding 0, 4 and 7, a tap on cell 1 chooses entry 4.
      if (index >= 0 && index < std::ssize(shown_)) onTouchIndex(shown_[index]);
    });
  }

  void updateUI_() override {
    info_.setText("暂无活动");
    shown_ = activitiesOn(HubFacts::current(*app->player));
    carousel_.removeAllItems();
    for (const std::size_t index : shown_) {
      auto cell = std::make_unique<Sprite>(ROOT_DIRECTORY + activityInfo()[index].image(facts()));
      cell->setName("Cell_Activity");
      cell->setSize(slotSize_);
      carousel_.addItem(std::move(cell), Size{slotSize_.width + kCarouselMargin, slotSize_.height});
    }
    carousel_.reload();
    if (!shown_.empty()) onTouchIndex(shown_.front());
  }

 private:
  HubFacts facts() const { return HubFacts::current(*app->player); }

  void onTouchIndex(std::size_t index) {
    // An empty touchIndex equals no position, so the first choice always gets through.
    if (touchIndex == index) return;
    touchIndex = index;
    const ActivityEntry& entry = activityInfo()[index];
    const HubFacts now = facts();
    // The picture's box keeps its size, so every picture is shown as large as the first.
    picture_.setImage(ROOT_DIRECTORY + entry.image(now));
    info_.setText(entry.info(now));
    goButton_.setTitle(entry.btnlabel(now));
  }

  void go() {
    // Without a chosen entry the button has nothing to run and only closes the page.
    if (!touchIndex) return close();
    // The entry belongs to the list behind activityInfo and not to the page, so goFun can still be
    // reached through it after close.
    const ActivityEntry& entry = activityInfo()[*touchIndex];
    if (!entry.isnotclose) close();
    entry.goFun();
  }

  /// Spans the four slots, which are only measures.
  ListView& makeCarousel() {
    Node& first = control(slotName(1));
    Node& last = control(slotName(kSlots));
    const Rect from = first.boundingBox();
    const Rect to = last.boundingBox();
    // From the left edge of the first slot to the right edge of the last: slots at x 10 and 310,
    // each 90 wide, give 310 + 90 - 10 = 390.
    const Rect area{from.x, from.y - kCarouselMargin, to.x + to.width - from.x,
                    from.height + 2 * kCarouselMargin};
    return first.parent()->add<ListView>(area, ScrollDirection::kHorizontal);
  }

  std::optional<std::size_t> touchIndex;
  std::vector<std::size_t> shown_;
  // Initializers run in this order and before the constructor's body, so the carousel is there
  // when the body connects its taps.
  Size slotSize_ = control(slotName(1)).size();
  ListView& carousel_ = makeCarousel();
  Sprite& picture_ = control<Sprite>("Activity_IMG");
  Label& info_ = control<Label>("tx_Activity_Info");
  Button& goButton_ = control<Button>("Btn_Go");
};

}  // namespace

void routes::openActivityIntro() { showNewPage<ActivityIntroPage>(); }

bool routes::getPageVisible() {
  // HubFacts keeps a reference to the player, so the player must be known to exist before the
  // facts are gathered.
  return app->player && !activitiesOn(HubFacts::current(*app->player)).empty();
}

bool routes::getPageFiveStarsVisible() {
  // Asks only the first entry, so this answer depends on the fixed order of activityInfo.
  return app->player && activityInfo().front().readyFun(HubFacts::current(*app->player));
}

}  // namespace vaxo
