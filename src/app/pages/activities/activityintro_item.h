#pragma once

#include <optional>
#include <string>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

enum class BenefitStatus {
  /// There is something to look at or to do.
  kReady,
  /// A reward waits.
  kReward,
  /// Not yet earned.
  kUnfinished,
  /// Taken already.
  kRewarded,
  /// The row is not listed.
  kFinish,
};

/// One of the role's standing rewards, as it is now.
struct BenefitRow {
  /// A file name below `ROOT_DIRECTORY`.
  std::string icon;
  std::string info;
  BenefitStatus status = BenefitStatus::kFinish;
  /// The button's title and action while the row is ready.
  std::string btntxt = "查看活动";
  Callback ready_cb;
  Callback reward_cb;
};

/// A row of a list of rewards: an icon, a text, and a button that follows the row's status.
class ActivityintroItem : public CCSConNode {
 public:
  explicit ActivityintroItem(const BenefitRow& row);

  BenefitStatus status() const { return status_; }

 private:
  BenefitStatus status_;
};

}  // namespace vaxo
