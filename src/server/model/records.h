#pragma once

#include "server/model/role.h"

// Roles and their things in the form in which the client reads them.

namespace vaxo::server {

/// The whole role, with its bags.
Json roleRecord(const Role& role, const Tables& tables);

/// The role without its bags. The client erases every field that this lacks.
Json scalarRecord(const Role& role, const Tables& tables);

Json pieceRecord(const Role& owner, const Piece& piece, const Tables& tables);
Json petRecord(const Role& owner, const Pet& pet, const Tables& tables);

/// A skill that the role has learned.
Json skillRecord(const Role& owner, int qzid);

}  // namespace vaxo::server
