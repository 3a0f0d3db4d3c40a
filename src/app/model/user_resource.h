#pragma once

#include <cstdint>
#include <string>

#include "app/model/static_rows.h"
#include "app/model/target.h"

namespace vaxo {

/// One owned thing. Marks are plain objects of this class.
class UserResource : public Target {
 public:
  UserResource() = default;
  explicit UserResource(const Json& record);

  std::string getImage() const override;

  bool operator==(const UserResource&) const = default;

  /// The template id.
  int QZID = 0;
  ItemType type = ItemType::Untyped;
  Guid roleid;
  bool lock = false;
  std::int64_t count = 0;
  int maxcount = 0;
  int maxdailycount = 0;
};

/// A consumable or a currency.
class Property : public UserResource {
 public:
  explicit Property(const Json& record);

  bool operator==(const Property&) const = default;
};

/// A learned pet skill with its level.
class Skill : public UserResource {
 public:
  using UserResource::UserResource;

  std::string getImage() const override { return {}; }

  bool operator==(const Skill&) const = default;
};

/// Whether an answer describes a thing at all, so that the model may be given one from it.
bool isItemRecord(const Json& record);

}  // namespace vaxo
