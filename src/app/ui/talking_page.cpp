/*
 * Plays a tutorial step's lines one at a time, typing each out in the panel of whoever speaks.
 * updateUI_ loads the lines, and showLine picks the panel and splits the text into growing
 * prefixes. The timer's typeNext and the taps in onTouched both advance typed_ through those
 * prefixes, but only a tap moves line_ on. When line_ passes the last line, the task is finished
 * and completed_ runs.
 */
#include "app/ui/talking_page.h"

#include "app/model/player.h"
#include "app/new_role.h"
#include "app/tools/analyse_module.h"
#include "app/ui/figures.h"
#include "engine/core/numbers.h"
#include "engine/core/unicode.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

constexpr double kSecondsPerCharacter = 0.14;
constexpr int kPortraitZOrder = -100;

/// A tap on this line, counted from 1, brings the scene of role creation out of the dark.
constexpr std::string_view kRevealingStep = "start_creatPlayer";
constexpr std::size_t kRevealingLine = 13;

// The existing player's look comes first, then the new role's, then the default. The portrait
// takes it once, at construction, while updateUI_ asks again when it fetches a step's lines.
int playerLook() {
  if (const auto look = app->player ? app->player->roleImageId : std::nullopt) return *look;
  return static_cast<int>(parseNumber(new_role().rolemodel).value_or(kFirstRoleLook));
}

std::string playerName() {
  if (app->player && !app->player->name.empty()) return app->player->name;
  return new_role().name.empty() ? "勇者" : new_role().name;
}

}  // namespace

std::vector<std::string> getInfoTable(std::string_view text) {
  std::vector<std::string> prefixes;
  std::string prefix;
  for (const std::string_view character : utf8Characters(text)) {
    // Whole characters are appended, so no prefix cuts a multi-byte one: "光明" gives "光" and "光明".
    prefixes.push_back(prefix += character);
  }
  return prefixes;
}

TalkingPage::TalkingPage(Callback completed)
    : CCSConNode("talking_page"),
      leftName_(control<Label>("Text_Left_Name")),
      leftText_(control<Label>("Text_Left_Info")),
      rightText_(control<Label>("Text_Right_Info")),
      playerPortrait_(addPortrait(roleFigure(playerLook()), "Panel_Talking_Player_Left")),
      darkKingPortrait_(addPortrait(darkKingFigure(), "Panel_Talking_Player_Left")),
      lightKingPortrait_(addPortrait(lightKingFigure(), "Panel_Talking_Player_Right", true)),
      completed_(std::move(completed)),
      typewriter_(every(kSecondsPerCharacter, [this] { typeNext(); })) {
  showSpeaker(Speaker::kPlayer);
  // showSpeaker has just hidden this panel; both stay visible until a line picks its speaker.
  rightPanel_.setVisible(true);
  control<Label>("Text_Right_Name").setText("光明精灵王");
  moreMark_.runAction(act::forever(act::sequence({act::fadeTo(0.5, 0.4f), act::fadeIn(0.5)})));
  onTouchDown([this] { onTouched(); });
}

Node& TalkingPage::addPortrait(std::unique_ptr<Node> figure, std::string_view panel,
                               bool mirrored) {
  Node& box = control(panel);
  fitFigure(*figure, box.size(), mirrored ? Facing::kLeft : Facing::kRight);
  return box.addChild(std::move(figure), kPortraitZOrder);
}

bool TalkingPage::updateUI_(std::string_view step, Callback darkCb) {
  step_ = step;
  darkCb_ = std::move(darkCb);
  canTouch = false;
  moreMark_.setVisible(false);
  lines_.clear();
  const auto kind = app->guidType;
  if (kind) lines_ = guideLines(*kind, step, playerLook());
  if (!kind || lines_.empty()) {
    completed_();
    darkCb_();
    return false;
  }

  line_ = 0;
  showLine();
  // Kept in a member because showLine finishes the task under the same name.
  task_ = guideKindName(*kind) + "--" + step_;
  AnalyseModule::startTask(task_);
  return true;
}

void TalkingPage::releaseSelf() {
  typewriter_ = {};
  canTouch = false;
  // showSpeaker checks that the player's portrait still exists, because it can be gone after this.
  if (playerPortrait_) playerPortrait_->removeFromParent();
  if (lightKingPortrait_) lightKingPortrait_->removeFromParent();
}

bool TalkingPage::hitTest(Vec2 point) const {
  // The empty room above the speech is there only to read on.
  return canTouch ? Node::hitTest(point) : leftPanel_.worldRect().contains(point);
}

void TalkingPage::showLine() {
  // False once line_ reaches the end; onTouched then returns early, so line_ never runs further
  // past it.
  canTouch = line_ < lines_.size();
  moreMark_.setVisible(canTouch);
  if (!canTouch) {
    AnalyseModule::finishTask(task_);
    // Nothing here runs after the callback, so it may start the next step with updateUI_.
    return completed_();
  }

  const GuideLine& line = lines_[line_];
  showSpeaker(line.type_);
  app->playGuideMaskASound(line.music_);
  prefixes_ = getInfoTable(line.info_);
  typed_ = 0;
}

void TalkingPage::showSpeaker(Speaker speaker) {
  const bool onTheLeft = speaker != Speaker::kLightKing;
  leftPanel_.setVisible(onTheLeft);
  rightPanel_.setVisible(!onTheLeft);
  leftText_.setText("");
  rightText_.setText("");
  text_ = onTheLeft ? &leftText_ : &rightText_;

  const bool darkKing = speaker == Speaker::kDarkKing;
  if (playerPortrait_) playerPortrait_->setVisible(!darkKing);
  darkKingPortrait_.setVisible(darkKing);
  leftName_.setText(darkKing ? "黑暗精灵王" : playerName());
}

void TalkingPage::typeNext() {
  if (typed_ < prefixes_.size()) text_->setText(prefixes_[typed_++]);
}

void TalkingPage::onTouched() {
  app->playASound("click");
  if (!canTouch) return;
  // line_ counts from 0, so the thirteenth line has index 12.
  if (step_ == kRevealingStep && line_ + 1 == kRevealingLine) darkCb_();

  // Prefixes are left only while the line is being typed, so back() has something to return. An
  // empty line has none, and the first tap moves on.
  if (typed_ < prefixes_.size()) {
    typed_ = prefixes_.size();
    text_->setText(prefixes_.back());
  } else {
    ++line_;
    showLine();
  }
}

}  // namespace vaxo
