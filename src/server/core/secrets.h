#pragma once

#include <string>
#include <string_view>

namespace vaxo::server {

/// 128 bits that nobody can guess, as 32 hexadecimal digits.
std::string newSecret();

/// What is stored in place of a random secret: it finds the row, but can't be used to log in.
std::string fingerprint(std::string_view secret);

enum class HashingCost { Normal, Cheapest };

/// An Argon2id hash with its salt and parameters.
std::string hashPassword(std::string_view password, HashingCost cost);

bool passwordMatches(std::string_view password, const std::string& hash);

}  // namespace vaxo::server
