#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ui/ccs_con_node.h"
#include "app/ui/guide_info.h"

namespace vaxo {

class Label;

/// The typewriter's steps for a text: its first character, its first two, and so on.
std::vector<std::string> getInfoTable(std::string_view text);

/// The tutorial's dialogue box, in which the role and the two kings talk. A tap completes the line
/// that is being typed, or else moves on to the next.
class TalkingPage : public CCSConNode {
 public:
  /// `completed` runs whenever a step has no more to say.
  explicit TalkingPage(Callback completed);

  /// Starts a step of the running tutorial, and returns whether it has lines. `darkCb` runs where
  /// the story reveals the scene behind it, or at once without lines.
  bool updateUI_(std::string_view step, Callback darkCb);
  void releaseSelf();

 protected:
  bool hitTest(Vec2 point) const override;

 private:
  Node& addPortrait(std::unique_ptr<Node> figure, std::string_view panel, bool mirrored = false);
  void showLine();
  void showSpeaker(Speaker speaker);
  void typeNext();
  void onTouched();

  Node& leftPanel_ = control("Panel_Talking_Text_Left");
  Node& rightPanel_ = control("Panel_Talking_Text_Right");
  Node& moreMark_ = control("Talking_More");
  Label& leftName_;
  Label& leftText_;
  Label& rightText_;
  Weak<Node> playerPortrait_;
  Node& darkKingPortrait_;
  Weak<Node> lightKingPortrait_;

  Callback completed_;
  Callback darkCb_;
  std::string step_;
  std::string task_;
  std::vector<GuideLine> lines_;
  std::size_t line_ = 0;
  bool canTouch = false;

  Timer typewriter_;
  Label* text_ = &leftText_;
  std::vector<std::string> prefixes_;
  std::size_t typed_ = 0;
};

}  // namespace vaxo
