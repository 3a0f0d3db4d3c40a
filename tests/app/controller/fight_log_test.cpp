/*
 * Checks how a fight answer turns into the lines a player reads. Each test writes a short list of
 * events in which upper-case words name the fighters; the fixture swaps those for full records and
 * parses the whole as a server's answer. The fight is then walked step by step: stepAt merges
 * events that belong together, narrate words the step as markup, parseMarkup reduces that to plain
 * text, and takesTheTick tells where the fight pauses. Further tests cover the size of a step,
 * names that contain markup and the limits of the cooldown.
 */
#include "app/controller/fight_log.h"

#include <gmock/gmock.h>

#include "app/model/qz_manager.h"
#include "engine/core/resources.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

/// Stands in the scripts below for a fighter's record.
const std::pair<std::string, std::string> kCast[] = {
    {"ROLE", R"({"side":0,"positionIdx":0,"name":"阿力"})"},
    {"PET", R"({"side":0,"positionIdx":1,"name":"虎崽","level":9})"},
    {"BOAR", R"({"side":1,"positionIdx":0,"name":"野猪","tol_hp":500.0,"level":"24"})"},
    {"WOLF", R"({"side":1,"positionIdx":1,"name":"灰狼"})"}};

class FightLogTest : public testing::Test {
 protected:
  // Every occurrence of a cast name is replaced, even inside quotes, so an event must not use
  // ROLE, PET, BOAR or WOLF in another sense.
  static FightScript script(std::string events) {
    for (const auto& [name, record] : kCast) {
      // The search starts again from the front after each replacement. It ends because no record
      // contains an upper-case cast name.
      for (auto at = events.find(name); at != events.npos; at = events.find(name)) {
        events.replace(at, name.size(), record);
      }
    }
    return readFightAnswer(Json::parse(R"({"fd":[)" + events + "]}").value()).value().fd;
  }

  /// The lines as a player reads them, with "-" wherever the fight waits for the next tick.
  Lines told(const std::string& events, FightType type = FightType::NORMAL) const {
    const FightScript fight = script(events);
    Lines lines;
    for (std::size_t next = 0; next < fight.size();) {
      const FightStep step = stepAt(fight, next);
      // The walk moves by whole steps, so a step must hold at least one event or the loop would
      // never end.
      next += step.size();
      for (const RichMarkup& line : narrate(step, type, qz)) {
        std::string& text = lines.emplace_back();
        for (const RichRun& run : parseMarkup(line)) text += run.text;
      }
      // The pause follows all lines of a step, so merged events share one: the joined cri and miss
      // below end in a single "-".
      if (takesTheTick(step)) lines.emplace_back("-");
    }
    return lines;
  }

  Resources resources{Resources::defaultRoot()};
  QZManager qz;
};

