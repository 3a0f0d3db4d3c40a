/*
 * Builds an equipment piece from a server record and from the template that its QZID names, and
 * turns its attributes into lines of text. The record gives the piece's own numbers, and the
 * template gives what all pieces of its kind share. The constructor looks the template up through
 * the current QZManager, so that has to be in place before a piece is built.
 */
#include "app/model/equipment.h"

#include <span>

#include <fmt/format.h>

#include "app/model/qz_manager.h"
#include "app/model/record_fields.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

constexpr double kPowerPerGodLevel = 100;

// The template's values, such as position, suit and level, are left out here because the
// constructor sets them from the template row.
constexpr RecordField<Equipment> kFields[] = {
    {"quality", &Equipment::quality}, {"strengthlevel", &Equipment::strengthlevel},
    {"glevel", &Equipment::glevel},   {"combateffectiveness", &Equipment::combateffectiveness},
    {"vit", &Equipment::vit},         {"sta", &Equipment::sta},
    {"str", &Equipment::str},         {"spd", &Equipment::spd},
    {"vam", &Equipment::vam},         {"rec", &Equipment::rec},
    {"luk", &Equipment::luk},         {"exic", &Equipment::exic},
    {"excp", &Equipment::excp},       {"exad", &Equipment::exad},
    {"exdr", &Equipment::exdr},       {"exexp", &Equipment::exexp},
};

struct Attribute {
  std::string_view label;
  double Equipment::*value;
};

constexpr Attribute kExtraAttributes[] = {
    {"体力", &Equipment::vit},
    {"腕力", &Equipment::str},
    {"耐力", &Equipment::sta},
    {"敏捷", &Equipment::spd},
};

constexpr Attribute kGodAttributes[] = {
    {"吸血", &Equipment::vam},  {"恢复", &Equipment::rec},      {"幸运", &Equipment::luk},
    {"金钱", &Equipment::exic}, {"暴击伤害", &Equipment::excp}, {"伤害", &Equipment::exad},
    {"减伤", &Equipment::exdr}, {"经验", &Equipment::exexp},
};

// One line for each attribute that isn't 0, in the order of the table, so reordering a table
// reorders the text.
std::vector<std::string> describe(const Equipment& piece, std::span<const Attribute> attributes,
                                  std::string_view unit) {
  std::vector<std::string> lines;
  for (const auto& [label, value] : attributes) {
    if (piece.*value != 0) {
      lines.push_back(fmt::format("{} +{}{}", label, numberText(piece.*value), unit));
    }
  }
  return lines;
}

}  // namespace

Equipment::Equipment(const Json& record) : UserResource(record) {
  readFields(record, kFields, *this);

  // Stands in when the template is unknown. It is a named local because `row` may refer to it
  // until the constructor ends.
  const EquipmentRow unknown;
  const EquipmentRow* found = QZManager::current().getEquipInfo(QZID);
  const EquipmentRow& row = found ? *found : unknown;
  level = row.LEVEL;
  name = row.NAME;
  position = row.POSITION;
  mutilattack = row.MUTILATTACK;
  suit = row.SUIT;

  // Needs the template's level, so it follows the lookup. Level 30, strengthlevel 5 and glevel 2
  // add 30 * 5 + 2 * 100 = 350.
  addedeffectiveness = static_cast<double>(level) * strengthlevel + glevel * kPowerPerGodLevel;
  // The record carries the whole power: 1000 with 350 added leaves a base of 650. Doing this twice
  // would take the added part off twice.
  combateffectiveness -= addedeffectiveness;
}

std::vector<std::string> Equipment::getSpecAttList() const {
  return describe(*this, kExtraAttributes, "");
}

std::vector<std::string> Equipment::getGodAttList() const {
  return describe(*this, kGodAttributes, "%");
}

}  // namespace vaxo
