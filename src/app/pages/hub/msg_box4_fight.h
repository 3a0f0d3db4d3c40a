#pragma once

#include "app/ui/ccs_node.h"
#include "engine/core/json.h"

namespace vaxo {

/// The gains box: what the role earned while nobody watched it fight.
class MsgBox4Fight final : public CCSNode {
 public:
  /// `answer` is that of "back" or of a fast fight. `closed` runs as the box closes.
  MsgBox4Fight(const Json& answer, Callback closed);

  void close() override;

 private:
  Callback closed_;
};

}  // namespace vaxo
