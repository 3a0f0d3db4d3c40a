/*
 * Runs a polling loop: wait, ask for the latest messages, and fetch the news only when the newest
 * one differs from the last handled. Each answer leads to the next step, so requests don't
 * overlap.
 */
#include "app/scenes/message_poll.h"

#include <algorithm>

#include "app/my_app.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

constexpr int kFirstPause = 2;
constexpr int kQuietPause = 5;
constexpr int kPauseAfterNews = 1;

Json newestOf(const Json& messages) {
  return messages.size() == 0 ? Json() : messages.at(messages.size() - 1);
}

}  // namespace

MessagePoll::MessagePoll(Listener listener) : listener_(std::move(listener)) {
  pollIn(kFirstPause);
}

void MessagePoll::pollIn(int seconds) {
  nextGlobalMsgsReceive_ = Clock::current().now() + seconds;
  intervalMsgsReceiver();
}

void MessagePoll::intervalMsgsReceiver() {
  // With the poll due at second 100 and the clock at 98,500 ms, 1.5 seconds remain. The clock is
  // read again after each wait, so a clock set forward is noticed within five seconds.
  const std::int64_t earlyMs = nextGlobalMsgsReceive_ * 1000 - Clock::current().nowMs();
  if (earlyMs > 0) {
    // The wall clock may be set meanwhile, so a long wait is never trusted.
    const double wait = std::min<double>(static_cast<double>(earlyMs) / 1000, kQuietPause);
    return after(wait, [this] { intervalMsgsReceiver(); });
  }
  app->server.shoutMsgs(whileAlive([this](const Result<Json>& messages) { onLatest(messages); }));
}

void MessagePoll::onLatest(const Result<Json>& messages) {
  if (!messages) return after(0, [this] { intervalMsgsReceiver(); });

  const Json newest = newestOf(*messages);
  if (!newest.present() || newest["create"].text() == lastMsgsTime_) return pollIn(kQuietPause);
  app->server.shoutMsgWithLst(lastMsgsTime_,
                              whileAlive([this](const Result<Json>& news) { onNews(news); }));
}

void MessagePoll::onNews(const Result<Json>& messages) {
  // The next poll is arranged before the answer is looked at, so a failure doesn't end the loop.
  // The mark then stays put, and the same news is asked for again.
  pollIn(kPauseAfterNews);
  if (!messages) return;
  for (const Json& message : messages->items()) {
    // The mark ends on the last message of the list, so the list must run from oldest to newest.
    lastMsgsTime_ = message["create"].text();
    listener_(ChatMessage::read(message));
  }
}

}  // namespace vaxo
