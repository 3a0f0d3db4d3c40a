/*
 * Turns the server's JSON for listed families, rankings and members into plain structs, and folds
 * later answers into a skill entry that already exists. Some missing fields get a fallback and
 * others stay absent, so a caller can tell an unsent value from a zero.
 */
#include "app/pages/family/family_entries.h"

namespace vaxo {

FamilyListEntry FamilyListEntry::read(const Json& json) {
  return {.fid = json["fid"].text(),
          .name = json["name"].text(),
          .num = json["num"].toInt().value_or(1),
          .lv = json["lv"].toInt().value_or(1),
          .cval = json["cval"].integer().value_or(0),
          .anno = json["anno"].text()};
}

FamilyRankEntry FamilyRankEntry::read(const Json& json) {
  return {.fid = json["fid"].text(),
          .name = json["name"].text(),
          .lv = json["lv"].toInt().value_or(1),
          .honor = json["honor"].integer(),
          .members = json["members"].integer(),
          .money = json["money"].integer()};
}

FamilyMemberEntry FamilyMemberEntry::read(const Json& json) {
  const Json right = json["right"];
  // readFamilyRight() would make a plain member of a missing right, so it is asked only when there
  // is a text.
  return {.rid = json["rid"].text(),
          .name = json["name"].text(),
          .right = right.isText() ? std::optional(readFamilyRight(right)) : std::nullopt,
          .familylv = json["familylv"].toInt().value_or(1),
          .donate = json["donate"].integer().value_or(0)};
}

void FamilySkillEntry::merge(const Json& answer) {
  // A value that the answer lacks leaves the field alone: an entry at lv 3 that merges an answer
  // with only next keeps its 3.
  const auto take = [](auto& field, std::optional<std::decay_t<decltype(*field)>> value) {
    if (value) field = value;
  };
  take(lv, answer["lv"].toInt());
  take(next, answer["next"].integer());
  take(cur, answer["cur"].number());
  take(my, answer["my"].number());
  take(effectlv, answer["effectlv"].toInt());
}

}  // namespace vaxo
