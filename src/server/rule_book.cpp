/*
 * Keeps the table of which rule answers which path, and puts the checks in front of the rules.
 * Each way of adding one ends in a function of a plain `Call`, so `answer` needs a single lookup,
 * and the wrapper around the rule checks the token, finds the role and runs the preparing steps
 * where they are due. A path or an exchange id that is added twice throws std::logic_error.
 */
#include "server/rule_book.h"

#include <stdexcept>

namespace vaxo::server {
namespace {

// The client acts on these two texts.
constexpr std::string_view kSessionEnded = "0x443";
constexpr std::string_view kNoRoleYet = "create";

Session checkToken(Call& call) {
  const auto session = call.accounts.sessionOf(call.form.optionalText("username").value_or(""),
                                               call.form.optionalText("token").value_or(""));
  require(session.has_value(), kSessionEnded);
  return *session;
}

}  // namespace

void RuleBook::add(const std::string& path, Json (*rule)(Call&)) { addRule(path, rule); }

void RuleBook::add(const std::string& path, Json (*rule)(Visit&)) {
  addRule(path, [rule](Call& call) {
    Visit visit{call, checkToken(call)};
    return rule(visit);
  });
}

void RuleBook::add(const std::string& path, Json (*rule)(Request&)) { addRoleRule(path, rule); }

void RuleBook::add(const std::string& path, Json (*rule)(Call&), PasswordUse use) {
  addRule(path, rule);
  // `emplace` would silently keep an older entry, but for a path that is taken `addRule` has
  // already thrown.
  passwordUses_.emplace(path, std::move(use));
}

const PasswordUse* RuleBook::passwordUse(const std::string& path) const {
  const auto found = passwordUses_.find(path);
  return found == passwordUses_.end() ? nullptr : &found->second;
}

void RuleBook::addExchange(const std::string& id, RoleRule rule) {
  addExchangeRule();
  if (!exchanges_.emplace(id, std::move(rule)).second) {
    throw std::logic_error("two rules answer the exchange " + id);
  }
}

void RuleBook::addExchanges(std::function<bool(const std::string&, const Tables&)> owns,
                            RoleRule rule) {
  addExchangeRule();
  exchangeFamilies_.emplace_back(std::move(owns), std::move(rule));
}

void RuleBook::addExchangeRule() {
  // The first exchange claims the path, and later ones only fill the containers. The rule reads
  // those through `this` when a request comes, so it also finds exchanges added afterwards, but
  // the book must stay where it is for as long as its rules are used.
  if (rules_.contains("/excinv")) return;
  addRoleRule("/excinv", [this](Request& request) {
    const std::string& id = request.form.text("excid");
    if (const auto found = exchanges_.find(id); found != exchanges_.end()) {
      return found->second(request);
    }
    // Asked in the order in which they were added; the first that owns the id answers.
    for (const auto& [owns, rule] : exchangeFamilies_) {
      if (owns(id, request.tables)) return rule(request);
    }
    refuse("没有这种兑换");
  });
}

void RuleBook::addRoleRule(const std::string& path, RoleRule rule) {
  addRule(path, [this, path, rule = std::move(rule)](Call& call) {
    const Session session = checkToken(call);
    const auto id = call.roles.ofAccount(session.account, session.sid);
    require(id.has_value(), kNoRoleYet);
    Request request{call, call.roles.edit(*id), path};
    // The steps run once the role is known, in the order in which they were added. The list is
    // read at each request, so a step added after this rule counts too.
    for (const auto prepare : preparations_) prepare(request);
    return rule(request);
  });
}

Json RuleBook::answer(const std::string& path, Call& call) const {
  const auto found = rules_.find(path);
  require(found != rules_.end(), "该功能暂未开放");
  return found->second(call);
}

void RuleBook::addRule(const std::string& path, Rule rule) {
  if (!rules_.emplace(path, std::move(rule)).second) {
    throw std::logic_error("two rules answer " + path);
  }
}

}  // namespace vaxo::server
