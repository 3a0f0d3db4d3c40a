#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vaxo::server {

/// The login, game, message and chat servers behind one port. It listens, on threads of its own,
/// from its construction until its destruction.
class LocalServer {
 public:
  struct Options {
    /// The SQLite file, made when it is missing. Without one, nothing outlives the server.
    std::filesystem::path database;
    /// The baked resources, of which the server reads db/ and samples/.
    std::filesystem::path res;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Names a file in samples/: every account then finds that role on every server.
    std::string sample;
    /// Makes fights and draws repeatable. Tokens and account ids never depend on it.
    std::optional<std::uint64_t> seed;
    /// Unix time, read on the server's threads during each request. Unset: the system's clock.
    std::function<std::int64_t()> nowMs;
    /// Hashes passwords at the lowest cost. Only for tests.
    bool cheapPasswordHashing = false;
    /// A kept-alive connection is closed after waiting this long for its next request. Clients
    /// reuse a connection only within two seconds, so they don't lose a request to the close.
    std::chrono::milliseconds idleLimit{5000};
  };

  /// Throws `std::exception` when the resources, the database or the port can't be had.
  explicit LocalServer(Options options);
  ~LocalServer();

  int port() const;

  // The rest lets tests set up a situation. Each takes the first role of that name, and throws
  // when there is none.

  /// The role in its stored form, as JSON text: the fields of model/role_fields.h, `equips` and
  /// `pets` by GUID, `items` as a list of [id, count] and `skills` as a list of [id, level].
  std::string storedRole(const std::string& name);

  /// Applies a JSON merge patch to the stored form, for example `{"level": 30, "dcoin": 500}`.
  void patchRole(const std::string& name, const std::string& patch);

  /// Gives currency, items, marks, pieces or pets by their template id, however full the bags are.
  void grant(const std::string& name, int qzid, std::int64_t count = 1);

  /// Posts a mail of a type of the mailbox ("pvp", "friend", "gift", "text", "familyreq" or
  /// "familynotic") to the role, from the role named `from` or, when that is empty, the system.
  /// `details` is a JSON object of what the type adds: `rob`, `venage`, `out`, `text` or `fid`.
  void postMail(const std::string& name, const std::string& type, const std::string& from,
                const std::string& details = "{}");

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vaxo::server
