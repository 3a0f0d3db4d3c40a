// The welfare page and the timed gift against a server that answers as each test says.

#include <optional>

#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr double kNoticeSeconds = 6;

class WelfareAnswers : public ScriptedSession {
 protected:
  WelfareAnswers() { enter(); }

  void settle() { game.wait(0.2); }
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

}  // namespace
}  // namespace vaxo
