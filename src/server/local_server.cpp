/*
 * Turns each form post into one database transaction and a JSON answer. A post reaches
 * `Parts::answer`, which does the password work first when the rule book asks for it on that path,
 * then runs the rule inside `transact`. The functions that set up roles for tests go through
 * `withRole` into the same `transact`, so they take turns with the requests of connected clients.
 * One mutex guards what the connection threads share, and is released while a password is hashed
 * or compared.
 */
#include "server/local_server.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <mutex>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "server/core/throttle.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"
#include "server/rules/mail.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

namespace fs = std::filesystem;

// How long SQLite retries when another connection holds the lock, before the statement fails as
// busy.
constexpr int kLockWaitMs = 5000;
constexpr auto kTooManyGuesses = "密码错误次数过多,请一分钟后再试";

std::int64_t systemNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A missing sample fails here, during construction, before the listener takes any request.
Settings readSettings(const LocalServer::Options& options) {
  Settings settings;
  if (options.cheapPasswordHashing) settings.hashingCost = HashingCost::Cheapest;
  if (!options.sample.empty()) {
    const fs::path file = options.res / "samples" / (options.sample + ".json");
    if (!exists(file)) throw std::runtime_error("there is no sample named " + options.sample);
    settings.sample = readJsonFile(file);
  }
  return settings;
}

