/*
 * Checks the text protocol that drives the game, and the command lines of the two built programs.
 * The protocol tests start a game in this process, pass JSON lines to runCommand and compare its
 * answers with what the driver or the widgets themselves report. The program tests go through
 * runProgram, which runs a shell command and gives back its exit code and output.
 */
#include <cstdio>

#include <fmt/core.h>
#include <sys/wait.h>

#include "app/ui/msg_box.h"
#include "driver/commands.h"
#include "engine/widgets/list_view.h"
#include "support/journey.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Outcome {
  int exitCode = 0;
  std::string output;
};

/// Runs a shell command in the folder of the built programs.
Outcome runProgram(const std::string& command) {
  const std::string folder = Resources::defaultRoot().parent_path();
  FILE* pipe = popen(fmt::format("cd '{}' && {}", folder, command).c_str(), "r");
  Outcome outcome;
  // The byte is kept as an int so that EOF differs from a byte of value 255. Reading up to the end
  // before pclose keeps the program from blocking on a full pipe.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A program ended by a signal has no exit code; -1 differs from the 0 and 2 that the tests
  // expect.
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

using DriverProtocol = Journey;

TEST_F(DriverProtocol, ReadsTheScreenAndTapsThroughWhateverCoversATarget) {
  Driver& game = start();
  game.wait(1);
  Stage::current().clear();
  showMessage("下").setBtnStr("甲");
  showMessage("上").setBtnStr("乙");

  const Json nodes = (*Json::parse(runCommand(game, R"({"do":"screen"})")))["nodes"];
  std::vector<std::string> texts;
  for (const Json& node : nodes.items()) {
    if (node["name"].text() == "Btn_Confirm") texts.push_back(*node["text"].text());
    EXPECT_EQ(node["rect"].size(), 4u);
  }
  EXPECT_THAT(texts, testing::ElementsAre("甲", "乙"));

  // The button 甲 belongs to the lower box, but the tap lands on the box that covers it. The
  // command still answers ok, while 上 closes and 下 stays.
  EXPECT_EQ(runCommand(game, R"({"do":"tap","text":"甲","in":"msg_box"})"), R"({"ok":true})");
  EXPECT_TRUE(game.has(byText("下")));
  EXPECT_FALSE(game.has(byText("上")));
  EXPECT_THAT(runCommand(game, R"({"do":"native"})"), HasSubstr(R"("target":"audio")"));
}

TEST_F(DriverProtocol, ShowsAndTapsOnlyWhatAListsClipLeaves) {
  Driver& game = start();
  game.wait(1);
  Stage::current().clear();
  // Rows of 100 points in a list 230 high: the third shows its top 30 points, the fourth nothing.
  auto& list = runningScene().add<ListView>(Rect{100, 300, 200, 230}, ScrollDirection::kVertical);
  for (int row = 1; row <= 4; ++row) {
    auto item = std::make_unique<Node>();
    item->setName(fmt::format("Row_{}", row));
    item->setSize({200, 100});
    list.addItem(std::move(item));
  }
  std::vector<int> tapped;
  list.itemTapped.connect(list, [&](int index, Vec2) { tapped.push_back(index); });

  std::map<std::string, std::string> rects;
  for (const Json& node : (*Json::parse(runCommand(game, R"({"do":"screen"})")))["nodes"].items()) {
    rects[*node["name"].text()] = node["rect"].dump();
  }
  // Heights count from the bottom, so the list reaches from 300 to 530. Row_2 lies at 330 to 430;
  // Row_3 would lie at 230 to 330 and is cut to 300 to 330, and Row_4 ends at 230, below the list.
  EXPECT_EQ(rects["Row_2"], "[100,330,200,100]");
  EXPECT_EQ(rects["Row_3"], "[100,300,200,30]");
  EXPECT_FALSE(rects.contains("Row_4"));

  EXPECT_EQ(runCommand(game, R"({"do":"tap","name":"Row_3"})"), R"({"ok":true})");
  EXPECT_THAT(runCommand(game, R"({"do":"tap","name":"Row_4"})"), HasSubstr(R"("ok":false)"));
  // Indices start at 0, so Row_3 reports 2. The refused tap on Row_4 has added nothing.
  EXPECT_THAT(tapped, testing::ElementsAre(2));
}

TEST_F(DriverProtocol, AnswersEveryBadCommandWithAnError) {
  Driver& game = start();
  for (const char* line :
       {"nonsense", "[]", R"({"do":"fly"})", R"({"do":"wait"})", R"({"do":"wait","seconds":-1})",
        R"({"do":"tap"})", R"({"do":"tap","name":"absent"})", R"({"do":"drag","from":[1]})",
        R"({"do":"event","name":"x"})", R"({"do":"shot","path":"/proc/none/x.png"})"}) {
    EXPECT_THAT(runCommand(game, line), HasSubstr(R"({"ok":false,"error":)")) << line;
  }
}

TEST(DriverProgram, PrintsOnlyItsAnswersAndEndsWithItsInput) {
  const TempFolder home;
  // The doubled braces are fmt's escape for single ones, and printf turns \n into line ends.
  // Errors go to /dev/null, so the output compared below is standard output alone.
  const Outcome outcome = runProgram(fmt::format(
      R"(printf '{{"do":"wait","seconds":1}}\n{{"do":"hold"}}\n' | ./vaxo-drive --home {} 2>/dev/null)",
      home.path().string()));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, "{\"ok\":true}\n{\"ok\":true}\n");
}

TEST(ClientProgram, GivesOneLineForABadFlag) {
  for (const std::string flag : {"--fly", "--login nowhere", "--login a:99999", "--size 9x1"}) {
    const Outcome outcome = runProgram("./vaxo " + flag + " 2>&1");
    EXPECT_EQ(outcome.exitCode, 2) << flag;
    EXPECT_THAT(outcome.output, MatchesRegex("vaxo: [^\n]+\n"));
  }
}

}  // namespace
}  // namespace vaxo
