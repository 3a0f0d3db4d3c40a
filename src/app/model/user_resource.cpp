/*
 * Builds owned things from the server's JSON records and looks up their image and name in the
 * static tables by template id.
 */
#include "app/model/user_resource.h"

#include "app/model/qz_manager.h"
#include "app/model/record_fields.h"

namespace vaxo {
namespace {

constexpr RecordField<UserResource> kFields[] = {
    {"GUID", &UserResource::id},           {"QZID", &UserResource::QZID},
    {"roleid", &UserResource::roleid},     {"count", &UserResource::count},
    {"maxcount", &UserResource::maxcount}, {"maxdailycount", &UserResource::maxdailycount},
};

}  // namespace

UserResource::UserResource(const Json& record)
    : type(static_cast<ItemType>(record["type"].toInt().value_or(0))), lock(record["lock"].flag()) {
  // Both tables write `id`, from "id" here and from "GUID" in the next call, so this order lets
  // "GUID" win when a record has both.
  reloadData(record);
  readFields(record, kFields, *this);
}

std::string UserResource::getImage() const { return QZManager::current().getImageByQZ(QZID); }

Property::Property(const Json& record) : UserResource(record) {
  const ItemTemplate* row = QZManager::current().getInfoByQZ(QZID);
  // A template id without a row still gets a readable name.
  name = row ? row->NAME : "未知";
}

bool isItemRecord(const Json& record) { return record["QZID"].toInt().has_value(); }

}  // namespace vaxo
