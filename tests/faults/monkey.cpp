/*
 * Plays the game by random moves, drawn by weight from one seeded generator. Each step makes a
 * move, may undo a held or background state or help the login along, lets up to 0.375 s pass and
 * then records the layouts in view. Taps on controls start from a walk over the scene tree that
 * finds what can be reached, and the counts of earlier taps steer the choice towards what is new.
 * Moves go into a short log, which tells what led up to a failure.
 */
#include "faults/monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/config/layout_files.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

constexpr std::size_t kMovesRemembered = 25;
/// Of this many controls drawn at random the least tried is tapped, which leads into far corners.
constexpr int kCandidates = 3;

const std::string kHostileTexts[] = {
    "",
    "   ",
    "猴子",
    "monkey2026",
    "-1",
    "99999999999999999999",
    "%s%n%%{}{0}",
    "[image=../../none.png][/image]",
    "[fontSize=200]大[/fontSize][@@][微笑]",
    "'; DROP TABLE roles; --",
    "a&token=b\"\\\r\n\t",
    "🐯\u200d\u202e\u0301",
    "\xff\xc0\xe4\xb8",
    std::string("a\0b", 3),
    std::string(3000, 'W'),
};

const std::string kNumbers[] = {"0", "1", "3", "50", "120", "2500", "8000"};

}  // namespace

void Monkey::step() {
  struct Habit {
    std::size_t weight;
    void (Monkey::*move)();
  };
  static constexpr Habit kHabits[] = {{130, &Monkey::tapControl}, {14, &Monkey::tapAnywhere},
                                      {12, &Monkey::drag},        {10, &Monkey::draw},
                                      {8, &Monkey::idle},         {6, &Monkey::switchHolding},
                                      {1, &Monkey::pressBack},    {3, &Monkey::switchBackground},
                                      {1, &Monkey::sleepForHours}};
  std::size_t total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;

  // The weights add up to 185. A draw of 150 loses 130 and then 14, and the 6 left is below 12, so
  // it drags. Since the draw is below the total, the loop ends within the table.
  std::size_t drawn = below(total);
  const Habit* habit = kHabits;
  for (; drawn >= habit->weight; ++habit) drawn -= habit->weight;
  (this->*habit->move)();

  // Neither state lasts long, and the login scene must not take up the whole run.
  if (holding_ && below(6) == 0) switchHolding();
  if (game_.driver.platform().inBackground() && below(2) == 0) switchBackground();
  if (game_.driver.scene() == "LoginScene" && below(3) == 0) game_.advanceLogin();
  // Now and then the next move comes in the very next frame, as a second tap does.
  game_.pass(0.125 * static_cast<double>(below(4)));
  noteLayouts(runningScene());

  // Once an error or something missing is recorded, the game isn't started again.
  if (game_.driver.platform().quitRequested() && Diagnostics::current().errors.empty() &&
      Diagnostics::current().missing.empty()) {
    note("start again");
    game_.driver.restart();
    // Without this the next switch would release answers instead of holding them.
    holding_ = false;
  }
}

void Monkey::tapControl() {
  std::vector<Control> controls;
  collectControls(runningScene(), "", Rect::of(canvasSize()), controls);
  // An empty list must not reach `below`, which would divide by zero.
  if (controls.empty()) return tapAnywhere();

  const auto timesTried = [this](const Control* control) {
    // Looks up with `find`, since `[]` would add an entry and make the control pass for a tried
    // one.
    const auto found = taps_.find(control->path);
    return found == taps_.end() ? 0 : found->second;
  };
  // A control that it has never tried is what leads into a page that it has never seen.
  std::vector<const Control*> untried;
  for (const Control& control : controls) {
    if (!taps_.contains(control.path)) untried.push_back(&control);
  }
  const Control* chosen = &controls[below(controls.size())];
  // Three times in four an untried control is taken. The draws that follow replace the choice only
  // by one with fewer taps, so an untried one stays.
  if (!untried.empty() && below(4) > 0) chosen = untried[below(untried.size())];
  for (int i = 1; i < kCandidates; ++i) {
    const Control* other = &controls[below(controls.size())];
    if (timesTried(other) < timesTried(chosen)) chosen = other;
  }

  ++taps_[chosen->path];
  note("tap " + chosen->path);
  game_.driver.tapAt(chosen->center);
  // The tap comes first, as the text goes to whatever then has the focus.
  if (chosen->isEditBox) typeHostileText();
}

