/*
 * Reads a tutorial step's dialogue from a JSON table and picks speaker, text and voice for each
 * line. The table is looked up by the tutorial's name and then by step.
 */
#include "app/ui/guide_info.h"

#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"

namespace vaxo {
namespace {

// Any look other than these two gets the "girl_" variant.
bool isMale(int roleLook) { return roleLook == 900 || roleLook == 902; }

Speaker speakerOf(const Json& line) {
  // A missing type becomes 0, which like any unlisted value ends up as the light king.
  const auto speaker = static_cast<Speaker>(line["type_"].toInt().value_or(0));
  const bool onTheLeft = speaker == Speaker::kPlayer || speaker == Speaker::kDarkKing;
  return onTheLeft ? speaker : Speaker::kLightKing;
}

}  // namespace

std::string guideKindName(GuideKind kind) {
  // clang-format off
  switch (kind) {
    case GuideKind::kNewUser:      return "newuser";
    case GuideKind::kArena:        return "pvp";
    case GuideKind::kSmelt:        return "smelt";
    case GuideKind::kLuckCard:     return "luckCard";
    case GuideKind::kCreatePlayer: return "creatPlayer";
  }
  // clang-format on
  return {};
}

std::vector<GuideLine> guideLines(GuideKind kind, std::string_view step, int roleLook) {
  const auto table = Resources::current().readJson("db/GuidInfo.json");
  if (!table) throw ProgrammingError("can not load GuidInfo!");

  return readList((*table)[guideKindName(kind)][step], [&](const Json& line) {
    const Speaker speaker = speakerOf(line);
    const Json variant = line[isMale(roleLook) ? "boy_" : "girl_"];
    // Only the player's lines vary with the look; without a variant, the texts come from the line
    // itself.
    const Json& spoken = speaker == Speaker::kPlayer && variant.present() ? variant : line;
    return GuideLine{speaker, spoken["info_"].text().value_or(""),
                     spoken["music_"].text().value_or("")};
  });
}

}  // namespace vaxo
