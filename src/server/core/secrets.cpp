/*
 * Makes random secrets and hashes secrets and passwords with libsodium. Each public function calls
 * prepareSodium first, so callers need no setup of their own.
 */
#include "server/core/secrets.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace vaxo::server {
namespace {

void prepareSodium() {
  // Repeated calls are fine: sodium_init returns 1 when the library is already running, and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hex(std::span<const unsigned char> bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string newSecret() {
  prepareSodium();
  std::array<unsigned char, 16> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return hex(bytes);
}

// Takes no key or salt, so the same secret always gives the same text and can be looked up by it.
std::string fingerprint(std::string_view secret) {
  prepareSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(),
                     reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  return hex(hash);
}

std::string hashPassword(std::string_view password, HashingCost cost) {
  prepareSodium();
  const bool cheap = cost == HashingCost::Cheapest;
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                            cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  // The buffer holds a zero-terminated string, so the result ends at the terminator and not at the
  // buffer's full length.
  return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
  prepareSodium();
  // Cost and salt are read from the hash itself, so hashes of either cost can be checked.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace vaxo::server