void Monkey::typeHostileText() {
  TextTarget* box = Stage::current().focus();
  if (!box) return;
  // Many boxes take a number, and only a fit one leads further.
  const bool number = below(2) == 0;
  // The log gets the index into the table, counted from 0, which keeps raw bytes and very long
  // texts out of it.
  const std::size_t text = below(number ? std::size(kNumbers) : std::size(kHostileTexts));
  note(fmt::format("type {} {}", number ? "number" : "text", text));
  runGuarded([&] {
    // A number always replaces what the box holds, while one hostile text in four is added to it.
    if (number || below(4) > 0) box->onEditKey(EditKey::kSelectAll);
    box->onTextInput(number ? kNumbers[text] : kHostileTexts[text]);
  });
}

void Monkey::tapAnywhere() {
  const Vec2 point = anyPoint();
  note(fmt::format("tap at {}, {}", point.x, point.y));
  game_.driver.tapAt(point);
}

void Monkey::drag() {
  const Vec2 from = anyPoint();
  const Vec2 to = anyPoint();
  note(fmt::format("drag from {}, {} to {}, {}", from.x, from.y, to.x, to.y));
  game_.driver.drag(from, to);
}

void Monkey::pressBack() {
  note("back");
  game_.driver.event("back");
}

void Monkey::switchBackground() {
  const char* event = game_.driver.platform().inBackground() ? "foreground" : "background";
  note(event);
  game_.driver.event(event);
}

void Monkey::switchHolding() {
  holding_ = !holding_;
  note(holding_ ? "hold answers" : "release answers");
  holding_ ? game_.driver.hold() : game_.driver.release();
}

void Monkey::idle() {
  const std::size_t seconds = 1 + below(15);
  note(fmt::format("wait {} s", seconds));
  game_.pass(static_cast<double>(seconds));
}

void Monkey::sleepForHours() {
  const std::size_t hours = 1 + below(30);
  note(fmt::format("sleep {} h", hours));
  game_.driver.event("background");
  // The hours, 1 to 30, pass between the two events, so the game meets them as one long stay in
  // the background.
  game_.driver.skipTime(3600 * static_cast<double>(hours));
  game_.driver.event("foreground");
}

void Monkey::draw() {
  note("draw");
  runGuarded([this] { game_.driver.picture(); });
}

void Monkey::noteLayouts(const Node& node) {
  if (!node.visible()) return;
  // The node that holds a layout is named after its key.
  if (const auto file = findLayoutFile(node.name())) layouts_.insert(*file);
  for (const Node* child : node.childrenInDrawingOrder()) noteLayouts(*child);
}

// Walks the tree in drawing order, so that a later node lies above the earlier ones. `view` is the
// part of the canvas that the clipping nodes above leave visible; it is passed by value, so
// narrowing it affects only this node and those below.
void Monkey::collectControls(const Node& node, const std::string& page, Rect view,
                             std::vector<Control>& controls) {
  if (!node.visible()) return;
  if (node.clips()) view = view.intersection(node.worldRect());
  if (node.touchEnabled()) {
    const Rect box = view.intersection(node.worldRect());
    if (node.swallowsTouches()) {
      // Drops the controls drawn earlier whose centre this node covers, since a tap there would no
      // longer reach them. It runs before the node itself is added and its children are visited,
      // so these stay.
      std::erase_if(controls, [&](const Control& below) { return box.contains(below.center); });
    }
    const bool isEditBox = dynamic_cast<const EditBox*>(&node) != nullptr;
    // The centre is that of the visible part, so a half-clipped control is still tapped where it
    // shows.
    if (!box.empty()) controls.push_back({page + "/" + node.name(), box.center(), isEditBox});
  }
  // The root has no parent and lends no name, so the page is named by the first named node below
  // it. A Btn_Confirm anywhere under a msg_box that hangs from the root becomes
  // msg_box/Btn_Confirm.
  const bool namesThePage = page.empty() && node.parent();
  for (const Node* child : node.childrenInDrawingOrder()) {
    collectControls(*child, namesThePage ? node.name() : page, view, controls);
  }
}

Vec2 Monkey::anyPoint() {
  const auto within = [this](float length) {
    return static_cast<float>(below(static_cast<std::size_t>(length)));
  };
  // Braces fix the order of evaluation, x before y, so a seed gives the same point with any
  // compiler.
  return {within(canvasSize().width), within(canvasSize().height)};
}

void Monkey::note(std::string move) {
  moves_.push_back(std::move(move));
  // The oldest move goes first, which leaves the latest 25 in order.
  if (moves_.size() > kMovesRemembered) moves_.pop_front();
}

std::string Monkey::recentMoves() const { return fmt::format("{}", fmt::join(moves_, "\n")); }

}  // namespace vaxo
