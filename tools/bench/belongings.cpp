/*
 * Reads a stored role and sends back a patch that holds only the copies.
 */
#include "bench/belongings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vaxo::bench {

void multiplyBelongings(server::LocalServer& server, const std::string& role, int times) {
  const auto stored = nlohmann::json::parse(server.storedRole(role));
  nlohmann::json patch;
  for (const auto* bag : {"equips", "pets"}) {
    for (const auto& [guid, thing] : stored.at(bag).items()) {
      for (int copy = 1; copy < times; ++copy) {
        // The original counts as the first, so with `times` 3 the guid "70" gains "701" and "702".
        const auto newGuid = fmt::format("{}{}", guid, copy);
        (patch[bag][newGuid] = thing)["guid"] = newGuid;
      }
    }
  }
  server.patchRole(role, patch.dump());
}

}  // namespace vaxo::bench
