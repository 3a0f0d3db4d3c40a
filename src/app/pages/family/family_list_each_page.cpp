/*
 * Fills one list row's labels and level picture, either for the join page or for a ranking. Both
 * ways write the same controls, so a row can be refilled for another family; the ranking sets the
 * light itself, while on the join page the page does that.
 */
#include "app/pages/family/family_list_each_page.h"

#include <fmt/core.h>

#include "app/pages/family/family_state.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {

FamilyListEachPage::FamilyListEachPage() : CCSConNode("family_list_eachpage") {
  setTouchEnabled(true);
}

void FamilyListEachPage::updateUI(const FamilyListEntry& entry, int rank) {
  control<Label>("Family_Name").setText(entry.name.value_or("未知"));
  control<Label>("Family_Value").setText(fmt::format("{}/20", entry.num));
  control<Sprite>("Family_Level").setImage(FAMILYSHOWINFO_RES::levelimage(entry.lv));
  control<Label>("Family_Rank").setText(std::to_string(rank));
}

void FamilyListEachPage::updateRankUI(int rank, const FamilyRankEntry& entry) {
  control<Label>("Family_Name").setText(entry.name.value_or("未知"));
  std::string value = "位置";
  // The first value present wins, in this order, and an entry with none keeps the placeholder
  // text.
  if (entry.honor) {
    value = std::to_string(*entry.honor);
  } else if (entry.money) {
    value = std::to_string(*entry.money);
  } else if (entry.members) {
    value = fmt::format("{}/20", *entry.members);
  }
  control<Label>("Family_Value").setText(value);
  control<Sprite>("Family_Level").setImage(FAMILYSHOWINFO_RES::levelimage(entry.lv));
  control<Label>("Family_Rank").setText(std::to_string(rank));
  const FamilyInfoRecord* own = FamilyState::current().ownFamily();
  // An entry without an id stays dark; the check is needed because two absent ids would compare
  // equal.
  setShowLight(own && entry.fid && entry.fid == own->fid);
}

void FamilyListEachPage::setShowLight(bool on) { control("Family_Light").setVisible(on); }

}  // namespace vaxo
