#pragma once

#include "server/model/family.h"
#include "server/rule_book.h"

namespace vaxo::server {

// What a family gives its members: skills that the leader raises, the guardian fairy's privileges,
// and the daily donation by which members raise the family and themselves.

/// How many donations the role may still make today.
int donationsLeft(const Role& role);

/// The `guardeffect` list of the family record: each privilege of the family's fairy at the
/// family's level, and as far as the member's level lets the role enjoy it.
Json guardEffects(const Family& family, const Membership& member, const Tables& tables);

}  // namespace vaxo::server
