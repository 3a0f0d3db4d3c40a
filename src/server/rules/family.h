#pragma once

#include <optional>
#include <string>

#include "server/model/family.h"
#include "server/rule_book.h"
// The store was declared here first; its readers still find it through this header.
#include "server/rules/family_store.h"  // IWYU pragma: export

namespace vaxo::server {

/// The chat conversation of the role's family; nothing for a role without one.
std::optional<std::string> familyConversation(const Role& role);

}  // namespace vaxo::server
