// One client, however it behaves, must not keep the others out.

#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

// Expected for an account as well as for an address with too many wrong guesses.
constexpr auto kTooManyGuesses = "密码错误次数过多,请一分钟后再试";

/// A bare TCP connection from a loopback address of the caller's choice.
class Socket {
 public:
  // Binding to the chosen address before connecting makes the server see it as the client's
  // address. The local port stays 0, so the system picks a free one.
  Socket(const char* from, int port) : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    ::bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected_ = ::connect(descriptor_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  // The destructor closes the descriptor, so a copy would close it a second time.
  Socket(const Socket&) = delete;
  ~Socket() { ::close(descriptor_); }

  bool connected() const { return connected_; }

  /// What arrives before the server closes the connection or the wait runs out.
  std::string readAll(std::chrono::milliseconds wait) {
    // Splits the wait into seconds and microseconds: 900 ms become 0 s and 900000 µs.
    const timeval limit{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
    // The limit holds for each recv, so the wait begins again with every piece that arrives.
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string received;
    std::array<char, 4096> buffer{};
    // Completeness is tested first, because another recv after a whole answer would block for the
    // full wait on a connection that stays open. A result of 0 or -1, closed or timed out, ends
    // the loop too.
    for (ssize_t count; !isWhole(received) &&
                        (count = ::recv(descriptor_, buffer.data(), buffer.size(), 0)) > 0;) {
      received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    // Does not wait: 0 means that the server has closed its side, -1 that the connection is open
    // but silent.
    closedByServer_ = ::recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT) == 0;
    return received;
  }

  bool closedByServer() const { return closedByServer_; }

  /// Whether the text holds a whole answer, by its length.
  static bool isWhole(const std::string& text) {
    const auto headEnd = text.find("\r\n\r\n");
    const auto length = text.find("Content-Length: ");
    if (headEnd == std::string::npos || length == std::string::npos) return false;
    // 16 is the length of the header's name with its colon and space; stoul stops at the line's
    // end. The body starts 4 characters after headEnd, so a head ending at 100 with a length of 20
    // is whole from 124 characters on.
    const auto bodyLength = std::stoul(text.substr(length + 16));
    return text.size() >= headEnd + 4 + bodyLength;
  }

  // MSG_NOSIGNAL keeps a connection that the server has closed from ending the test process with
  // SIGPIPE.
  void send(std::string_view text) { ::send(descriptor_, text.data(), text.size(), MSG_NOSIGNAL); }

 private:
  int descriptor_;
  bool connected_ = false;
  // Meaningful only after readAll, which sets it.
  bool closedByServer_ = false;
};

std::string noticeBoardRequest() {
  // HTTP/1.1 keeps the connection open after the answer, which the idle test relies on.
  return "POST /anno HTTP/1.1\r\nHost: vaxo\r\nContent-Length: 0\r\n\r\n";
}

class ServerLockout : public ServerTest {
 protected:
  const Fields account{{"uname", "wanderer1"}, {"pw", "hunter2hunter2"}};

  Json logIn(const std::string& password, const std::string& name = "wanderer1") {
    return post("/dev/login", {{"uname", name}, {"pw", password}});
  }
};

TEST_F(ServerLockout, WrongPasswordsAreSlowedDownForTheAccountAndTheAddress) {
  post("/dev/register", account);
  // The clock does not move during the guesses, so all five expire at the same moment, 60 seconds
  // later.
  for (int guess = 0; guess < 5; ++guess) {
    EXPECT_EQ(logIn("guess" + std::to_string(guess) + "guess").at("error"), "账号或密码错误");
  }
  // Even the right password waits until the first guess is a minute old.
  EXPECT_EQ(logIn("hunter2hunter2").at("error"), kTooManyGuesses);
  EXPECT_EQ(logIn("hunter2hunter2", "WANDERER1").at("error"), kTooManyGuesses);
  // At 59 seconds the wait still holds, and one second more ends it.
  pass(59);
  EXPECT_EQ(logIn("hunter2hunter2").at("error"), kTooManyGuesses);
  pass(1);
  EXPECT_TRUE(logIn("hunter2hunter2").contains("uid"));

  // Guesses at many accounts from one address count against the address.
  pass(60);
  // One guess for each name keeps every account below its own limit, so only the shared address
  // can block wanderer1 afterwards.
  for (int account = 0; account < 5; ++account) {
    logIn("hunter2hunter2", "nobody" + std::to_string(account) + "here");
  }
  EXPECT_EQ(logIn("hunter2hunter2").at("error"), kTooManyGuesses);
  pass(60);
  EXPECT_TRUE(logIn("hunter2hunter2").contains("uid"));
}

TEST_F(ServerLockout, OthersAreAnsweredWhileAPasswordIsChecked) {
  // Passwords hashed at the real cost, as a player's server does.
  LocalServer real({.res = programFolder() / "res", .seed = 1});
  httplib::Client registering("127.0.0.1", real.port());
  ASSERT_TRUE(registering.Post("/dev/register", httplib::Params(account.begin(), account.end())));

  // Written by the login thread and read by this one without a lock.
  std::atomic<bool> loggedIn = false;
  std::thread login([&] {
    httplib::Client client("127.0.0.1", real.port());
    client.Post("/dev/login", httplib::Params{{"uname", "wanderer1"}, {"pw", "hunter2hunter2"}});
    loggedIn = true;
  });
  httplib::Client other("127.0.0.1", real.port());
  int answeredMeanwhile = 0;
  while (!loggedIn) {
    // The flag is read again after the answer, so a notice that was held up until the login ended
    // does not count.
    if (other.Post("/anno") && !loggedIn) ++answeredMeanwhile;
  }
  // Joined before the thread object is destroyed, which would otherwise end the program.
  login.join();
  // A few notices may be answered before the login reaches the server, so a single one would prove
  // little.
  EXPECT_GE(answeredMeanwhile, 5);
}

TEST_F(ServerLockout, IdleConnectionsAreClosed) {
  LocalServer quick({.res = programFolder() / "res", .idleLimit = std::chrono::milliseconds(100)});
  Socket idle("127.0.0.1", quick.port());
  // Waits far longer than the limit of 100 ms, but returns as soon as the server closes.
  idle.readAll(std::chrono::milliseconds(900));
  EXPECT_TRUE(idle.closedByServer());

  Socket used("127.0.0.1", quick.port());
  used.send(noticeBoardRequest());
  EXPECT_THAT(used.readAll(std::chrono::milliseconds(900)), testing::StartsWith("HTTP/1.1 200"));
  // The first read returned with the whole answer; this one starts empty and waits for the close
  // that follows a used connection falling idle.
  used.readAll(std::chrono::milliseconds(900));
  EXPECT_TRUE(used.closedByServer());
}

TEST_F(ServerLockout, SocketsHeldOpenFromOneAddressLeaveOthersAnswered) {
  // Pointers, because a Socket can be neither copied nor moved. All stay open until the test ends.
  std::vector<std::unique_ptr<Socket>> held;
  for (int count = 0; count < 300; ++count) {
    held.push_back(std::make_unique<Socket>("127.0.0.1", server->port()));
    ASSERT_TRUE(held.back()->connected());
  }
  for (int player = 0; player < 3; ++player) {
    // Another loopback address, so that the server counts this client apart from the 300 silent
    // connections, which are still open.
    Socket other("127.0.0.2", server->port());
    other.send(noticeBoardRequest());
    EXPECT_THAT(other.readAll(std::chrono::milliseconds(1000)),
                testing::StartsWith("HTTP/1.1 200"));
  }
}

}  // namespace
}  // namespace vaxo::server
