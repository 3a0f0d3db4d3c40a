// The welfare page and the timed gift against a server that answers as each test says.

#include <array>
#include <optional>

#include "app/pages/activities/timed_gift_page.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

constexpr double kNoticeSeconds = 6;

class WelfareAnswers : public ScriptedSession {
 protected:
  WelfareAnswers() { enter(); }

  void settle() { game.wait(0.2); }

  /// The texts of the notices on the screen that begin with `start`, top line first.
  std::vector<std::string> noticesStartingWith(std::string_view start) const {
    std::vector<std::string> texts;
    for (const ScreenNode& node : game.findAll(Selector())) {
      if (node.text && node.text->starts_with(start)) texts.push_back(*node.text);
    }
    return texts;
  }
};

TEST_F(WelfareAnswers, AGiftCodeOfOtherThanSixBytesIsRefusedAndNeverCut) {
  peer.answer("/role/dailytask/tasks", R"({"first_tasks": [], "second_tasks": []})");
  peer.answer("/cdk/exc", R"({"result": []})");
  routes::openGiftPage();
  settle();

  const struct {
    const char* typed;
    std::optional<std::string> sent;
  } cases[] = {
      {"abc12", std::nullopt},
      {"abc123", "ABC123"},
      {"abc1234", std::nullopt},
      // Two Chinese characters are six bytes.
      {"礼包", "礼包"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    game.wait(kNoticeSeconds);
    game.type("TextField_CDK", c.typed);
    game.tap("Btn_Exchange");
    settle();
    EXPECT_EQ(game.shows("CDK长度不正确！"), !c.sent);
    const auto asked = this->asked({"/cdk/exc"});
    if (!c.sent) {
      EXPECT_THAT(asked, IsEmpty());
    } else {
      EXPECT_THAT(asked, ElementsAre(StartsWith("/cdk/exc cdk=" + *c.sent + " ")));
    }
  }
}

// Cell i shows entry i of the list, and what no cell shows is not announced either.
TEST_F(WelfareAnswers, EachTimedGiftCellShowsTheEntryOfItsPlace) {
  const struct {
    const char* list;
    std::array<const char*, 3> cells;  // each cell's name, or "" while it is hidden
    std::vector<std::string> announced;
  } cases[] = {
      {R"([{"QZID": 30200, "COUNT": 2}, {"COUNT": 9}, {"QZID": 30001, "COUNT": 3}])",
       {"火种", "", "强化灵石"},
       {"你获得火种X2", "你获得强化灵石X3"}},
      {R"([{"COUNT": 9}, {"QZID": 30200, "COUNT": 2}, {"QZID": 30001, "COUNT": 3},
           {"QZID": 30308, "COUNT": 4}])",
       {"", "火种", "强化灵石"},
       {"你获得火种X2", "你获得强化灵石X3"}},
      {R"([{"QZID": 30200, "COUNT": 2}, {"QZID": 1, "COUNT": 5}, {"QZID": 30001, "COUNT": 3},
           {"QZID": 30308, "COUNT": 4}])",
       {"火种", "unknow", "强化灵石"},
       {"你获得火种X2", "你获得unknowX5", "你获得强化灵石X3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    game.wait(kNoticeSeconds);
    peer.answer("/timegift", fmt::format(R"({{"list": {}, "time": 1700000000}})", c.list));
    openDailyTimeGift(/*start=*/false);
    settle();
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      const auto name = fmt::format("tx_Gift_0{}_Name_zebtxwd", i + 1);
      EXPECT_EQ(game.has(name) ? game.textOf(name) : "", c.cells[i]) << name;
    }

    peer.answer("/timegift", "[]");
    game.tap("Btn_Get");
    settle();
    std::vector<std::string> announced = c.announced;
    announced.insert(announced.end(),
                     {"你获得每日任务成功刷新", "你获得快战次数X1", "你获得全体战宠恢复"});
    EXPECT_THAT(noticesStartingWith("你获得"), ElementsAreArray(announced));
    game.tap(Selector("Btn_Back").in("dailytimegift_page"));
    settle();
  }
}

}  // namespace
}  // namespace vaxo
