#pragma once

#include <optional>
#include <string>

/// The desktop's keyring. Every call gives up within a moment when no keyring answers, and none
/// makes the desktop prompt for an unlock. `profile` keeps the secrets of profiles apart.
namespace vaxo::keyring {

std::optional<std::string> lookup(const std::string& profile, const std::string& key);
/// False when the keyring did not take the secret.
bool store(const std::string& profile, const std::string& key, const std::string& value);
void erase(const std::string& profile, const std::string& key);

}  // namespace vaxo::keyring
