#include <algorithm>

#include "app/pages/family/family_state.h"
#include "app/routes.h"

namespace vaxo {

// The shop reads the record as it is held: a purchase leaves `shopbuy` as it was until the family
// page fetches the record again.
std::optional<routes::FamilyShopStanding> routes::familyShopStanding() {
  std::optional<FamilyInfoRecord>& record = FamilyState::current().SelfFamilyInfo;
  if (!record) return std::nullopt;
  if (!record->fid) return FamilyShopStanding{.shopbuy = record->shopbuy};
  record->memberlv = std::max(record->memberlv.value_or(1), 1);
  return FamilyShopStanding{.fid = record->fid,
                            .familylv = record->familylv,
                            .memberlv = *record->memberlv,
                            .shopbuy = record->shopbuy};
}

}  // namespace vaxo