TEST_F(FightLogTest, EachScriptIsToldInItsLinesAndSteps) {
  // An enemy's number is its positionIdx plus one, so BOAR at 0 reads 敌方1 and WOLF at 1 reads 敌方2;
  // the NORMALBOSS row expects the name 野猪 instead. The event "dance" adds neither a line nor a
  // pause, and skill 7 keeps its line but with an empty skill name.
  const struct {
    std::string events;
    Lines lines;
    FightType type = FightType::NORMAL;
  } cases[] = {
      {R"({"fe":"init","data":[ROLE,BOAR]},
          {"fe":"cri","rou":1,"att":ROLE,"def":BOAR,"dam":"12","np":1},
          {"fe":"miss","rou":1,"att":BOAR,"def":PET,"dam":7}, {"fe":"win"})",
       {"[发现正在游荡的野兽]", "“师傅！大师兄！三师弟！白龙马！有妖怪！”",
        "您遇到了 [野猪] [血量]：500 [等级]：24", "[1][阿力] 攻击了 [敌方1] 造成伤害 [12]!克制!",
        "-", "[1][敌方1] 攻击 [虎崽] 时脚底一滑被 [虎崽] 轻松避开!闪避!", "-", "战斗胜利"}},
      {R"({"fe":"cri","rou":2,"att":ROLE,"def":BOAR,"dam":5,"follow":true},
          {"fe":"miss","rou":2,"att":PET,"def":BOAR,"follow":true})",
       {"[2][阿力][虎崽] 对 [野猪] 发起一次 [合击]", "[2][阿力] 攻击了 [野猪] 并造成伤害 [5]!暴击!",
        "[2][虎崽] 攻击 [野猪] 时脚底一滑被[野猪]轻松避开！!闪避!", "-"},
       FightType::NORMALBOSS},
      {R"({"fe":"cri","rou":3,"att":ROLE,"def":BOAR,"dam":5,"np":2,"mutil":true,"wepn":"bow"},
          {"fe":"miss","rou":3,"att":ROLE,"def":WOLF,"mutil":true})",
       {"[3][阿力] 使用 [弓箭] 攻击了 [敌方1][敌方2][群攻]",
        "[3][阿力] 群体攻击了 [敌方1] 并造成伤害 [5]!克制!!暴击!",
        "[3][阿力] 攻击 [敌方2] 时脚底一滑被[敌方2]轻松避开!闪避!", "-"}},
      {R"({"fe":"skill","rou":1,"att":PET,"def":BOAR,"qzid":"50010","lv":99},
          {"fe":"skill","rou":2,"att":PET,"def":BOAR,"qzid":50004},
          {"fe":"skill","rou":2,"att":PET,"def":WOLF,"qzid":50004},
          {"fe":"skill","rou":3,"att":PET,"def":BOAR,"qzid":50037},
          {"fe":"skill","rou":3,"att":PET,"def":WOLF,"qzid":50037},
          {"fe":"skill","rou":4,"att":PET,"def":WOLF,"qzid":7})",
       {"[1][虎崽] 对 [敌方1] 使用了技能 [嗜血]", "[1][虎崽]造成伤害164%， 吸取生命57%", "-",
        "[2][虎崽] 对 [全体] 使用了技能 [风刃]", "[2][全体]受到伤害55%", "-",
        "[3][虎崽] 对 [敌方全体] 使用了技能 [焚天烈焰]", "[3][虎崽] 对 [敌方全体]造成伤害100%", "-",
        "[4][虎崽] 对 [敌方2] 使用了技能 ", "-"}},
      {R"({"fe":"effect","rou":1,"att":ROLE,"name":"责罚"},
          {"fe":"reflect","rou":1,"att":ROLE,"def":BOAR,"dam":3},
          {"fe":"cure","rou":1,"att":PET,"val":8}, {"fe":"dance"},
          {"fe":"dead","rou":1,"def":BOAR}, {"fe":"sw","on":PET})",
       {"[1][阿力]套装效果启动：[责罚]", "[1][套装增益Buff将持续整场战斗]",
        "[1][阿力][伤害反弹(套装效果：责罚)]给野猪[3]",
        "[1][虎崽] 瞄了路过的奶妈一眼，获得恢复 [+8]",
        "[1][敌方1] ：\"我想起那天夕阳下的奔跑，那是我逝去的青春！\"", "[1][敌方1] 被击败了！",
        "[error][虎崽]闪亮登场：“欺我小弟者，虽丑必诛！”（等级：9）", "-"}},
      {R"({"fe":"win","rou":9,"re":"over"}, {"fe":"win","rou":9,"re":"hpcom"})",
       {"战斗胜利", "[9]PK战斗回合达到上限，你的人物生命百分比高于对手，挑战成功...", "战斗胜利"}},
      {R"({"fe":"lost","rou":9,"re":"over"})",
       {"[9]战斗回合达到上限，你未能击败对手...", "战斗失败", "——百人道场全体阵亡——"},
       FightType::k100P},
  };
  for (const auto& [events, lines, type] : cases) EXPECT_EQ(told(events, type), lines);
}

// Of four joined attacks the first three form one step, the fourth starts its own, and so does the
// empty event. An attack marked follow doesn't merge with those marked mutil, so joined, sweep,
// sweep splits into 1 and 2.
TEST_F(FightLogTest, AStepMergesAtMostThreeEventsOfOneKind) {
  const auto sizes = [](const std::string& events) {
    const FightScript fight = script(events);
    std::vector<std::size_t> counts;
    // The body pushes a count before this increment runs, so back() has a value to read.
    for (std::size_t next = 0; next < fight.size(); next += counts.back()) {
      counts.push_back(stepAt(fight, next).size());
    }
    return counts;
  };
  const std::string joined = R"({"fe":"att","att":ROLE,"def":BOAR,"follow":true},)";
  const std::string sweep = R"({"fe":"att","att":ROLE,"def":WOLF,"mutil":true},)";

  EXPECT_THAT(sizes(joined + joined + joined + joined + "{}"), ElementsAre(3, 1, 1));
  EXPECT_THAT(sizes(joined + R"({"fe":"att","def":WOLF,"follow":true})"), ElementsAre(1, 1));
  EXPECT_THAT(sizes(joined + sweep + sweep + R"({"fe":"att","att":PET,"mutil":true})"),
              ElementsAre(1, 2, 1));
}

TEST_F(FightLogTest, ANameCannotWriteMarkup) {
  // The told lines have already been through parseMarkup, so tags that were taken as markup would
  // be missing from them. Finding the name whole shows that it travelled as text.
  const std::string name = "[/fontColor][image=a.png][/image]%%";
  const std::string rival = R"({"side":1,"positionIdx":0,"name":")" + name + R"("})";
  const Lines lines = told(R"({"fe":"init","data":[)" + rival + R"(]}, {"fe":"reflect","def":)" +
                               rival + R"(}, {"fe":"sw","on":)" + rival + "}",
                           FightType::PK);
  for (const int line : {2, 3, 4}) EXPECT_THAT(lines.at(line), testing::HasSubstr(name));
}

TEST_F(FightLogTest, TheCooldownIsRoundedUpAndBounded) {
  // 0.2 rounds up to 1 and is then lifted to the floor of 3, 7.1 becomes 8, a list instead of a
  // number gives 3, and 1e300 stops at 3600.
  const std::pair<std::string, int> cases[] = {{"0.2", 3}, {"7.1", 8}, {"[]", 3}, {"1e300", 3600}};
  for (const auto& [sent, seconds] : cases) {
    EXPECT_EQ(script(R"({"fe":"win","cd":)" + sent + "}").front().cd, seconds) << sent;
  }
}

}  // namespace
}  // namespace vaxo
