// Any JSON as the answer to a fight, which is cut into steps and narrated, and as the report of a
// family's fight.

#include <algorithm>

#include "app/controller/fight_log.h"
#include "app/model/qz_manager.h"
#include "app/pages/family/family_fight_report.h"
#include "fuzz/fuzzer.h"

namespace vaxo::fuzz {
namespace {

void checkLine(const RichMarkup& line) {
  for (const RichRun& run : parseMarkup(line)) {
    require(run.image.empty() || Resources::current().resolve(run.image),
            "the log shows only pictures that exist");
    require(run.style.font.empty(), "a fighter's name chooses no font");
  }
}

/// The two sides as the report page shows them: best killers first, with shares of the damage.
void readReport(const Json& answer) {
  FamilyFightReport report = FamilyFightReport::read(answer);
  for (FamilyFightSide* side : {&report.win, &report.lost}) {
    sortByKills(side->memberdata);
    require(
        std::ranges::is_sorted(side->memberdata, std::ranges::greater{}, &FamilyMemberResult::kill),
        "the best killers come first");
    const std::int64_t total = totalDamage(side->memberdata);
    for (const FamilyMemberResult& member : side->memberdata) {
      const std::string share = damageShare(member.damge, total);
      require(share.find_first_of("ni") == std::string::npos, "a share is a number");
    }
  }
}

}  // namespace

void run(std::string_view input) {
  static const Resources resources;
  static const QZManager qz;
  const Json answer = Json::parse(input).value_or(Json());
  readReport(answer);
  const auto fight = readFightAnswer(answer);
  if (!fight) return;

  constexpr int kTypes = static_cast<int>(FightType::BRIGHTSHADOW) + 1;
  const auto type = static_cast<FightType>(input.size() % kTypes);
  for (std::size_t next = 0; next < fight->fd.size();) {
    const FightStep step = stepAt(fight->fd, next);
    next += step.size();
    require(!step.empty() && next <= fight->fd.size(), "each step moves on within the script");
    require(step.front().cd > 0, "fights never follow each other without a rest");
    takesTheTick(step);
    for (const RichMarkup& line : narrate(step, type, qz)) checkLine(line);
    checkLine(restingLine(step.front().cd));
  }
}

}  // namespace vaxo::fuzz
