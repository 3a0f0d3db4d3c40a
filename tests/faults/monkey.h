#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "faults/proxied_game.h"

namespace vaxo {

/// Plays at random. The same seed makes the same moves.
class Monkey {
 public:
  Monkey(ProxiedGame& game, std::uint32_t seed) : game_(game), chance_(seed) {}

  /// Makes one move, and lets a little time pass.
  void step();

  /// The latest moves, one on each line.
  std::string recentMoves() const;
  /// How many different controls it has tapped.
  std::size_t controlsTried() const { return taps_.size(); }
  /// The files of the layouts that have been on the screen.
  const std::set<std::string>& layoutsSeen() const { return layouts_; }

 private:
  struct Control {
    /// Its name, after that of the page that it is on.
    std::string path;
    Vec2 center;
    bool isEditBox = false;
  };

  void tapControl();
  void tapAnywhere();
  void drag();
  void pressBack();
  void switchBackground();
  void switchHolding();
  void idle();
  void sleepForHours();
  void draw();

  void typeHostileText();
  /// Adds the controls at and below `node`, and takes out those that they cover.
  void noteLayouts(const Node& node);
  static void collectControls(const Node& node, const std::string& page, Rect view,
                              std::vector<Control>& controls);

  std::size_t below(std::size_t bound) { return chance_() % bound; }
  Vec2 anyPoint();
  void note(std::string move);

  ProxiedGame& game_;
  std::mt19937 chance_;
  std::map<std::string, int> taps_;
  std::deque<std::string> moves_;
  std::set<std::string> layouts_;
  bool holding_ = false;
};

}  // namespace vaxo
