// The login server: accounts, the server list, entry tokens and the notice board.

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "server/model/daily.h"
#include "server/model/newcomer.h"
#include "server/model/servers.h"
#include "server/model/stats.h"
#include "server/rule_book.h"
#include "server/rules/mail.h"

namespace vaxo::server {
namespace {

/// Anything shorter could be guessed.
constexpr std::size_t kShortestDeviceSecret = 16;

// Accepts 8 to 16 ASCII letters and digits. The test for c < 0x80 shuts out letters that a locale
// might add, and the unsigned char matters because isalnum is undefined for negative values.
bool isWellFormedCredential(const std::string& text) {
  const auto plain = [](unsigned char c) { return c < 0x80 && std::isalnum(c); };
  return text.size() >= 8 && text.size() <= 16 && std::ranges::all_of(text, plain);
}

Json loginAnswer(const Call& call, const Account& account) {
  Json answer{{"uid", account.uid}};
  // Guests have no name, so their answer lacks this key.
  if (!account.name.empty()) answer["account"] = account.name;
  // Every server is listed with the same host and port, those of the call; the client tells them
  // apart by sid.
  for (const GameServer& server : kGameServers) {
    answer["server"][std::string(server.sid)] = {
        {"Host", call.address.host},
        {"Port", call.address.port},
        {"Name", server.name},
        {"Status", server.status},
        {"Start", call.now.midnight() - server.daysOpen * kSecondsPerDay},
        {"Chat", server.chatRoom()},
        {"isVerify", 0}};
  }
  return answer;
}

Json registerAccount(Call& call) {
  const std::string& name = call.form.text("uname");
  const std::string& password = call.form.text("pw");
  require(isWellFormedCredential(name), "8~16位字母与数字组合的账号");
  require(isWellFormedCredential(password), "8~16位字母与数字组合的密码");
  require(!call.accounts.named(name), "该账号已被注册");
  // The stored value is the hash that comes with the call, not the password from the form.
  return loginAnswer(call, call.accounts.create(name, call.password.hashed));
}

Json logIn(Call& call) {
  const auto account = call.accounts.named(call.form.text("uname"));
  // A name that no account has counts as a wrong guess too.
  require(call.password.opens(account ? account->passwordHash : ""), "账号或密码错误");
  return loginAnswer(call, *account);
}

Json logInAsGuest(Call& call) {
  // A uid brings back an existing guest; without one a new account is made.
  const auto uid = call.form.optionalText("uid");
  const auto account = uid ? call.accounts.withUid(*uid) : call.accounts.create();
  // An account with a name is refused here even if its uid is right, because it has to come in by
  // its own login. That includes channel accounts, which are created with a name.
  require(account && account->name.empty(), "No User");
  return loginAnswer(call, *account);
}

Json logInThroughChannel(Call& call) {
  require(call.form.text("device").size() >= kShortestDeviceSecret, kBadRequest);
  // The channel id is part of the key, so equal device texts from two channels lead to different
  // accounts.
  const std::string device = call.form.text("cid") + "/" + call.form.text("device");
  const auto known = call.accounts.ofDevice(device);
  // The name is all that "/bind" learns of such an account, so it must be as hard to guess as a
  // password. The underscore keeps it apart from registered names.
  Json answer =
      loginAnswer(call, known ? *known : call.accounts.create("c_" + newSecret(), {}, device));
  // Tells the client whether this login made the account.
  answer["create"] = !known;
  return answer;
}

/// From now on, logging in to the named account leads to the guest's roles.
Json bindGuest(Call& call) {
  const auto guest = call.accounts.withUid(call.form.text("uid"));
  const auto named = call.accounts.named(call.form.text("account"));
  require(guest && named, "账号不存在");
  // If the name already leads to this guest, the checks and the move are skipped and the answer is
  // the same as after binding.
  if (guest->id != named->id) {
    require(named->passwordHash.empty() || call.password.opens(named->passwordHash),
            "账号或密码错误");
    require(guest->name.empty(), "该游戏账户已经绑定过了");
    // Every server is checked before anything moves. Roles of the named account would otherwise be
    // out of reach, since its login leads to the guest afterwards.
    for (const GameServer& server : kGameServers) {
      require(!call.roles.ofAccount(named->id, server.sid), "该平台账户已有角色,无法绑定");
    }
    call.accounts.moveLogin(*named, *guest);
  }
  return {{"account", named->name}, {"uid", guest->uid}};
}

void createSampleRole(Call& call, const Session& session) {
  const std::string wanted = call.settings.sample.at("name");
  std::string name = wanted;
  // Tries the plain name first, then adds 2, 3 and so on until the name is free on this server.
  for (int number = 2; call.roles.named(name, session.sid); ++number) {
    name = fmt::format("{}{}", wanted, number);
  }
  Role& role = call.roles.create(session.account, session.sid, name);
  growIntoSample(role, call.settings.sample, call);
  welcomeNewcomer(call, role.id);
  // Today's allowances were those of a role without a VIP level.
  role.lastDay = 0;
  // Has to come after growIntoSample, so that the allowances follow the VIP level the sample gave.
  renewDaily(role, call.now);
}

/// The account and server that a request names. A sample role appears there on first sight.
Session approach(Call& call) {
  const auto account = call.accounts.withUid(call.form.text("uid"));
  require(account.has_value(), "账号不存在");
  const GameServer& server = gameServer(call.form.text("sid"));
  const Session session{account->id, std::string(server.sid)};
  // A sample role needs a configured sample, an open server and an account without a role there.
  // Without the last test each request would add another role.
  if (!call.settings.sample.is_null() && server.isOpen() &&
      !call.roles.ofAccount(session.account, session.sid)) {
    createSampleRole(call, session);
  }
  return session;
}

Json enter(Call& call) {
  const Session session = approach(call);
  // approach makes no role on a closed server, so this refusal leaves none behind.
  require(gameServer(session.sid).isOpen(), "即将开服,请耐心等待！");
  return {{"username", session.username()}, {"token", call.accounts.enter(session)}};
}

Json summariseRole(Call& call) {
  // Even this query can create the sample role, so the first look at an open server may already
  // show one.
  const Session session = approach(call);
  const auto id = call.roles.ofAccount(session.account, session.sid);
  // Having no role on the server is an ordinary case and gives an empty answer, not a refusal.
  if (!id) return {};
  const Role& role = call.roles.view(*id);
  return {{"name", role.name},
          {"level", role.level},
          {"rein", role.reincarnation},
          {"vip", role.vip},
          {"roleimg", role.roleImageId},
          {"combateffectiveness", combatPower(statsOf(role, call.tables))},
          {"npoe", role.npoe},
          {"npoo", role.npoo},
          {"npof", role.npof},
          {"npow", role.npow}};
}

Json notices(Call& call) { return call.tables.raw("NOTICES"); }

}  // namespace

void addLoginRules(RuleBook& rules) {
  // The field names given here must match those that the handlers read from the form. "/bind"
  // calls its password field "pwd", the other two "pw".
  rules.add("/dev/register", registerAccount, {.passwordField = "pw"});
  rules.add("/dev/login", logIn, {.accountField = "uname", .passwordField = "pw"});
  rules.add("/autologin", logInAsGuest);
  rules.add("/channel/login", logInThroughChannel);
  rules.add("/bind", bindGuest, {.accountField = "account", .passwordField = "pwd"});
  rules.add("/enter", enter);
  rules.add("/roleinfo", summariseRole);
  rules.add("/anno", notices);
}

}  // namespace vaxo::server
