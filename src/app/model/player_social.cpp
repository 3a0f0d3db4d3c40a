// The requests of `Player` about mail, friends and the world broadcast.

#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/server_connect.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

// Shared by the friend requests that refuse an empty role id before asking the server.
const std::string kNoSuchRole = "非法用户";

}  // namespace

void Player::getMailInfoByTag(int tab, int page, OnSuccess<Json> done, Callback ended) {
  // On success `done` runs before the update event, so listeners see what it stored. A failure is
  // only logged, which makes `ended` the caller's one signal for both outcomes. Either callback
  // may be left empty.
  const auto handOn = [this, done, ended](const Result<Json>& answer) {
    if (answer) {
      if (done) done(*answer);
      EVENT_DATA_UPDATE.emit();
    } else {
      log::info("mailinfotag: {}", answer.error());
    }
    if (ended) ended();
  };
  askSilently("mailinfotag", {{"tag", tab}, {"pageno", page}}, handOn);
}

void Player::DeleteMailInfo(const std::string& mailId, Callback done) {
  // Nothing of the answer is read: the mailbox announces a gift mail's gifts from its own row.
  const auto handOn = [this, done](const Json&) {
    // The caller's own step comes before the event, so a page redrawn by the event already
    // reflects it.
    if (done) done();
    EVENT_DATA_UPDATE.emit();
  };
  askSilently("deletemail", {{"msgid", unlessEmpty(mailId)}}, OnError::kNotice, handOn);
}

void Player::getMyFirends(Reply<Json> reply) { askSilently("frls", {}, reply); }

void Player::searchFriend(const std::string& roleName, Reply<Json> reply) {
  askSilently("fseh", {{"name", roleName}}, reply);
}

void Player::getOnlineRoles(std::optional<int> page, Reply<Json> reply) {
  // An absent page asks for page 0.
  askSilently("frol", {{"pageno", page.value_or(0)}}, reply);
}

void Player::sendFriendReq(const Guid& role, Reply<Json> reply) {
  if (role.empty()) return tell(reply, failure(kNoSuchRole));
  askSilently("freq", {{"frid", role}}, reply);
}

void Player::readFriendReq(const std::string& mailId, bool accept, Reply<Json> reply) {
  // Both this check and the server call use the same `reply`, so the caller handles a refusal like
  // any other failure.
  if (mailId.empty()) return tell(reply, failure("无效邮件"));
  askSilently("fmsg", {{"msgid", mailId}, {"acp", oneIf(accept)}}, reply);
}

void Player::removeFirend(const Guid& role, Reply<Json> reply) {
  if (role.empty()) return tell(reply, failure(kNoSuchRole));
  askSilently("fsrm", {{"frid", role}}, reply);
}

void Player::shout(const std::optional<std::string>& text, Reply<Json> reply) {
  // Only an absent text is refused here; an empty one is still sent.
  if (!text) return tell(reply, failure("什么都没说"));
  askSilently("shout", {{"text", text}}, reply);
}

}  // namespace vaxo
