#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/config/notice.h"

namespace vaxo {

struct NameRefusal {
  std::string notice;
  NoticeLevel level;
};

/// Why a role can't have this name, as far as can be told without asking the server.
std::optional<NameRefusal> refusalOf(std::string_view name);

/// Makes up names of two or three syllables.
class RandomNames {
 public:
  explicit RandomNames(std::int64_t epochSeconds);

  std::string next();

 private:
  std::mt19937 generator_;
};

}  // namespace vaxo
