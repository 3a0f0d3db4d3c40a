#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/service.h"

namespace vaxo {

/// The protected store, for the saved password and the like.
///
/// A secret goes to the desktop's keyring. Where none answers it is sealed with a random key that
/// only the user can read. The profile notes which secrets the keyring took and no other is asked
/// of it, so a machine without a keyring never waits for one at the start.
class SecretStore : public Service<SecretStore> {
 public:
  SecretStore(const std::filesystem::path& profile, bool useKeyring);

  /// Keys are plain words of ours, such as "PASSWORD". Gives "" when the secret is absent or can't
  /// be read.
  std::string get(const std::string& key);
  /// Saves at once. An empty value removes the secret.
  void set(const std::string& key, const std::string& value);

 private:
  std::string read(const std::string& key) const;
  std::filesystem::path sealedFile(const std::string& key) const;
  std::filesystem::path keyringNote(const std::string& key) const;

  std::filesystem::path folder_;
  bool useKeyring_;
  std::map<std::string, std::string> known_;
};

/// A text that nobody can guess. It does not come from `Random`, whose seed can be replayed.
std::string randomToken();

}  // namespace vaxo
