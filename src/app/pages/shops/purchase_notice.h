#pragma once

#include <cstdint>
#include <string>

#include "app/config/notice.h"

namespace vaxo {

/// The line that tells of one thing bought. It names no amount for a single one.
inline NoticeLine purchaseNotice(const std::string& name, std::int64_t count) {
  return {"你获得了 " + name + (count > 1 ? " x" + std::to_string(count) : ""),
          NoticeColor::YELLOW};
}

}  // namespace vaxo
