#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/pages/family/family_entries.h"

namespace vaxo {

/// The family rankings that the session has fetched, by tab, with the second of their arrival.
/// They outlast the rankings page, and are fetched again when 300 s old.
struct FamilyRankCache {
  struct Kept {
    std::vector<FamilyRankEntry> list;
    std::int64_t serverTime = 0;
  };

  static FamilyRankCache& current();

  std::map<int, Kept> cache;
};

/// Forgets the rankings, for when the own family's place in them has changed.
void cleanRankCache();

}  // namespace vaxo
