/*
 * Keeps secrets by name, in the keyring if it takes them and otherwise in files sealed with a key
 * from the same folder. An empty note file marks a secret as being in the keyring, and `read` goes
 * by that note. `get` and `set` share the `known_` cache, so each secret is read from storage at
 * most once. An empty value stands for no secret.
 */
#include "engine/store/secret_store.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/store/keyring.h"
#include "engine/store/private_folder.h"

namespace vaxo {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

constexpr auto kKeyFile = "device.key";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// A sealed file is the nonce, the authentication tag and the ciphertext: 24 + 16 bytes, so a
// secret of 10 bytes makes a file of 50.
constexpr std::size_t kSealBytes = kNonceBytes + crypto_secretbox_MACBYTES;
constexpr std::size_t kTokenBytes = 16;

Bytes randomBytes(std::size_t count) {
  Bytes bytes(count);
  randombytes_buf(bytes.data(), count);
  return bytes;
}

Bytes readFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Replaces the file in one step, with one that has had mode 0600 from its first moment.
bool writePrivately(const fs::path& file, const Bytes& content) {
  std::error_code error;
  try {
    makePrivateFolder(file.parent_path());
  } catch (const fs::filesystem_error&) {
    return false;
  }
  // The draft lies beside the target because a rename replaces a file in one step only within one
  // file system. A short write counts as a failure, and the draft is then removed.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content);
  close(descriptor);
  if (written) fs::rename(draft, file, error);
  const bool replaced = written && !error;
  if (!replaced) fs::remove(draft, error);
  return replaced;
}

std::optional<Bytes> readKey(const fs::path& folder) {
  Bytes key = readFile(folder / kKeyFile);
  if (key.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
  return key;
}

bool seal(const fs::path& file, const std::string& value) {
  auto key = readKey(file.parent_path());
  if (!key) {
    key = randomBytes(crypto_secretbox_KEYBYTES);
    // The key is saved before anything is sealed with it, so a failure here leaves no file that
    // can't be opened.
    if (!writePrivately(file.parent_path() / kKeyFile, *key)) return false;
  }
  const Bytes plain(value.begin(), value.end());
  Bytes sealed = randomBytes(kNonceBytes);
  sealed.resize(kSealBytes + plain.size());
  crypto_secretbox_easy(&sealed[kNonceBytes], plain.data(), plain.size(), sealed.data(),
                        key->data());
  return writePrivately(file, sealed);
}

std::string unseal(const fs::path& file) {
  const Bytes sealed = readFile(file);
  const auto key = readKey(file.parent_path());
  // A missing file reads as zero bytes and ends here, without the warning meant for damage.
  if (!key || sealed.size() <= kSealBytes) return "";
  Bytes plain(sealed.size() - kSealBytes);
  if (crypto_secretbox_open_easy(plain.data(), &sealed[kNonceBytes], sealed.size() - kNonceBytes,
                                 sealed.data(), key->data()) != 0) {
    log::warn("{} is damaged and is ignored", file.string());
    return "";
  }
  return {plain.begin(), plain.end()};
}

}  // namespace

// The path also serves as the keyring's profile attribute, so it is made absolute: the same folder
// must give the same text from any working directory.
SecretStore::SecretStore(const fs::path& profile, bool useKeyring)
    : folder_(fs::absolute(profile / "secrets").lexically_normal()), useKeyring_(useKeyring) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string SecretStore::get(const std::string& key) {
  if (!known_.contains(key)) known_[key] = read(key);
  return known_.at(key);
}

void SecretStore::set(const std::string& key, const std::string& value) {
  // The cache comes first, so `get` returns the new value even if saving it fails.
  known_[key] = value;
  std::error_code ignored;
  if (useKeyring_ && !value.empty()) {
    // A keyring that didn't answer is not waited for a second time.
    useKeyring_ = keyring::store(folder_, key, value);
    // The sealed file goes only after the keyring has the secret and the note is written, so a
    // failure before that leaves it in place.
    if (useKeyring_ && writePrivately(keyringNote(key), {})) {
      fs::remove(sealedFile(key), ignored);
      return;
    }
  }
  // The removal stands first in the condition so that it happens even with the keyring off; a note
  // left behind would send a later `read` to the keyring.
  if (fs::remove(keyringNote(key), ignored) && useKeyring_) keyring::erase(folder_, key);
  if (value.empty()) {
    fs::remove(sealedFile(key), ignored);
  } else if (!seal(sealedFile(key), value)) {
    log::warn("{} could not be saved", sealedFile(key).string());
  }
}

std::string SecretStore::read(const std::string& key) const {
  std::error_code ignored;
  if (useKeyring_ && fs::exists(keyringNote(key), ignored)) {
    return keyring::lookup(folder_, key).value_or("");
  }
  return unseal(sealedFile(key));
}

fs::path SecretStore::sealedFile(const std::string& key) const {
  return folder_ / (key + ".sealed");
}

fs::path SecretStore::keyringNote(const std::string& key) const {
  return folder_ / (key + ".in-keyring");
}

// Two digits for each byte keep the length at 32: a byte of 10 gives 0a, not a.
std::string randomToken() { return fmt::format("{:02x}", fmt::join(randomBytes(kTokenBytes), "")); }

}  // namespace vaxo
