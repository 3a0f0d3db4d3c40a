#pragma once

#include <deque>

#include "app/controller/fight_log.h"
#include "engine/scene/node.h"

namespace vaxo {

class RichLabel;

/// The battle log. The newest line stands at the bottom and pushes the oldest out at the top.
class LogBoard : public Node {
 public:
  /// It fills the gap between two nodes of the parent that it is going to have.
  LogBoard(const Node& up_node, const Node& down_node);

  void popInfo(const LogLines& lines);
  /// Gives the newest line another text, or writes the first.
  void rewriteNewest(const RichMarkup& line);

 private:
  void trim();
  void stack();

  /// The rows that there is room for.
  int max_info_count = 0;
  /// Newest first.
  std::deque<RichLabel*> infoLabelArr;
};

}  // namespace vaxo
