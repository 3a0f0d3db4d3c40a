#pragma once

#include <string>

#include "server/local_server.h"

namespace vaxo::bench {

/// Gives the stored role `times` as many pieces and pets, copies of those that it has.
void multiplyBelongings(server::LocalServer& server, const std::string& role, int times);

}  // namespace vaxo::bench
