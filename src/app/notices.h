#pragma once

#include <string>
#include <vector>

#include "app/config/notice.h"
#include "engine/core/owner.h"

namespace vaxo {

class Node;

enum class NoticeOrder { kFirstOnTop, ASC };

/// The one-line banners, which stack up while they fade. They go with their scene.
class NoticeBanners {
 public:
  void show(const std::string& message, NoticeLevel level);

 private:
  /// Oldest first.
  std::vector<Weak<Node>> noticArray;
};

/// Lines that pop up in the middle of the screen and float away. `index` lowers their z-order.
void showNoticeBlock(const std::vector<NoticeLine>& lines, NoticeOrder order, int index);

}  // namespace vaxo
