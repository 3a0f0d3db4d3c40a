#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/model/family.h"
#include "server/rule_book.h"

namespace vaxo::server {

/// The families of a server, the best first. The first call founds the computer-run ones.
std::vector<Family> familiesOf(const Call& call, const std::string& sid);

/// The family of that id on that server, if there is one.
std::optional<Family> findFamily(const Call& call, const std::string& sid, const std::string& fid);

/// Writes the family back, or adds it.
void saveFamily(const Call& call, const std::string& sid, const Family& family);

/// Drops the family; its members must have left it first.
void dissolveFamily(const Call& call, const std::string& sid, const std::string& fid);

/// The roles of the family, the oldest first.
std::vector<RoleId> familyMembers(const Call& call, const std::string& sid, const std::string& fid);

/// Makes the role a member of the family, with a fresh standing of that rank.
void enrol(Role& role, const Family& family, const char* right = kMember);
/// Takes the role out of its family, and forgets its standing there.
void release(Role& role);

}  // namespace vaxo::server
