#pragma once

#include <deque>

#include "app/ui/rich_label.h"

namespace vaxo {

/// The band near the top of the screen across which the server's news scroll, line after line. It
/// shows only while it has a line.
class Marquee : public Node {
 public:
  Marquee();

  void queue(RichMarkup line);
  /// While it is not allowed, the band is hidden: a line under way scrolls on, and the others wait.
  void setAllowed(bool allowed);

 private:
  void advance();
  void scroll(const RichMarkup& line);

  RichLabel& label_;
  std::deque<RichMarkup> horseNews_;
  bool allowed_ = true;
  bool scrolling_ = false;
};

}  // namespace vaxo
