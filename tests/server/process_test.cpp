#include <csignal>
#include <fstream>
#include <list>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

/// The real program, with its error output in a pipe.
class Program {
 public:
  explicit Program(const std::string& flags)
      : output_(popen(fmt::format("echo $$; exec '{}' {} 2>&1",
                                  (programFolder() / "vaxo-server").string(), flags)
                          .c_str(),
                      "r")),
        pid_(std::stoi(readLine())) {}
  Program(const Program&) = delete;
  ~Program() {
    if (output_) end(SIGKILL);
  }

  /// Empty once the program has ended.
  std::string readLine() {
    std::array<char, 512> line{};
    return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
  }

  /// These return the wait status.
  int wait() { return pclose(std::exchange(output_, nullptr)); }
  int end(int signal) {
    kill(pid_, signal);
    return wait();
  }

 private:
  std::FILE* output_;
  pid_t pid_;
};

class ServerProcess : public ServerTest {
 protected:
  /// Starts the program on the fixture's database, and returns its port.
  int launch() {
    stop();
    const auto portFile = folder.path() / "port";
    program.emplace(fmt::format("--port 0 --data '{}' --port-file '{}'", folder.path().string(),
                                portFile.string()));
    EXPECT_THAT(program->readLine(), testing::HasSubstr("listening"));
    int port = 0;
    std::ifstream(portFile) >> port;
    return port;
  }

  std::optional<Program> program;
};

TEST_F(ServerProcess, AKillLosesNoAnsweredAction) {
  const Gamer gamer = newGamer("阿一");
  httplib::Client client("127.0.0.1", launch());
  ASSERT_TRUE(client.Post(
      "/buybag",
      httplib::Params{{"username", gamer.username}, {"token", gamer.token}, {"bag", "1"}}));
  program->end(SIGKILL);

  restart();
  EXPECT_EQ(role(gamer).at("bagslots"), 25);
}

TEST_F(ServerProcess, IdleConnectionsHoldUpNeitherOthersNorTheExit) {
  const int port = launch();
  std::list<httplib::Client> clients;
  for (int i = 0; i < 40; ++i) {
    httplib::Client& client = clients.emplace_back("127.0.0.1", port);
    client.set_keep_alive(true);
    ASSERT_TRUE(client.Post("/anno", httplib::Params{{"ver", "1"}})) << i;
  }
  EXPECT_EQ(program->end(SIGTERM), 0);
}

TEST_F(ServerProcess, ABadStartEndsWithOneLine) {
  for (const std::string& flags :
       {std::string("--colour red"), std::string("--port many"), std::string("--sample nobody"),
        fmt::format("--port {}", server->port())}) {
    Program failing(fmt::format("--data '{}' {}", folder.path().string(), flags));
    const std::string line = failing.readLine();
    ASSERT_THAT(line, testing::Not(testing::HasSubstr("listening")));
    EXPECT_THAT(line, testing::StartsWith("vaxo-server: "));
    EXPECT_EQ(failing.readLine(), "");
    EXPECT_NE(failing.wait(), 0);
  }
}

}  // namespace
}  // namespace vaxo::server
