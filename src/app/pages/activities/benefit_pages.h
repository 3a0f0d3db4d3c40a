#pragma once

/// The benefits' pages that the activity hub opens too.
namespace vaxo {

/// The week's spending event, once its tiers have come.
void openActivityCostPage();
/// The seven-day shop, once its offers are known.
void openRevelShop();

}  // namespace vaxo
