#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/model/family.h"
#include "server/rule_book.h"

namespace vaxo::server {

/// The families of a server, the best first. The first call founds the computer-run ones.
std::vector<Family> familiesOf(const Call& call, const std::string& sid);

/// The chat conversation of the role's family; nothing for a role without one.
std::optional<std::string> familyConversation(const Role& role);

}  // namespace vaxo::server
