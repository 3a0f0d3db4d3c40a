/*
 * Passes each request that the client posts on to the real server, unless a meddler answers in its
 * place. The peer's threads enter through respond, which numbers the request, records it and hands
 * the meddler a way to forward it. Answers that come back have the server's port swapped for the
 * proxy's.
 */
#include "faults/faulty_proxy.h"

#include <fmt/core.h>
#include <httplib.h>

namespace vaxo {
namespace {

constexpr std::string_view kPortField = R"("Port":)";
/// A sanitized server on a busy machine takes its time.
constexpr int kPatienceSeconds = 25;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so a change from 80 to 8080 doesn't match its own
  // result again.
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

FaultyProxy::FaultyProxy() {
  peer_.script(ScriptedPeer::kAnyPath, std::bind_front(&FaultyProxy::respond, this));
}

void FaultyProxy::meddle(Meddler meddler) {
  const std::lock_guard lock(mutex_);
  meddler_ = std::move(meddler);
}

std::vector<RequestId> FaultyProxy::requests() {
  const std::lock_guard lock(mutex_);
  return requests_;
}

int FaultyProxy::count(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return counts_[path];
}

FaultyProxy::Answer FaultyProxy::respond(const ScriptedPeer::Request& request) {
  // Held until the answer is ready, which keeps requests one at a time and `id` valid. A meddler
  // that called `count` or `requests` would lock the mutex twice.
  const std::lock_guard lock(mutex_);
  // The first request on a path gets turn 0 and leaves its count at 1.
  const RequestId& id = requests_.emplace_back(RequestId{request.path, counts_[request.path]++});
  return meddler_ ? meddler_(id, [&] { return forward(request); }) : forward(request);
}

FaultyProxy::Answer FaultyProxy::forward(const ScriptedPeer::Request& request) const {
  httplib::Client server(ScriptedPeer::kHost, serverPort_);
  server.set_tcp_nodelay(true);
  server.set_read_timeout(kPatienceSeconds);
  const auto response =
      server.Post(request.path, httplib::Params(request.fields.begin(), request.fields.end()));
  if (!response) return {.drop = true};

  // The server list would otherwise lead the client past the proxy.
  Answer answer{response->body, response->status};
  replaceAll(answer.body, fmt::format("{}{}", kPortField, serverPort_.load()),
             fmt::format("{}{}", kPortField, port()));
  return answer;
}

bool listsServers(const FaultyProxy::Answer& answer) {
  return answer.body.find(kPortField) != std::string::npos;
}

}  // namespace vaxo
