/*
 * Finds, stores and deletes secrets through libsecret's blocking calls, filed under profile and
 * key. Each function sets up one `Deadline` for all its calls and goes on only if `isUnlocked`
 * finds the default collection open. Error details are not asked for: a failure shows as an empty
 * optional or false, and `erase` reports nothing.
 */
#include "engine/store/keyring.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <libsecret/secret.h>

namespace vaxo::keyring {
namespace {

// This is the budget for a whole function, not for each call: if the unlock check takes 500 ms,
// 300 ms remain for the secret itself.
constexpr std::chrono::milliseconds kPatience{800};

const SecretSchema kSchema{
    "vaxo.Secret",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Ref = std::unique_ptr<T, Unref>;

/// Cancels the blocking calls made with it once they have taken too long.
class Deadline {
 public:
  GCancellable* get() const { return cancellable_.get(); }

 private:
  // Must be declared before the thread, which uses it from its start. Members are destroyed in
  // reverse, so the thread is stopped and joined before the cancellable goes.
  Ref<GCancellable> cancellable_{g_cancellable_new()};
  std::jthread watchdog_{[this](const std::stop_token& finished) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so only the time limit or a stop request ends the wait. The
    // thread's destructor makes that request, so a quick call doesn't sit out the full time.
    std::condition_variable_any().wait_for(lock, finished, kPatience, [] { return false; });
    if (!finished.stop_requested()) g_cancellable_cancel(get());
  }};
};

bool isUnlocked(const Deadline& deadline) {
  const Ref<SecretService> service(
      secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, deadline.get(), nullptr));
  if (!service) return false;
  const Ref<SecretCollection> collection(secret_collection_for_alias_sync(
      service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, deadline.get(), nullptr));
  return collection && !secret_collection_get_locked(collection.get());
}

}  // namespace

std::optional<std::string> lookup(const std::string& profile, const std::string& key) {
  const Deadline deadline;
  if (!isUnlocked(deadline)) return std::nullopt;
  // libsecret allocated this string, so its own function must free it; the caller gets a copy.
  const std::unique_ptr<gchar, decltype(&secret_password_free)> value(
      secret_password_lookup_sync(&kSchema, deadline.get(), nullptr, "profile", profile.c_str(),
                                  "key", key.c_str(), nullptr),
      &secret_password_free);
  if (!value) return std::nullopt;
  return value.get();
}

bool store(const std::string& profile, const std::string& key, const std::string& value) {
  const Deadline deadline;
  const std::string label = "Vaxo " + key;
  return isUnlocked(deadline) &&
         secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                    value.c_str(), deadline.get(), nullptr, "profile",
                                    profile.c_str(), "key", key.c_str(), nullptr);
}

void erase(const std::string& profile, const std::string& key) {
  const Deadline deadline;
  if (!isUnlocked(deadline)) return;
  secret_password_clear_sync(&kSchema, deadline.get(), nullptr, "profile", profile.c_str(), "key",
                             key.c_str(), nullptr);
}

}  // namespace vaxo::keyring
