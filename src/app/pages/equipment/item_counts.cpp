/*
 * Shortens item counts for small labels; the rest below a thousand is dropped, so 12999 reads
 * "x12k".
 */
#include "app/pages/equipment/item_counts.h"

#include <fmt/core.h>

namespace vaxo {
namespace {

constexpr std::int64_t kFirstCountInThousands = 10000;

}  // namespace

std::string countForm(std::int64_t count) {
  if (count >= kFirstCountInThousands) return fmt::format("x{}k", count / 1000);
  return fmt::format("x{}", count);
}

}  // namespace vaxo