SQLite::Database openDatabase(const fs::path& file) {
  if (!file.empty() && !exists(file)) {
    // The account ids in it let anyone in. SQLite gives its side files the same permissions.
    create_directories(absolute(file).parent_path());
    // The open below passes no OPEN_CREATE, so the file has to exist by then; SQLite takes an
    // empty one as a new database.
    std::ofstream{file}.close();
    permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  SQLite::Database db(file.empty() ? ":memory:" : file.string(), SQLite::OPEN_READWRITE,
                      kLockWaitMs);
  // A commit has reached the operating system when it returns, so it survives a kill.
  db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  return db;
}

std::string errorText(std::string_view text) { return Json{{"error", text}}.dump(); }

/// Account names are compared without case.
std::string folded(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

struct LocalServer::Parts {
  explicit Parts(const Options& options)
      : nowMs(options.nowMs ? options.nowMs : systemNowMs),
        tables(options.res),
        settings(readSettings(options)),
        dice(options.seed.value_or(std::random_device()())),
        db(openDatabase(options.database)),
        accounts(db),
        roles(db) {
    addAllRules(rules);
    db.exec(rules.schema());
    // Comes last in the constructor: from here on other threads may call `answer`, which needs the
    // rules and the schema in place.
    listener.emplace(Address{options.host, options.port}, options.idleLimit,
                     [this](const Post& post) { return answer(post); });
  }

  /// Runs `work` alone and keeps its changes, all or none.
  std::string transact(const Post& post, const RuleBook::Rule& work,
                       const PasswordProof& password = {}) {
    const std::lock_guard lock(mutex);
    // IMMEDIATE takes the write lock at the start, so a wait for another process happens here and
    // not halfway through a rule.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    // The clock is read once, under the lock, so the whole call works with a single moment.
    Call call{{tables, dice, {nowMs()}},
              post.form,
              post.address,
              settings,
              db,
              accounts,
              roles,
              password};
    roles.begin(call.now);
    const Json result = work(call);
    // A rule with nothing to report returns null, which is sent as an empty object. The text is
    // made before the commit, so a result that can't be serialised still undoes the work.
    std::string text = result.is_null() ? "{}" : result.dump();
    // The order matters: `write` must come before the commit to be part of it, and `keep` is
    // reached only once the commit has succeeded. If anything throws earlier, the transaction's
    // destructor rolls back.
    roles.write();
    transaction.commit();
    roles.keep();
    return text;
  }

  std::string answer(const Post& post) {
    const PasswordUse* use = rules.passwordUse(post.path);
    return use ? answerWithPassword(post, *use) : answer(post, {});
  }

  /// Compares or hashes the password outside the lock, for that is the slow part of a login.
  std::string answerWithPassword(const Post& post, const PasswordUse& use) {
    // Wrong guesses count against the account that they name and the address that they come from.
    std::optional<std::string> name;
    if (!use.accountField.empty()) name = post.form.optionalText(use.accountField);
    std::vector<std::string> guessers;
    if (name) guessers = {"account " + folded(*name), "address " + post.peer};
    PasswordProof proof;
    std::string storedHash;
    {
      // Only the hash is copied out under this lock. Another request may change the account before
      // `transact` locks again, so the proof carries the hash that was compared.
      const std::lock_guard lock(mutex);
      if (!throttle.allows(guessers, nowMs())) return errorText(kTooManyGuesses);
      const auto account = name ? accounts.named(*name) : std::nullopt;
      if (account) storedHash = account->passwordHash;
    }
    const std::string password = post.form.optionalText(use.passwordField).value_or("");
    proof.comparedWith = storedHash;
    // A post without a known account leaves the hash empty, and that counts as no match.
    proof.matched = !storedHash.empty() && passwordMatches(password, storedHash);
    if (use.accountField.empty()) proof.hashed = hashPassword(password, settings.hashingCost);

    std::string text = answer(post, proof);
    if (proof.wrong) {
      const std::lock_guard lock(mutex);
      throttle.failed(guessers, nowMs());
    }
    return text;
  }

  // Both kinds of exception leave `transact` before its commit, so nothing of the failed request
  // is stored. A refusal's own text goes to the client; other faults are logged, and the client
  // gets a general message.
  std::string answer(const Post& post, const PasswordProof& proof) {
    try {
      return transact(
          post, [&](Call& call) { return rules.answer(post.path, call); }, proof);
    } catch (const Refusal& refusal) {
      return errorText(refusal.what());
    } catch (const std::exception& fault) {
      fmt::print(stderr, "vaxo-server: {} failed: {}\n", post.path, fault.what());
      return errorText("服务器开小差了,请稍后再试");
    }
  }

  // Runs `work` on the role with the lowest id among those of that name. It bypasses the catches
  // in `answer`, so exceptions reach the caller after the rollback.
  std::string withRole(const std::string& name, const std::function<Json(Request&)>& work) {
    return transact({}, [&](Call& call) {
      auto row = query(db, "SELECT id FROM roles WHERE name = ? ORDER BY id LIMIT 1", name);
      if (!row.executeStep()) throw std::runtime_error("there is no role named " + name);
      Request request{call, roles.edit(row.getColumn(0).getInt64())};
      return work(request);
    });
  }

  const std::function<std::int64_t()> nowMs;
  const Tables tables;
  const Settings settings;
  // Filled by the constructor, then read by `answer` without the lock, so it must not change while
  // the listener runs.
  RuleBook rules;
  // Guards the throttle, dice, database connection, accounts and roles.
  std::mutex mutex;
  PasswordThrottle throttle;
  Dice dice;
  // Declared before `accounts` and `roles`, which are built from it and so are destroyed before
  // it.
  SQLite::Database db;
  Accounts accounts;
  Roles roles;
  /// Last, so that its threads end before anything that they use.
  std::optional<Listener> listener;
};

LocalServer::LocalServer(Options options) : parts_(std::make_unique<Parts>(options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::port() const { return parts_->listener->port(); }

std::string LocalServer::storedRole(const std::string& name) {
  return parts_->withRole(name, [](Request& request) { return Json(request.role); });
}

void LocalServer::patchRole(const std::string& name, const std::string& patch) {
  parts_->withRole(name, [&](Request& request) {
    const Json changes = Json::parse(patch);
    Json stored = request.role;
    for (const auto& [key, value] : changes.items()) {
      // A merge patch would silently add an unknown key, so a misspelt field is caught here,
      // before the role changes.
      if (!stored.contains(key)) throw std::runtime_error("a role stores no field named " + key);
    }
    // Nested objects merge, arrays are replaced whole, and a null removes its key.
    stored.merge_patch(changes);
    stored.get_to(request.role);
    return Json();
  });
}

void LocalServer::postMail(const std::string& name, const std::string& type,
                           const std::string& from, const std::string& details) {
  parts_->withRole(name, [&](Request& request) {
    RoleId sender = 0;
    if (!from.empty()) {
      // The sender is looked up with the recipient's `sid`; 0 remains when the system sends.
      const auto found = request.roles.named(from, request.role.sid);
      if (!found) throw std::runtime_error("no role is named " + from);
      sender = *found;
    }
    // Qualified because the member function of the same name hides the free one.
    server::postMail(request, request.role.id, mailKindNamed(type), sender, Json::parse(details));
    return Json();
  });
}

void LocalServer::grant(const std::string& name, int qzid, std::int64_t count) {
  parts_->withRole(name, [&](Request& request) {
    grantRegardless(request.role, {qzid, count}, request);
    return Json();
  });
}

}  // namespace vaxo::server
