#pragma once

#include <string>
#include <vector>

#include "app/config/notice.h"
#include "engine/core/owner.h"

namespace vaxo {

/// What a `Player` needs of the game session that holds it. Answers that arrive after the host has
/// ended, or has dropped its callbacks, are dropped.
class PlayerHost : public Owner {
 public:
  virtual void showNotic(const std::string& text) = 0;
  virtual void showArrNotic(const std::vector<NoticeLine>& lines) = 0;
  /// Fetches the role record again and replaces the model.
  virtual void refetchRole() = 0;
  /// Adds 1 to the session's `data_version`.
  virtual void bumpDataVersion() = 0;

 protected:
  ~PlayerHost() = default;
};

}  // namespace vaxo
