#pragma once

#include <string>

#include "engine/core/json.h"

namespace vaxo {

/// The server's id of a role or an owned thing. The empty text stands for none.
using Guid = std::string;

/// What the role and the things that it owns have in common.
class Target {
 public:
  virtual ~Target() = default;

  /// The path of the icon; empty where there is none.
  virtual std::string getImage() const;

  bool operator==(const Target&) const = default;

  Guid id;
  int level = 0;
  std::string name;
  double hp = 0;
  double att = 0;
  double def = 0;
  double dex = 0;

 protected:
  /// Takes the fields above from the record.
  void reloadData(const Json& record);
};

}  // namespace vaxo
