/*
 * Fills the common fields from a JSON record through a table that pairs each key with a member,
 * and gives a default image path that is empty.
 */
#include "app/model/target.h"

#include "app/model/record_fields.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

constexpr RecordField<Target> kFields[] = {
    {"id", &Target::id},   {"level", &Target::level}, {"name", &Target::name}, {"hp", &Target::hp},
    {"att", &Target::att}, {"def", &Target::def},     {"dex", &Target::dex},
};

}  // namespace

std::string Target::getImage() const {
  log::info("target get image");
  return {};
}

void Target::reloadData(const Json& record) { readFields(record, kFields, *this); }

}  // namespace vaxo
