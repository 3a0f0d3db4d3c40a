/*
 * Runs a second client as a child process and steers it by lines of JSON: commands go into its
 * standard input through a pipe, and answers come back through a FIFO in a temporary folder. The
 * public methods build the fields of a command and leave the exchange to run, which waits for one
 * answer per command.
 */
#include "journeys/other_client.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"

namespace vaxo {

// The order matters. Opening a FIFO blocks until its other end is opened too, so it must exist
// before the child starts, and the child must be running before the answers are opened here.
OtherClient::OtherClient(int port) {
  const auto answers = folder_.path() / "answers";
  mkfifo(answers.c_str(), S_IRUSR | S_IWUSR);
  // The child gets the present time of this process's clock, so both clients start from the same
  // moment.
  const auto command = fmt::format(
      "'{}/vaxo-drive' --home '{}/home' --login 127.0.0.1:{} --time {} > '{}' 2>/dev/null",
      Resources::defaultRoot().parent_path().string(), folder_.path().string(), port,
      Clock::current().now(), answers.string());
  commands_ = popen(command.c_str(), "w");
  answers_.open(answers);
}

// Closing the pipe ends the child's input, and pclose waits for it to exit. The folder is a member
// and is removed after that.
OtherClient::~OtherClient() { pclose(commands_); }

void OtherClient::wait(double seconds) { run("wait", fmt::format(R"("seconds":{})", seconds)); }

void OtherClient::tap(std::string_view name) {
  run("tap", fmt::format(R"("name":{})", Json::quote(name)));
}

void OtherClient::tapText(std::string_view text) {
  run("tap", fmt::format(R"("text":{})", Json::quote(text)));
}

void OtherClient::type(std::string_view name, std::string_view value) {
  run("type", fmt::format(R"("name":{},"value":{})", Json::quote(name), Json::quote(value)));
}

std::string OtherClient::screen() { return run("screen"); }

void OtherClient::say(std::string_view text, double pause) {
  type("input_Dialogue", text);
  tap("Btn_Send");
  wait(pause);
}

void OtherClient::enterGame(const std::string& serverName) {
  wait(1);
  tap("Btn_Back_to_HandBookPage");
  run("tap", R"("tag":30128)");
  // The box doesn't come up in every case, and a tap on a missing button would throw.
  if (screen().find("msg_box") != std::string::npos) tap("Btn_Confirm");
  wait(1);
  tapText(serverName);
  tap("Btn_Login");
  wait(3);
  // The prompt to sign in. A new role has earned no gains yet.
  run("tap", R"("name":"Btn_Back","in":"giftintro_page")");
}

// Fields are JSON members without braces, as in {"do":"tap","name":"Btn_Send"}. Without the flush
// the command could stay in the buffer while getline waits for its answer. If the child has ended,
// the answer is empty and this throws as well.
std::string OtherClient::run(std::string_view action, const std::string& fields) {
  fmt::print(commands_, "{{\"do\":\"{}\"{}{}}}\n", action, fields.empty() ? "" : ",", fields);
  std::fflush(commands_);
  std::string answer;
  std::getline(answers_, answer);
  if (!answer.starts_with(R"({"ok":true)")) throw DriverError("the other client: " + answer);
  return answer;
}

}  // namespace vaxo
