/*
 * Turns the server's JSON on manors and family fights into plain structs and names the manors. The
 * two read functions pass list elements to readManor and readGroup, and fields that are absent get
 * defaults here, so pages need not check for them. Ids and some names stay optional instead, which
 * keeps "not given" apart from an empty text.
 */
#include "app/pages/family/contest_answers.h"

namespace vaxo {
namespace {

ManorEntry readManor(const Json& json) {
  return {.manor = readManorKind(json["manor"]),
          .fid = json["fid"].text(),
          .name = json["name"].text(),
          .lv = json["lv"].toInt().value_or(1),
          .battle = json["battle"].text().value_or(""),
          .fightfamily = json["fightfamily"].text().value_or("")};
}

// A group without a battletype counts as fought. index is not read from the JSON and stays 0 here.
FamilyFightEntry readGroup(const Json& json) {
  FamilyFightEntry group{.pvpid = json["pvpid"].text(),
                         .battletype = json["battletype"].text().value_or("over")};
  for (const Json& family : json["familys"].items()) {
    group.familys.push_back({.name = family["name"].text().value_or(""),
                             .win = family["win"].flag(),
                             .familylv = family["familylv"].toInt().value_or(1)});
  }
  return group;
}

}  // namespace

FamilyManorAnswer FamilyManorAnswer::read(const Json& json) {
  return {.manorbattle = json["manorbattle"].text().value_or("start"),
          .fightfamily = json["fightfamily"].text().value_or(""),
          .fightsetting = FamilyFightSetting::read(json["fightsetting"]),
          .manors = readList(json["manors"], readManor)};
}

// The line-up is read from the whole answer, not from a nested object as in FamilyManorAnswer.
FamilyBattleAnswer FamilyBattleAnswer::read(const Json& json) {
  return {.fights = readList(json["fights"], readGroup),
          .pvpbattle = json["pvpbattle"].integer().value_or(0),
          .pvpbonus = json["pvpbonus"].number().value_or(0),
          .fightfamily = json["fightfamily"].text().value_or(""),
          .setting = FamilyFightSetting::read(json)};
}

std::string_view manorName(ManorKind manor) {
  // clang-format off
  switch (manor) {
    case ManorKind::kWind:  return "风之庄园";
    case ManorKind::kFire:  return "火之庄园";
    case ManorKind::kOcean: return "海之庄园";
    case ManorKind::kEarth: return "地之庄园";
    // With no default label, compilers that check enum switches can point out a manor added later
    // without a name.
    case ManorKind::kNone:  break;
  }
  // clang-format on
  return "";
}

}  // namespace vaxo
