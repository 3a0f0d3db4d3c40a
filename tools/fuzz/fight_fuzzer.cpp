// Any JSON as the answer to a fight, which is cut into steps and narrated.

#include "app/controller/fight_log.h"
#include "app/model/qz_manager.h"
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

}  // namespace

void run(std::string_view input) {
  static const Resources resources;
  static const QZManager qz;
  const auto fight = readFightAnswer(Json::parse(input).value_or(Json()));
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
